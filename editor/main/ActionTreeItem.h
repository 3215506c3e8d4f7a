#pragma once
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <optional>

// One node of the main window's actions tree: the invisible root holds the
// categories, each category holds actions (an action file with a caption and
// an optional global shortcut). An item owns its children. The children are
// numbered categories first, then actions.
class ActionTreeItem
{
public:
    ActionTreeItem(qint64 id, bool isCategory, QString caption, QString fileName = QString(),
                   const QKeySequence& shortcut = QKeySequence(), ActionTreeItem* parent = nullptr,
                   bool isPlaceholder = false);
    virtual ~ActionTreeItem();

    ActionTreeItem(const ActionTreeItem&) = delete;
    ActionTreeItem& operator=(const ActionTreeItem&) = delete;

    ActionTreeItem* appendCategory(qint64 id, const QString& caption);
    ActionTreeItem* insertCategory(int row, qint64 id, const QString& caption);
    ActionTreeItem* appendAction(qint64 id, QString caption, QString fileName, const QKeySequence& shortcut);
    // Row is a model row: the action position is row minus the categories.
    ActionTreeItem* insertAction(int row, qint64 id, QString caption, QString fileName,
                                 const QKeySequence& shortcut);
    ActionTreeItem* insertPlaceholder(int row, const QString& caption, const QKeySequence& shortcut);
    void insertEmptyPlaceholders(int row, int count);
    // Puts a detached item into the list of its kind at the model row.
    void insertChild(int row, ActionTreeItem* item);
    void removeActions(int row, int count);
    void removeCategories(int row, int count);
    void moveActions(int row, int count, ActionTreeItem* destination, int destinationRow);
    void moveCategories(int row, int count, ActionTreeItem* destination, int destinationRow);
    // Takes the item out of its parent's list without deleting it.
    void detach();

    int row() const;
    int childCount() const { return int(m_categories.size() + m_actions.size()); }
    ActionTreeItem* child(int row) const;
    int categoryCount() const { return int(m_categories.size()); }
    int actionCount() const { return int(m_actions.size()); }
    const QList<ActionTreeItem*>& categories() const { return m_categories; }
    const QList<ActionTreeItem*>& actions() const { return m_actions; }

    // Column 0 caption, 1 file name, 2 id, 3 is-category.
    QVariant data(int column) const;
    bool setData(int column, const QVariant& value);

    ActionTreeItem* parent() const { return m_parent; }
    bool editable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isPlaceholder() const { return m_isPlaceholder; }
    // A category being dragged paints as a placeholder.
    void setPlaceholder(bool placeholder) { m_isPlaceholder = placeholder; }
    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    bool isCategory() const { return m_isCategory; }
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);
    const QKeySequence& shortcut() const { return m_shortcut; }
    void setShortcut(const QKeySequence& shortcut) { m_shortcut = shortcut; }
    const std::optional<QPointF>& editorViewCentre() const { return m_editorViewCentre; }
    void setEditorViewCentre(const QPointF& centre) { m_editorViewCentre = centre; }
    bool playPressed() const { return m_playPressed; }
    void setPlayPressed(bool pressed) { m_playPressed = pressed; }
    bool editPressed() const { return m_editPressed; }
    void setEditPressed(bool pressed) { m_editPressed = pressed; }
    // Why the action's file could not be read when it was last tried (an
    // import, a drop, a play); empty when it read or was not tried. Not
    // kept in the actions list's file.
    const QString& readProblem() const { return m_readProblem; }
    void setReadProblem(const QString& problem) { m_readProblem = problem; }

    // The action items that show each file path, process-wide.
    static QList<ActionTreeItem*> itemsForFile(const QString& fileName);
    static bool fileIndexed(const QString& fileName);
    // No indexed file is shown by two items or more.
    static bool everyFileShownOnce();
    static void clearFileIndex();
    // Room in the index for that many more files, so that a long list read
    // at once does not grow it step by step.
    static void reserveFileIndex(qsizetype files);

private:
    QList<ActionTreeItem*>& listOf(const ActionTreeItem* item) { return item->m_isCategory ? m_categories : m_actions; }
    void registerInFileIndex();
    void unregisterFromFileIndex();
    void moveRun(QList<ActionTreeItem*>& from, int first, int count, ActionTreeItem* destination, int at);

    // The flags side by side, so that a long list's items take less room.
    ActionTreeItem* m_parent = nullptr;
    QList<ActionTreeItem*> m_categories;
    QList<ActionTreeItem*> m_actions;
    qint64 m_id = -1;
    bool m_editable = true;
    bool m_isPlaceholder = false;
    bool m_isCategory = false;
    bool m_playPressed = false;
    bool m_editPressed = false;
    bool m_indexed = false;
    QString m_caption;
    QString m_fileName;
    QKeySequence m_shortcut;
    std::optional<QPointF> m_editorViewCentre;
    QString m_readProblem;
};
