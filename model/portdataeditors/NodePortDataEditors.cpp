/*
 * Implements the editors for boolean, integer, decimal and string values, along with the few
 * pieces the Search and Sequence editors need. In the four with widgets, makeValueWidget builds
 * the input box and connects three signals: focus-in saves the value as the previous one, each
 * change goes straight into the current one, and focus-out compares the two and reports an edit if
 * they differ. A whole visit to the box thus yields at most one reported edit. showValue and
 * takeValue copy the current value to and from the box, and need the widget to exist.
 */
#include "model/portdataeditors/NodePortDataEditors.h"

#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusDoubleSpinBox.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusSpinBox.h"

#include <QCoreApplication>
#include <QLabel>

#include <limits>

// Boolean

QWidget* BooleanNodePortDataEditor::makeValueWidget(QWidget* parent)
{
    // The label asks for the spare width and the check box does not, so the box stays small;
    // m_label must already exist when this runs.
    m_label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    auto* check = new FocusCheckBox(parent);
    check->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    connect(check, &QCheckBox::toggled, this, &BooleanNodePortDataEditor::onCheckBoxBooleanDefToggled);
    connect(check, &FocusCheckBox::focusIn, this, &BooleanNodePortDataEditor::onCheckBoxBooleanDefFocusIn);
    connect(check, &FocusCheckBox::focusOut, this, &BooleanNodePortDataEditor::onCheckBoxBooleanDefFocusOut);
    return check;
}

// The cast is unchecked and relies on makeValueWidget having made this very class. A null
// m_valueWidget stays null through it, which the focus-in slot tests for.
FocusCheckBox* BooleanNodePortDataEditor::box() const
{
    return static_cast<FocusCheckBox*>(m_valueWidget.data());
}

void BooleanNodePortDataEditor::showValue()
{
    box()->setChecked(currentValue());
}

void BooleanNodePortDataEditor::takeValue()
{
    setCurrent(box()->isChecked());
}

void BooleanNodePortDataEditor::onCheckBoxBooleanDefToggled(bool checked)
{
    setCurrent(checked);
}

void BooleanNodePortDataEditor::onCheckBoxBooleanDefFocusIn()
{
    if (box())
        setPrevious(box()->isChecked());
}

// Compares the stored values, which toggled keeps up to date, so ticking and unticking within one
// visit (false, true, false) reports nothing.
void BooleanNodePortDataEditor::onCheckBoxBooleanDefFocusOut()
{
    if (previousValueOf() != currentValue())
        reportEdit();
}

BaseNodePortDataEditor::Texts BooleanNodePortDataEditor::texts() const
{
    return standardTexts("BooleanNodePortDataEditor", "boolean");
}

// Integer

QWidget* IntegerNodePortDataEditor::makeValueWidget(QWidget* parent)
{
    auto* spin = new FocusSpinBox(parent);
    // A QSpinBox starts with the range 0 to 99 and clamps what it is given; without this a stored
    // -5 would show as 0 and 250 as 99.
    spin->setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
            &IntegerNodePortDataEditor::onSpinBoxIntegerDefValueChanged);
    connect(spin, &FocusSpinBox::focusIn, this, &IntegerNodePortDataEditor::onSpinBoxIntegerDefFocusIn);
    connect(spin, &FocusSpinBox::focusOut, this, &IntegerNodePortDataEditor::onSpinBoxIntegerDefFocusOut);
    return spin;
}

FocusSpinBox* IntegerNodePortDataEditor::box() const
{
    return static_cast<FocusSpinBox*>(m_valueWidget.data());
}

void IntegerNodePortDataEditor::showValue()
{
    box()->setValue(currentValue());
}

void IntegerNodePortDataEditor::takeValue()
{
    setCurrent(box()->value());
}

void IntegerNodePortDataEditor::onSpinBoxIntegerDefValueChanged(int value)
{
    setCurrent(value);
}

void IntegerNodePortDataEditor::onSpinBoxIntegerDefFocusIn()
{
    if (box())
        setPrevious(box()->value());
}

// With 5 on focus-in and 12 typed over it, valueChanged stores 1 and then 12, and leaving the box
// reports one edit. Typing 5 again before leaving reports none.
void IntegerNodePortDataEditor::onSpinBoxIntegerDefFocusOut()
{
    if (box() && box()->value() != previousValueOf())
        reportEdit();
}

BaseNodePortDataEditor::Texts IntegerNodePortDataEditor::texts() const
{
    return standardTexts("IntegerNodePortDataEditor", "integer");
}

// Decimal

QWidget* DecimalNodePortDataEditor::makeValueWidget(QWidget* parent)
{
    auto* spin = new FocusDoubleSpinBox(parent);
    spin->setDecimals(8);
    // For double, min() is the smallest positive normal number and not the lowest one, so the
    // lower bound is the negated max().
    spin->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &DecimalNodePortDataEditor::onSpinBoxDecimalDefValueChanged);
    connect(spin, &FocusDoubleSpinBox::focusIn, this, &DecimalNodePortDataEditor::onSpinBoxDecimalDefFocusIn);
    connect(spin, &FocusDoubleSpinBox::focusOut, this,
            &DecimalNodePortDataEditor::onSpinBoxDecimalDefFocusOut);
    return spin;
}

FocusDoubleSpinBox* DecimalNodePortDataEditor::box() const
{
    return static_cast<FocusDoubleSpinBox*>(m_valueWidget.data());
}

void DecimalNodePortDataEditor::showValue()
{
    // setValue rounds to the box's eight decimals: 0.123456789 shows as 0.12345679, and a
    // resulting valueChanged stores the rounded number as the current value.
    box()->setValue(currentValue());
}

void DecimalNodePortDataEditor::takeValue()
{
    setCurrent(box()->value());
}

void DecimalNodePortDataEditor::onSpinBoxDecimalDefValueChanged(double value)
{
    setCurrent(value);
}

void DecimalNodePortDataEditor::onSpinBoxDecimalDefFocusIn()
{
    if (box())
        setPrevious(box()->value());
}

// Going from 1 to 1.00000001 is an edit: the difference times 1e12 is 10000, which is more than 1.
void DecimalNodePortDataEditor::onSpinBoxDecimalDefFocusOut()
{
    if (box() && !nearlyEqual(box()->value(), previousValueOf()))
        reportEdit();
}

BaseNodePortDataEditor::Texts DecimalNodePortDataEditor::texts() const
{
    return standardTexts("DecimalNodePortDataEditor", "decimal");
}

// String

QWidget* StringNodePortDataEditor::makeValueWidget(QWidget* parent)
{
    auto* line = new FocusLineEdit(parent);
    connect(line, &QLineEdit::textChanged, this, &StringNodePortDataEditor::onLineEditStringDefTextChanged);
    connect(line, &FocusLineEdit::focusIn, this, &StringNodePortDataEditor::onLineEditStringDefFocusIn);
    connect(line, &FocusLineEdit::focusOut, this, &StringNodePortDataEditor::onLineEditStringDefFocusOut);
    return line;
}

FocusLineEdit* StringNodePortDataEditor::edit() const
{
    return static_cast<FocusLineEdit*>(m_valueWidget.data());
}

void StringNodePortDataEditor::showValue()
{
    edit()->setText(currentValue());
}

void StringNodePortDataEditor::takeValue()
{
    setCurrent(edit()->text());
}

void StringNodePortDataEditor::onLineEditStringDefTextChanged(const QString& text)
{
    setCurrent(text);
}

void StringNodePortDataEditor::onLineEditStringDefFocusIn()
{
    // Reads the stored value, which textChanged keeps equal to the text, so the widget itself is
    // not needed here.
    setPrevious(currentValue());
}

void StringNodePortDataEditor::onLineEditStringDefFocusOut()
{
    if (currentValue() != previousValueOf())
        reportEdit();
}

BaseNodePortDataEditor::Texts StringNodePortDataEditor::texts() const
{
    return standardTexts("StringNodePortDataEditor", "string", true);
}

// Search, Sequence

BaseNodePortDataEditor::Texts SearchNodePortDataEditor::texts() const
{
    // Only the two undo texts are filled in; with no widgets there is no edit of the value to
    // describe.
    BaseNodePortDataEditor::Texts t;
    t.outputUndo = QCoreApplication::translate("SearchNodePortDataEditor", "change search output default");
    t.variableUndo =
        QCoreApplication::translate("SearchNodePortDataEditor", "change search variable default");
    return t;
}

SequenceNodePortDataEditor::SequenceNodePortDataEditor()
    : BaseNodePortDataEditor(new SequenceNodePortData(), new SequenceNodePortData())
{}
