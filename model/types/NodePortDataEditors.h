#pragma once

#include "model/types/BaseNodePortDataEditor.h"
#include "model/types/NodePortDataClasses.h"

class FocusCheckBox;
class FocusDoubleSpinBox;
class FocusLineEdit;
class FocusSpinBox;

// The editor of one value type whose port data class is PortData: typed
// access to the current and previous values.
template<typename PortData>
class TypedPortDataEditor : public BaseNodePortDataEditor
{
public:
    using Value = typename PortData::Value;

    TypedPortDataEditor() : BaseNodePortDataEditor(new PortData(), new PortData()) {}

    const Value& currentValue() const { return static_cast<const PortData&>(*m_current).value(); }
    const Value& previousValueOf() const { return static_cast<const PortData&>(*m_previous).value(); }

protected:
    void setCurrent(const Value& v) { static_cast<PortData&>(*m_current).assign(v); }
    void setPrevious(const Value& v) { static_cast<PortData&>(*m_previous).assign(v); }
};

class BooleanNodePortDataEditor : public TypedPortDataEditor<BooleanNodePortData>
{
    Q_OBJECT
public:
    BooleanNodePortDataEditor() = default;

public slots:
    void onCheckBoxBooleanDefToggled(bool checked);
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

// The value widgets of the three editors below (the colour swatch, the
// gradient selector and the action picker) belong to other parts of the
// editor; until they exist these editors have their values, undo data and
// slots but create no widgets (hasWidgets answers false).
class ColorNodePortDataEditor : public TypedPortDataEditor<ColorNodePortData>
{
    Q_OBJECT
public:
    ColorNodePortDataEditor() = default;
    bool hasWidgets() const override { return false; }

public slots:
    // A completed choice of the swatch: one undo step, even for an unchanged
    // colour.
    void onUserColorChanged(const QColor& oldColor, const QColor& newColor);

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget*) override { return nullptr; }
    void showValue() override {}
    void takeValue() override {}
};

class GradientNodePortDataEditor : public TypedPortDataEditor<GradientNodePortData>
{
    Q_OBJECT
public:
    GradientNodePortDataEditor() = default;
    bool hasWidgets() const override { return false; }

public slots:
    void onUserGradientChanged(const GradientData& oldGradient, const GradientData& newGradient);

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget*) override { return nullptr; }
    void showValue() override {}
    void takeValue() override {}
};

class ActionNodePortDataEditor : public TypedPortDataEditor<ActionNodePortData>
{
    Q_OBJECT
public:
    ActionNodePortDataEditor() = default;
    bool hasWidgets() const override { return false; }

public slots:
    void onValueFocusIn();
    // Signals when an index differs or a name differs other than in letter
    // case.
    void onValueFocusOut();
    // The picker's choice; while updating (list refreshes, reselection) the
    // value is left alone. An action the picker cannot find in the current
    // lists never overwrites the stored one: the value keeps its names and
    // positions and the picker shows it as unresolved.
    void onActionPicked(const ActionSelector& action);

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget*) override { return nullptr; }
    void showValue() override {}
    void takeValue() override {}

private:
    bool m_updating = false;
};

// A Search value is never edited: no widgets, no edits.
class SearchNodePortDataEditor : public TypedPortDataEditor<SearchNodePortData>
{
    Q_OBJECT
public:
    SearchNodePortDataEditor() = default;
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
    bool readValue(QDataStream&) override { return true; }
    bool fromJson(const QJsonObject&) override { return true; }
    void setPortData(const BaseNodePortData&) override {}
    void copyFrom(const BaseNodePortDataEditor&) override {}
    void writeUndoData(int, QDataStream&, QDataStream&) const override {}
    void applyUndoData(int, QDataStream&, bool) override {}

protected:
    Texts texts() const override { return Texts(); }
    QWidget* makeValueWidget(QWidget*) override { return nullptr; }
    void showValue() override {}
    void takeValue() override {}
};
