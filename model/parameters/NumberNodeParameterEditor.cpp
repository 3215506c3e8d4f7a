/*
 * Builds the form rows in which the default, bounds, units and, for doubles, step of a number
 * setting are edited, and carries edits between widgets and settings. One template serves both
 * number types: a table of texts and member pointers per type supplies what differs, and a change
 * id picks the field throughout. A change in a widget goes to the settings at once. Gaining focus
 * remembers the stored value; losing it compares the two and emits parameterTypeDataChanged if
 * they differ. writeUndoValues pairs the remembered value with the current one, and readUndoValue
 * puts a recorded value back.
 */
#include "model/parameters/NumberNodeParameterEditor.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {
// One number row of a settings editor.
template<typename T> struct NumberRow
{
    // The texts are kept untranslated: createWidgets passes the caption and tips through
    // translated, while undoWord enters the undo text as it is.
    const char* caption;
    // A pointer to member lets one loop read and write any row's field; numberField applies it to
    // the settings object.
    T NumberNodeParameterSettings<T>::*field;
    const char* inputTip;
    const char* parameterTip;
    const char* undoWord;
};

// The rows, texts and spin boxes of each number type. The texts are
// translated in the context of the type's own editor class.
template<typename T> struct NumberEditorTexts;

template<> struct NumberEditorTexts<std::int32_t>
{
    using S = NumberNodeParameterSettings<std::int32_t>;
    static constexpr const char* kContext = "IntegerNodeParameterEditor";
    static constexpr const char* kTypeWord = "integer";
    // A row's position is its change id. The class counts on the minimum at 1 and the maximum at
    // 2, so reordering rows here would link the wrong bounds.
    static constexpr NumberRow<std::int32_t> kRows[] = {
        {"Default:", &S::defaultValue, "Default value for integer input", "Default value for integer parameter",
         "default"},
        {"Min:", &S::minimum, "Minimum value for integer input", "Minimum value for integer parameter",
         "minimum"},
        {"Max:", &S::maximum, "Maximum value for integer input", "Maximum value for integer parameter",
         "maximum"},
    };
    static constexpr const char* kUnitsInputTip =
        "Suffix that indicates units for integer input. This suffix is just an information tip for user";
    static constexpr const char* kUnitsParameterTip =
        "Suffix that indicates units for integer parameter. This suffix is just an information tip for user";

    // The whole int32 range, so that every stored number is shown as it is
    // and merely passing through a field changes nothing.
    static FocusSpinBox* newSpinBox(QWidget* parent, int)
    {
        auto* box = new FocusSpinBox(parent);
        // A QSpinBox starts with the range 0 to 99, which would clamp a stored -1 to 0.
        box->setRange(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        return box;
    }
};

template<> struct NumberEditorTexts<double>
{
    using S = NumberNodeParameterSettings<double>;
    static constexpr const char* kContext = "DecimalNodeParameterEditor";
    static constexpr const char* kTypeWord = "decimal";
    // Has to match the position of "Step:" in kRows, as newSpinBox recognises the row by this
    // number.
    static constexpr int kStepRow = 3;
    static constexpr NumberRow<double> kRows[] = {
        {"Default:", &S::defaultValue, "Default value for decimal input", "Default value for decimal parameter",
         "default"},
        {"Min:", &S::minimum, "Minimum value for decimal input", "Minimum value for decimal parameter",
         "minimum"},
        {"Max:", &S::maximum, "Maximum value for decimal input", "Maximum value for decimal parameter",
         "maximum"},
        {"Step:", &S::step, "Incremental step for decimal input", "Incremental step for decimal parameter",
         "increment"},
    };
    static constexpr const char* kUnitsInputTip =
        "Suffix that indicates units for input parameter. This suffix is just an information tip for user";
    static constexpr const char* kUnitsParameterTip =
        "Suffix that indicates units for decimal parameter. This suffix is just an information tip for user";

    // A spin box rounds its bounds to its decimals, so the smallest step it
    // can hold above zero is one unit of the last decimal.
    static constexpr double kSmallestStep = 1e-8;
    static constexpr double kStepOfTheStep = 0.01;

    static constexpr int kDecimals = 8;

    static FocusDoubleSpinBox* newSpinBox(QWidget* parent, int row)
    {
        auto* box = new FocusDoubleSpinBox(parent);
        // Set before the bounds, which are rounded to the decimals in force: with the default of
        // 2, a minimum of 0.00000001 would become 0.
        box->setDecimals(kDecimals);
        box->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        box->setValue(0.0);
        if (row == kStepRow) {
            // The larger of the two is 1e-8, as the smallest normal double is about 2.2e-308.
            // Raising the minimum also lifts the 0.0 set above to 1e-8.
            box->setMinimum(std::max(std::numeric_limits<double>::min(), kSmallestStep));
            box->setSingleStep(kStepOfTheStep);
        }
        return box;
    }
};

template<typename T> QString translated(const char* text)
{
    return QCoreApplication::translate(NumberEditorTexts<T>::kContext, text);
}
} // namespace

// unitsChange has to lie outside the number rows, because the focus and undo methods test for it
// first: a units id of 2 would make edits of the maximum be remembered and compared as units text.
template<typename T>
NumberNodeParameterEditor<T>::NumberNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings,
                                                        QSharedPointer<Settings> typedSettings, int unitsChange)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(typedSettings)
    , m_unitsChange(unitsChange)
{
    // The label and box arrays are sized by kNumberRows, and the loops run to it over kRows, so a
    // shorter table would be read past its end.
    static_assert(std::size(NumberEditorTexts<T>::kRows) == Form::kNumberRows, "one text row per number row");
}

// Keeps array indexes in range by sending unknown ids to the default's row: -1 and 7 give 0, and 3
// gives the step for doubles but 0 for integers. The units id ends up at 0 too, so callers that
// handle units test for it before coming here.
template<typename T> int NumberNodeParameterEditor<T>::numberRow(int changesId) const
{
    return changesId > 0 && changesId < Form::kNumberRows ? changesId : 0;
}

// Returns a reference into the settings object, so assigning to it changes the stored setting even
// though the method is const.
template<typename T> T& NumberNodeParameterEditor<T>::numberField(int changesId) const
{
    return (*m_typedSettings).*NumberEditorTexts<T>::kRows[numberRow(changesId)].field;
}

template<typename T>
typename NumberNodeParameterEditor<T>::SpinBox* NumberNodeParameterEditor<T>::numberWidget(int changesId) const
{
    return m_numberBoxes[numberRow(changesId)];
}

// The number is streamed as T and the units as a QString; readUndoValue has to read the same type
// for the same id.
template<typename T>
void NumberNodeParameterEditor<T>::writeUndoValues(int changesId, QDataStream& before, QDataStream& after)
{
    if (changesId == m_unitsChange) {
        before << m_focusUnits;
        after << m_typedSettings->units;
        return;
    }
    before << m_focusNumber;
    after << numberField(changesId);
}

// Undo and redo take the same path, since the stream already holds the value to restore; the flag
// is therefore unnamed.
template<typename T> void NumberNodeParameterEditor<T>::readUndoValue(int changesId, QDataStream& in, bool)
{
    if (changesId == m_unitsChange) {
        QString units;
        in >> units;
        m_typedSettings->units = units;
        m_focusUnits = units;
        if (m_unitsLineEdit)
            m_unitsLineEdit->setText(units);
        return;
    }
    T value = 0;
    in >> value;
    // Stored directly as well as through the box, because the box may not exist and setValue emits
    // nothing when the box already shows the number.
    numberField(changesId) = value;
    // Moves the comparison point along, so that a field still in focus does not report the
    // restored number as a new edit when it is left.
    m_focusNumber = value;
    // Setting the field runs its handler, which moves the opposite bound
    // along when the restored minimum or maximum crosses it.
    if (SpinBox* box = numberWidget(changesId))
        box->setValue(value);
}

template<typename T> bool NumberNodeParameterEditor<T>::hasTypeData() const
{
    return true;
}

// The handlers are connected by now, so each box that changes writes its number back to the
// settings.
template<typename T> void NumberNodeParameterEditor<T>::updateWidgets()
{
    for (int id = 0; id < Form::kNumberRows; ++id)
        if (SpinBox* box = m_numberBoxes[id])
            box->setValue(numberField(id));
    if (m_unitsLineEdit)
        m_unitsLineEdit->setText(m_typedSettings->units);
}

template<typename T>
void NumberNodeParameterEditor<T>::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    using Texts = NumberEditorTexts<T>;
    // A second call while the widgets exist would overwrite the pointers and add the rows twice.
    if (m_numberLabels[0])
        return;
    for (int id = 0; id < Form::kNumberRows; ++id)
        m_numberLabels[id] = new QLabel(translated<T>(Texts::kRows[id].caption), parent);
    m_unitsLabel = new QLabel(translated<T>("Units:"), parent);
    for (int id = 0; id < Form::kNumberRows; ++id) {
        m_numberBoxes[id] = Texts::newSpinBox(parent, id);
        // The box may clamp what it shows: a stored step of 0 appears as 0.00000001, and the
        // setting stays 0 because nothing is connected yet.
        m_numberBoxes[id]->setValue(numberField(id));
    }
    m_unitsLineEdit = new FocusLineEdit(parent);
    m_unitsLineEdit->setText(m_typedSettings->units);

    for (int id = 0; id < Form::kNumberRows; ++id) {
        const NumberRow<T>& text = Texts::kRows[id];
        const QString tip = translated<T>(isInput ? text.inputTip : text.parameterTip);
        m_numberLabels[id]->setToolTip(tip);
        m_numberBoxes[id]->setToolTip(tip);
        m_rows.add(m_numberLabels[id], m_numberBoxes[id]);
    }
    const QString unitsTip = translated<T>(isInput ? Texts::kUnitsInputTip : Texts::kUnitsParameterTip);
    m_unitsLabel->setToolTip(unitsTip);
    m_unitsLineEdit->setToolTip(unitsTip);
    m_rows.add(m_unitsLabel, m_unitsLineEdit);
    insertRows(form, row);

    // Connected only after the fields were filled, so that building the
    // widgets changes no setting.
    for (int id = 0; id < Form::kNumberRows; ++id) {
        SpinBox* box = m_numberBoxes[id];
        // The row id is captured by value, as the loop variable is gone when the signal arrives.
        // qOverload picks the signal that carries a number of type T.
        connect(box, qOverload<T>(&SpinBox::valueChanged), this, [this, id](T value) { onNumberChanged(id, value); });
        connect(box, &SpinBox::focusIn, this, [this, id] { onFieldFocusIn(id); });
        connect(box, &SpinBox::focusOut, this, [this, id] { onFieldFocusOut(id); });
    }
    connect(m_unitsLineEdit, &QLineEdit::textChanged, this, [this](const QString& text) { onUnitsChanged(text); });
    connect(m_unitsLineEdit, &FocusLineEdit::focusIn, this, [this] { onFieldFocusIn(m_unitsChange); });
    connect(m_unitsLineEdit, &FocusLineEdit::focusOut, this, [this] { onFieldFocusOut(m_unitsChange); });
}

// The QPointer members become null once their widgets are deleted, which is what lets
// createWidgets build the rows again.
template<typename T> void NumberNodeParameterEditor<T>::destroyWidgets()
{
    m_rows.destroy();
}

template<typename T> void NumberNodeParameterEditor<T>::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

template<typename T> void NumberNodeParameterEditor<T>::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

// For an integer input and id 2 this gives "change integer input maximum".
template<typename T> QString NumberNodeParameterEditor<T>::undoText(int changesId, bool isInput) const
{
    const char* field =
        changesId == m_unitsChange ? "units" : NumberEditorTexts<T>::kRows[numberRow(changesId)].undoWord;
    return QStringLiteral("change %1 %2 %3")
        .arg(QLatin1String(NumberEditorTexts<T>::kTypeWord),
             isInput ? QStringLiteral("input") : QStringLiteral("parameter"), QLatin1String(field));
}

// With a range of 0 to 5, a minimum of 8 sets the maximum's box to 8. That box's signal calls this
// method again with row 2, which stores 8 and stops, since 8 is not below the minimum of 8.
template<typename T> void NumberNodeParameterEditor<T>::onNumberChanged(int changesId, T value)
{
    numberField(changesId) = value;
    // Compared with the stored maximum, not the shown one: when updateWidgets goes from 0..10 to a
    // stored 20..30, the minimum 20 meets 30 and moves nothing.
    if (changesId == kMinimumRow && m_typedSettings->maximum < value &&
        m_numberBoxes[kMaximumRow])
        m_numberBoxes[kMaximumRow]->setValue(value);
    if (changesId == kMaximumRow && value < m_typedSettings->minimum &&
        m_numberBoxes[kMinimumRow])
        m_numberBoxes[kMinimumRow]->setValue(value);
}

template<typename T> void NumberNodeParameterEditor<T>::onUnitsChanged(const QString& text)
{
    m_typedSettings->units = text;
}

template<typename T> void NumberNodeParameterEditor<T>::onFieldFocusIn(int changesId)
{
    if (changesId == m_unitsChange)
        m_focusUnits = m_typedSettings->units;
    else
        m_focusNumber = numberField(changesId);
}

// An edit that was typed back to the old value reports nothing. The remembered value is left alone
// here, as writeUndoValues reads it as the state before the edit.
template<typename T> void NumberNodeParameterEditor<T>::onFieldFocusOut(int changesId)
{
    const bool changed = changesId == m_unitsChange ? m_typedSettings->units != m_focusUnits
                                                    : !(numberField(changesId) == m_focusNumber);
    if (changed)
        emit parameterTypeDataChanged(this, changesId);
}

// The header declares both instantiations extern, so the member code that other sources link to is
// generated here.
template class NumberNodeParameterEditor<std::int32_t>;
template class NumberNodeParameterEditor<double>;
