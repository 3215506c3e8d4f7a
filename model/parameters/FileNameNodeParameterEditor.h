#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"
#include "model/pickers/FileFilterChange.h"
#include "model/pickers/FileFilterListEditor.h"
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusLineEdit.h"

#include <QLabel>
#include <QPointer>

class FileNameNodeParameterSettings;

// Edits the type data of a File Name input or parameter: the rows
// "Default:", "Dialog Box Title:", "Is Save Dialog Box:" and "Filters:".
// Text fields and the check box report their change on focus-out; every
// edit of the filter list is reported when it happens.
class FileNameNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    enum ChangeId
    {
        DefaultChange = 0,
        TitleChange = 1,
        SaveDialogChange = 2,
        FilterEdited = FileFilterChange::Edited,     // 3
        FilterInserted = FileFilterChange::Inserted, // 4
        FilterRemoved = FileFilterChange::Removed,   // 5
        FilterMoved = FileFilterChange::Moved,       // 6
        // "Delete all filtes": the whole list is recorded, so that undo
        // restores every filter.
        FiltersCleared = FileFilterChange::Cleared, // 7
    };

    explicit FileNameNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);
    ~FileNameNodeParameterEditor() override;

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

    FocusLineEdit* defaultLineEdit() const { return m_defaultLineEdit; }
    FocusLineEdit* titleLineEdit() const { return m_titleLineEdit; }
    FocusCheckBox* saveDialogCheckBox() const { return m_saveCheckBox; }
    FileFilterListEditor* filtersEditor() const { return m_filtersEditor; }

public slots:
    void onSetFileNameClicked(bool checked = false);
    void onLineEditFileNameDefTextChanged(const QString& text);
    void onFileNameDefFocusIn();
    void onFileNameDefFocusOut();
    void onLineEditTitleTextChanged(const QString& text);
    void onTitleFocusIn();
    void onTitleFocusOut();
    void onCheckIsSaveDialogChecked(bool checked);
    void onCheckIsSaveDialogFocusIn();
    void onCheckIsSaveDialogFocusOut();
    void onFiltersEdited(const FileFilterChange& change);

private:
    // Stores an edited copy of the filter list in the settings and shows it.
    void storeFilters(const QStringList& filters);

    QSharedPointer<FileNameNodeParameterSettings> m_typedSettings;
    QString m_oldText;
    bool m_oldIsSave = false;
    // The latest filter edit, as the filter list reported it.
    FileFilterChange m_filterChange;
    QPointer<QLabel> m_defaultLabel;
    QPointer<FocusLineEdit> m_defaultLineEdit;
    QPointer<QLabel> m_titleLabel;
    QPointer<FocusLineEdit> m_titleLineEdit;
    QPointer<QLabel> m_saveLabel;
    QPointer<FocusCheckBox> m_saveCheckBox;
    QPointer<QLabel> m_filtersLabel;
    QPointer<FileFilterListEditor> m_filtersEditor;
    SettingsEditorRows m_rows;
};
