#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QString>

class DropPlaceholderWidget;
class EntrySection;
class QMimeData;
class QUndoCommand;
class QVBoxLayout;
class SectionPlaceholderWidget;

// What the parameters and the variables list editors share: one section per
// entry in list order above a stretch, the set of identifiers kept unique,
// the batched width update, reordering by dragging a section over a
// placeholder, the overlay that takes drops from other lists, and the
// operations the undo commands of both lists go through. Entries are
// addressed by index.
// The stem itself when free, else "stem_N" with N counting from 1; taken
// into the set.
QString takeUniqueIdentifier(QSet<QString>& taken, const QString& stem);

class EntryListWidget : public QScrollArea
{
    Q_OBJECT
public:
    EntryListWidget(QWidget* parent, const QString& contentName, const QString& dragFormat);
    ~EntryListWidget() override;

    int count() const { return static_cast<int>(m_entries.size()); }
    EntrySection* entryAt(int index) const;
    int indexOf(const EntrySection* entry) const;
    const QSet<QString>& identifiers() const { return m_identifiers; }
    const QString& dragFormat() const { return m_dragFormat; }
    QWidget* contentWidget() const { return m_content; }
    // Room for a few sections, so that a dock shares its area fairly with
    // the Info dock's description.
    QSize sizeHint() const override;

    // A new entry's identifier: the base ("value" when empty), else
    // "base_N" with N counting from 1; taken into the set.
    QString takeNewIdentifier(const QString& base);
    // A rename's identifier: the old one leaves the set; a taken candidate
    // continues its own "_N" suffix (or starts one); taken into the set.
    QString takeRenamedIdentifier(const QString& oldId, const QString& newId);
    // The set follows an undo or redo of a rename.
    void replaceIdentifier(const QString& from, const QString& to);

    // Moves the entry from one index to the other in the list and the
    // layout; false when either lies outside the list.
    bool moveEntry(int from, int to);

    // The operations the commands of both lists share; each announces what
    // it does with the list's own signals.
    virtual bool removeEntryAt(int index) = 0;
    // Reads an entry's record and inserts it at the index (-1 appends).
    virtual EntrySection* insertRecord(QDataStream& record, int index) = 0;
    virtual EntrySection* duplicateEntry(int index, bool withUndo) = 0;
    virtual void clearEntries(bool withUndo) = 0;
    virtual void announceMoved(int from, int to) = 0;
    virtual void announceIdChanged(int index, const QString& oldId, const QString& newId) = 0;
    virtual void announceBeforeDelete(int index, QDataStream& data) = 0;
    virtual void announceAfterUndoDelete(int index, QDataStream& data) = 0;
    virtual void announceBeforeClear(QDataStream& data) = 0;
    virtual void announceAfterUndoClear(QDataStream& data) = 0;
    // A section's drag payload; whether data dragged in from elsewhere
    // enter (the overlay then opens), and what dropping them adds.
    virtual QByteArray dragPayload(const EntrySection* entry) const = 0;
    virtual bool acceptsExternal(const QMimeData& data) const = 0;
    virtual void dropExternal(const QMimeData& data) = 0;
    // Sets the identifier on the entry's record, field and title.
    virtual void applyIdentifier(EntrySection* entry, const QString& id);

signals:
    // One per user edit; the receiver pushes it on its undo stack (running
    // its first redo) before returning, and owns it.
    void newUndoCommandAdded(QUndoCommand* new_command);

public slots:
    void onDragLeaveExternal();
    void onDroppedExternal(QDropEvent* event);

protected:
    // Puts the entry into the list at the index (-1 appends) and its
    // section into the layout; the width follows once per event-loop turn.
    void insertEntry(EntrySection* entry, int index);
    // Takes the entry out of the list, the set and the layout.
    void takeEntry(int index);
    // Takes every entry out and deletes them later.
    void takeAllEntries();
    void scrollToEndSoon();

    // Reorder: runs the drag of the entry's section (nested loop) and, when
    // it ends on this list at another place, records and makes the move.
    void runReorderDrag(EntrySection* entry, QPoint shiftPos);
    void movePlaceholderOver(EntrySection* entry);
    virtual SectionPlaceholderWidget* makePlaceholder() = 0;
    virtual QUndoCommand* makeMoveCommand(int from, int to) = 0;


    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateMinimumWidth();
    void showDropOverlay();
    void hideDropOverlay();

    QString m_dragFormat;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    QList<EntrySection*> m_entries;
    QSet<QString> m_identifiers;
    QPointer<SectionPlaceholderWidget> m_placeholder;
    int m_dragSource = -1;
    int m_placeholderIndex = -1;
    QPointer<DropPlaceholderWidget> m_dropOverlay;
    bool m_widthUpdatePending = false;
};
