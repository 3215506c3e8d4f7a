#pragma once
#include "model/editors/ListEditor.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/SettingsEditorRows.h"

#include <QPointer>
#include <QPushButton>

class ListNodeParameterSettings;
class QLabel;

// Edits the entries of a List input or parameter with a list editor and an
// "Add item" button. Every list editor signal is one finished change: the
// editor mirrors it into the settings' entries and reports it; undo and redo
// replay the recorded change on the entries and on the list editor.
class ListNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    // Changes ids; any other id is treated as an added entry.
    enum ChangeId
    {
        ItemAdded = 0,
        ItemRemoved = 1,
        DefaultChanged = 2,
        SeparatorChanged = 3,
        ValueChanged = 4,
        CaptionChanged = 5,
        ItemMoved = 6,
    };

    // The last change, as the handlers record it.
    struct ChangeRecord
    {
        std::int32_t fromRow = 0;
        std::int32_t row = 0;
        bool isSeparator = false;
        bool isDefault = false;
        std::int32_t oldValue = 0;
        std::int32_t value = 0;
        QString oldCaption;
        QString caption;
    };

    explicit ListNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

    int typeId() const override;
    void writeUndoValues(int changesId, QDataStream& before, QDataStream& after) override;
    // `undo` tells undoing an added or removed entry from redoing it.
    void readUndoValue(int changesId, QDataStream& in, bool undo) override;
    bool hasTypeData() const override;
    void updateWidgets() override;
    void createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput) override;
    void destroyWidgets() override;
    void setWidgetsVisible(bool visible) override;
    void insertRows(QFormLayout* form, int* row) override;
    QString undoText(int changesId, bool isInput) const override;
    BaseNodeParameter* createParameter(bool creationFlag) override;

    ListEditor* listEditor() const { return m_listEditor; }
    QPushButton* addButton() const { return m_addButton; }
    const ChangeRecord& lastChange() const { return m_change; }

public slots:
    void onListItemAdded(int index, bool isSeparator, bool isDefault, int intValue, QString strValue);
    void onListItemRemoved(int index, bool isSeparator, bool isDefault, int intValue, QString strValue);
    void onListItemSetDefault(int index, int oldIndex);
    void onListItemIsSepChanged(int index, bool value);
    void onListItemValueChanged(int index, int old_value, int new_value);
    void onListItemCaptionChanged(int index, QString old_value, QString new_value);
    void onListItemMoved(int old_index, int new_index);
    void onEditorSizeChanged();

private:
    // Applies a changed copy of the entries and reports it (unless a replay
    // of undo data caused it).
    void commit(ListItemDataList items, int changesId);

    QSharedPointer<ListNodeParameterSettings> m_typedSettings;
    ChangeRecord m_change;
    // Set while undo data is replayed: the list editor's own signals then
    // report nothing, so that an undo never records a new step.
    bool m_replaying = false;
    QPointer<QLabel> m_valueLabel;
    QPointer<ListEditor> m_listEditor;
    QPointer<QLabel> m_buttonLabel;
    QPointer<QPushButton> m_addButton;
    SettingsEditorRows m_rows;
};
