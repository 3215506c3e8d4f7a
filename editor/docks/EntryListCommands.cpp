/*
 * Reverses and repeats edits of an entry list by calling back into the list. Moves, renames and
 * duplicates keep just indexes and identifiers, while additions, deletions and clears write whole
 * entries into an EntryRecord when the command is made. The end of that data is marked once;
 * deletions and clears then pass the stream, placed at the mark, to the list's announcements on
 * redo and again on undo, so what is appended by the one can be read by the other.
 */
#include "editor/docks/EntryListCommands.h"

#include "editor/docks/EntryListWidget.h"
#include "editor/docks/EntrySection.h"

EntryListCommand::EntryListCommand(EntryListWidget* list, const QString& text)
    : m_list(list)
{
    setText(text);
}

bool EntryListCommand::firstRedo()
{
    const bool first = m_skip;
    m_skip = false;
    return first;
}

EntryMoveCommand::EntryMoveCommand(EntryListWidget* list, int from, int to, const QString& text)
    : EntryListCommand(list, text)
    , m_from(from)
    , m_to(to)
{}

void EntryMoveCommand::undo()
{
    // Announced only if the list reports the move as done. A move from 1 to 3 is undone as 3 to 1.
    if (m_list->moveEntry(m_to, m_from))
        m_list->announceMoved(m_to, m_from);
}

void EntryMoveCommand::redo()
{
    if (firstRedo())
        return;
    if (m_list->moveEntry(m_from, m_to))
        m_list->announceMoved(m_from, m_to);
}

EntryRenameCommand::EntryRenameCommand(EntryListWidget* list, int index, const QString& oldId,
                                       const QString& newId, const QString& text)
    : EntryListCommand(list, text)
    , m_index(index)
    , m_new(newId)
    , m_old(oldId)
{}

void EntryRenameCommand::apply(const QString& from, const QString& to)
{
    // Looked up by index each time, since a pointer kept from an earlier run could belong to an
    // entry deleted meanwhile. Without an entry nothing is renamed or announced.
    EntrySection* entry = m_list->entryAt(m_index);
    if (!entry)
        return;
    m_list->replaceIdentifier(from, to);
    m_list->applyIdentifier(entry, to);
    m_list->announceIdChanged(m_index, from, to);
}

void EntryRenameCommand::undo()
{
    apply(m_new, m_old);
}

void EntryRenameCommand::redo()
{
    if (firstRedo())
        return;
    apply(m_old, m_new);
}

// The stream works on the buffer and the buffer on m_bytes, so the members' declaration order
// matters: each is destroyed before the one it uses.
EntryRecord::EntryRecord()
    : m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::ReadWrite);
    m_stream.setDevice(&m_buffer);
}

QDataStream& EntryRecord::atStart()
{
    m_buffer.seek(0);
    // A failed read leaves its status on the stream, and the loop in EntriesClearCommand::undo()
    // would then stop before its first entry.
    m_stream.resetStatus();
    return m_stream;
}

QDataStream& EntryRecord::atEnd()
{
    m_buffer.seek(m_end);
    m_stream.resetStatus();
    return m_stream;
}

EntryDeleteCommand::EntryDeleteCommand(EntryListWidget* list, int index, const QString& text)
    : EntryListCommand(list, text)
    , m_index(list->entryAt(index) ? index : -1)
{
    if (EntrySection* entry = list->entryAt(m_index))
        entry->writeRecord(m_record.stream());
    m_record.markEnd();
}

void EntryDeleteCommand::redo()
{
    // Runs while the entry is still in the list. Starting at the mark lets a later redo overwrite
    // what an earlier one appended.
    m_list->announceBeforeDelete(m_index, m_record.atEnd());
    // The list removes the entry itself right after the push.
    if (!firstRedo())
        m_list->removeEntryAt(m_index);
}

void EntryDeleteCommand::undo()
{
    if (m_index < 0)
        return;
    m_list->insertRecord(m_record.atStart(), m_index);
    m_list->announceAfterUndoDelete(m_index, m_record.atEnd());
}

EntriesClearCommand::EntriesClearCommand(EntryListWidget* list, const QString& text)
    : EntryListCommand(list, text)
{
    QDataStream& out = m_record.stream();
    // The count goes first so that undo knows how many records follow.
    out << qint32(list->count());
    for (int i = 0; i < list->count(); ++i)
        list->entryAt(i)->writeRecord(out);
    m_record.markEnd();
}

void EntriesClearCommand::redo()
{
    m_list->announceBeforeClear(m_record.atEnd());
    if (!firstRedo())
        m_list->clearEntries(false);
}

void EntriesClearCommand::undo()
{
    QDataStream& in = m_record.atStart();
    qint32 count = 0;
    in >> count;
    // The status check ends the loop when the record runs short of the count.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        m_list->insertRecord(in, -1);
    m_list->announceAfterUndoClear(m_record.atEnd());
}

EntryAddCommand::EntryAddCommand(EntryListWidget* list, int index, const QString& text)
    : EntryListCommand(list, text)
    , m_index(list->entryAt(index) ? index : -1)
{
    // The entry is already in the list here, so the record holds it as it was added.
    if (EntrySection* entry = list->entryAt(m_index))
        entry->writeRecord(m_record.stream());
    m_record.markEnd();
}

void EntryAddCommand::undo()
{
    m_list->removeEntryAt(m_index);
}

void EntryAddCommand::redo()
{
    if (firstRedo() || m_index < 0)
        return;
    m_list->insertRecord(m_record.atStart(), m_index);
}

EntryDuplicateCommand::EntryDuplicateCommand(EntryListWidget* list, int source, const QString& text)
    : EntryListCommand(list, text)
    , m_source(source)
{}

void EntryDuplicateCommand::undo()
{
    // The copy sits one below its source: a duplicate of entry 2 is removed at 3.
    m_list->removeEntryAt(m_source + 1);
}

void EntryDuplicateCommand::redo()
{
    if (firstRedo())
        return;
    // Copies the source again instead of reading a record, relying on the undo order to have
    // brought the source back to its earlier state.
    m_list->duplicateEntry(m_source, false);
}
