/*
 * Declares the port-data editors for the plain value types, and for Search and Sequence, which
 * have nothing to edit. The four with widgets share one shape: TypedPortDataEditor gives typed
 * access to the current and previous values, protected overrides build, fill and read the widget,
 * and public slots receive its signals. Search keeps the typed values but turns the widgets off,
 * while Sequence derives from the base directly and makes storage and undo do nothing as well.
 * Including this one header is enough to name every editor class in the registration table.
 */
#pragma once

// The editors of every value type. The colour, gradient and action editors,
// which stand on richer widgets, have their own headers and come with this
// one.
#include "model/portdataeditors/ActionNodePortDataEditor.h"
#include "model/portdataeditors/BaseNodePortDataEditor.h"
#include "model/portdataeditors/ColorNodePortDataEditor.h"
#include "model/portdataeditors/GradientNodePortDataEditor.h"
#include "model/types/NodePortDataClasses.h"
#include "model/portdataeditors/TypedPortDataEditor.h"

// Pointers are all this header needs of these classes; the .cpp includes their full definitions,
// which its casts and connections require.
class FocusCheckBox;
class FocusDoubleSpinBox;
class FocusLineEdit;
class FocusSpinBox;

class BooleanNodePortDataEditor : public TypedPortDataEditor<BooleanNodePortData>
{
    Q_OBJECT
public:
    BooleanNodePortDataEditor() = default;

public slots:
    void onCheckBoxBooleanDefToggled(bool checked);
    // Saves the box's state as the baseline that the focus-out slot compares against.
    void onCheckBoxBooleanDefFocusIn();
    void onCheckBoxBooleanDefFocusOut();

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget* parent) override;
    void showValue() override;
    void takeValue() override;

private:
    FocusCheckBox* box() const;
};

class IntegerNodePortDataEditor : public TypedPortDataEditor<IntegerNodePortData>
{
    Q_OBJECT
public:
    IntegerNodePortDataEditor() = default;

public slots:
    // Runs on each change of the number and not just on leaving the box, so currentValue() is up
    // to date while the user is still typing.
    void onSpinBoxIntegerDefValueChanged(int value);
    void onSpinBoxIntegerDefFocusIn();
    void onSpinBoxIntegerDefFocusOut();

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget* parent) override;
    void showValue() override;
    void takeValue() override;

private:
    FocusSpinBox* box() const;
};

class DecimalNodePortDataEditor : public TypedPortDataEditor<DecimalNodePortData>
{
    Q_OBJECT
public:
    DecimalNodePortDataEditor() = default;

public slots:
    void onSpinBoxDecimalDefValueChanged(double value);
    void onSpinBoxDecimalDefFocusIn();
    // Signals unless the box's value and the previous one are nearly equal
    // (|a - b| * 1e12 <= min(|a|, |b|), so 0 equals only 0).
    void onSpinBoxDecimalDefFocusOut();

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget* parent) override;
    void showValue() override;
    void takeValue() override;

private:
    FocusDoubleSpinBox* box() const;
};

class StringNodePortDataEditor : public TypedPortDataEditor<StringNodePortData>
{
    Q_OBJECT
public:
    StringNodePortDataEditor() = default;

public slots:
    void onLineEditStringDefTextChanged(const QString& text);
    void onLineEditStringDefFocusIn();
    void onLineEditStringDefFocusOut();

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget* parent) override;
    void showValue() override;
    void takeValue() override;

private:
    FocusLineEdit* edit() const;
};

// A Search value is never edited: no widgets, no edits.
class SearchNodePortDataEditor : public TypedPortDataEditor<SearchNodePortData>
{
    Q_OBJECT
public:
    SearchNodePortDataEditor() = default;
    // Goes with the null from makeValueWidget: showValue and takeValue have no widget to work on
    // and stay empty.
    bool hasWidgets() const override { return false; }

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget*) override { return nullptr; }
    void showValue() override {}
    void takeValue() override {}
};

// The flow of execution has no value: nothing is written, read or shown.
class SequenceNodePortDataEditor : public BaseNodePortDataEditor
{
    Q_OBJECT
public:
    SequenceNodePortDataEditor();
    bool hasWidgets() const override { return false; }
    QVariant value() const override { return QVariant(); }
    void writeValue(QDataStream&) const override {}
    void toJson(QJsonObject&) const override {}
    // Consumes nothing, to match writeValue, so the stream stays in place for whatever follows.
    // Returning true keeps the absent value from counting as a failed read.
    bool readValue(QDataStream&) override { return true; }
    bool fromJson(const QJsonObject&) override { return true; }
    void setPortData(const BaseNodePortData&) override {}
    void copyFrom(const BaseNodePortDataEditor&) override {}
    // Puts nothing into either stream, and applyUndoData takes nothing out, so the two stay
    // matched.
    void writeUndoData(int, QDataStream&, QDataStream&) const override {}
    void applyUndoData(int, QDataStream&, bool) override {}

protected:
    Texts texts() const override { return Texts(); }
    QWidget* makeValueWidget(QWidget*) override { return nullptr; }
    void showValue() override {}
    void takeValue() override {}
};
