#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"
#include "model/widgets/FocusLineEdit.h"

#include <QLabel>
#include <QPointer>

class PathNodeParameterSettings;

// Edits the type data of a Path input or parameter: the rows "Default:"
// (with a folder chooser) and "Dialog Box Title:", each reported on
// focus-out when it changed.
class PathNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    enum ChangeId
    {
        DefaultChange = 0,
        TitleChange = 1,
    };

    explicit PathNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);
    ~PathNodeParameterEditor() override;

    int typeId() const override;
    // One text each way: the title for change 1, the default path for any
    // other id.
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

    FocusLineEdit* defaultLineEdit() const { return m_defaultLineEdit; }
    FocusLineEdit* titleLineEdit() const { return m_titleLineEdit; }

public slots:
    void onSetPathClicked(bool checked = false);
    void onLineEditPathDefTextChanged(const QString& text);
    void onPathDefFocusIn();
    void onPathDefFocusOut();
    void onLineEditTitleTextChanged(const QString& text);
    void onTitleFocusIn();
    void onTitleFocusOut();

private:
    QString& field(int changesId) const;
    FocusLineEdit* fieldWidget(int changesId) const;
    void reportIfChanged(int changesId);

    QSharedPointer<PathNodeParameterSettings> m_typedSettings;
    QString m_oldText;
    QPointer<QLabel> m_defaultLabel;
    QPointer<FocusLineEdit> m_defaultLineEdit;
    QPointer<QLabel> m_titleLabel;
    QPointer<FocusLineEdit> m_titleLineEdit;
    SettingsEditorRows m_rows;
};
