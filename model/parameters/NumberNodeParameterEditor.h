#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/NumberNodeParameterSettings.h"
#include "model/parameters/SettingsEditorRows.h"
#include "model/widgets/FocusDoubleSpinBox.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusSpinBox.h"

#include <QPointer>

class QLabel;

// The spin box of a number type's settings fields.
template<typename T> struct NumberEditorSpinBox;
template<> struct NumberEditorSpinBox<std::int32_t>
{
    using Type = FocusSpinBox;
};
template<> struct NumberEditorSpinBox<double>
{
    using Type = FocusDoubleSpinBox;
};

// What one number type's editor shows: its number rows (caption, settings
// field, tool tips, word of the undo text) and how a row's spin box is made.
// Defined for std::int32_t and double with the editor.
template<typename T> struct NumberEditorForm;

// The settings editor of a number input or parameter: one row per number
// field ("Default:", "Min:", "Max:" and, for decimals, "Step:"), then
// "Units:". The change id of a number row is its position; the units row
// comes after them. Raising the minimum above the maximum moves the maximum
// along, and lowering the maximum below the minimum moves the minimum.
// Integer and Decimal editors are this class over std::int32_t and double,
// with the slots their fields are named by.
template<typename T> class NumberNodeParameterEditor : public BaseNodeParameterEditor
{
public:
    using Settings = NumberNodeParameterSettings<T>;
    using SpinBox = typename NumberEditorSpinBox<T>::Type;

    void writeUndoValues(int changesId, QDataStream& before, QDataStream& after) override;
    void readUndoValue(int changesId, QDataStream& in, bool undo) override;
    bool hasTypeData() const override;
    void updateWidgets() override;
    void createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput) override;
    void destroyWidgets() override;
    void setWidgetsVisible(bool visible) override;
    void insertRows(QFormLayout* form, int* row) override;
    QString undoText(int changesId, bool isInput) const override;

    // The spin box of a number row (any other id: the default's); null before
    // createWidgets.
    SpinBox* numberWidget(int changesId) const;
    FocusLineEdit* unitsWidget() const { return m_unitsLineEdit; }

protected:
    NumberNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings,
                              QSharedPointer<Settings> typedSettings, int unitsChange);

    // What the fields' slots do.
    void onNumberChanged(int changesId, T value);
    void onUnitsChanged(const QString& text);
    // The remembered value comes from the settings, not from the field, so
    // that what is recorded as the state before an edit is always the stored
    // number.
    void onFieldFocusIn(int changesId);
    // Reports the field when it differs from the remembered value (numbers:
    // unequal or unordered, NaN).
    void onFieldFocusOut(int changesId);

    QSharedPointer<Settings> m_typedSettings;

private:
    using Form = NumberEditorForm<T>;
    // The rows whose changes move the opposite bound along.
    static constexpr int kMinimumRow = 1;
    static constexpr int kMaximumRow = 2;

    T& numberField(int changesId) const;
    int numberRow(int changesId) const;

    const int m_unitsChange;
    // One remembered number serves every number field: one has focus at a
    // time.
    T m_focusNumber = 0;
    QString m_focusUnits;
    QPointer<QLabel> m_numberLabels[Form::kNumberRows];
    QPointer<SpinBox> m_numberBoxes[Form::kNumberRows];
    QPointer<QLabel> m_unitsLabel;
    QPointer<FocusLineEdit> m_unitsLineEdit;
    SettingsEditorRows m_rows;
};

template<> struct NumberEditorForm<std::int32_t>
{
    static constexpr int kNumberRows = 3;
};
template<> struct NumberEditorForm<double>
{
    static constexpr int kNumberRows = 4;
};

extern template class NumberNodeParameterEditor<std::int32_t>;
extern template class NumberNodeParameterEditor<double>;
