#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"

#include <QPointer>

class FocusLineEdit;
class FocusSpinBox;
class IntegerNodeParameterSettings;
class QLabel;

// Edits the type data of an Integer input or parameter: the rows "Default:",
// "Min:", "Max:" and "Units:". The three spin boxes cover the whole int32
// range, so that every stored number is shown as it is and merely passing
// through a field changes nothing.
class IntegerNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    // Changes ids of the fields; any other id is treated as the default.
    enum ChangeId
    {
        DefaultChange = 0,
        MinimumChange = 1,
        MaximumChange = 2,
        UnitsChange = 3,
    };

    explicit IntegerNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

    int typeId() const override;
    void writeUndoValues(int changesId, QDataStream& before, QDataStream& after) override;
    void readUndoValue(int changesId, QDataStream& in, bool undo) override;
    bool hasTypeData() const override;
    void updateWidgets() override;
    void createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput) override;
    void destroyWidgets() override;
    void setWidgetsVisible(bool visible) override;
    void insertRows(QFormLayout* form, int* row) override;
    QString undoText(int changesId, bool isInput) const override;
    BaseNodeParameter* createParameter(bool creationFlag) override;

public slots:
    void onSpinBoxIntegerDefValueChanged(int value);
    void onIntegerDefFocusIn();
    void onIntegerDefFocusOut();
    void onSpinBoxIntegerMinChanged(int value);
    void onIntegerMinFocusIn();
    void onIntegerMinFocusOut();
    void onSpinBoxIntegerMaxChanged(int value);
    void onIntegerMaxFocusIn();
    void onIntegerMaxFocusOut();
    void onLineEditIntegerUnitsChanged(const QString& new_text);
    void onIntegerUnitsFocusIn();
    void onIntegerUnitsFocusOut();

private:
    std::int32_t& numberField(int changesId) const;
    FocusSpinBox* numberWidget(int changesId) const;
    void reportIfChanged(int changesId);

    QSharedPointer<IntegerNodeParameterSettings> m_typedSettings;
    // One remembered number serves Default, Min and Max: only one field has
    // focus at a time.
    std::int32_t m_focusNumber = 0;
    QString m_focusUnits;
    QPointer<QLabel> m_defaultLabel;
    QPointer<FocusSpinBox> m_defaultSpinBox;
    QPointer<QLabel> m_minLabel;
    QPointer<FocusSpinBox> m_minSpinBox;
    QPointer<QLabel> m_maxLabel;
    QPointer<FocusSpinBox> m_maxSpinBox;
    QPointer<QLabel> m_unitsLabel;
    QPointer<FocusLineEdit> m_unitsLineEdit;
    SettingsEditorRows m_rows;
};
