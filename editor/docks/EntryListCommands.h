#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QUndoCommand>

class EntryListWidget;

// The undo commands both list editors share. The list makes each after the
// edit is applied, so the first redo (run by the push) does nothing but the
// announcements noted below. Entries are addressed by index, since undo and
// redo make and delete the entries; an index outside the list makes a
// command do nothing.
class EntryListCommand : public QUndoCommand
{
public:
    EntryListCommand(EntryListWidget* list, const QString& text);

protected:
    // True once, for the redo the push runs.
    bool firstRedo();

    EntryListWidget* m_list;

private:
    bool m_skip = true;
};

// A reorder: the entry at `from` went to `to`.
class EntryMoveCommand : public EntryListCommand
{
public:
    EntryMoveCommand(EntryListWidget* list, int from, int to, const QString& text);
    void undo() override;
    void redo() override;

private:
    int m_from;
    int m_to;
};

// A rename: the set, the record, the field and the title follow, and the
// list announces the change (undo with the two identifiers swapped).
class EntryRenameCommand : public EntryListCommand
{
public:
    EntryRenameCommand(EntryListWidget* list, int index, const QString& oldId, const QString& newId,
                       const QString& text);
    void undo() override;
    void redo() override;

private:
    void apply(const QString& from, const QString& to);

    int m_index;
    QString m_new;
    QString m_old;
};

// A record opened for reading and writing, in which the command keeps an
// entry's (or every entry's) state and after whose end the editor window
// appends its own.
class EntryRecord
{
public:
    EntryRecord();
    QDataStream& atStart();
    QDataStream& atEnd();
    void markEnd() { m_end = m_buffer.pos(); }
    QDataStream& stream() { return m_stream; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QDataStream m_stream;
    qint64 m_end = 0;
};

// A removal of one entry, recorded whole before it goes.
class EntryDeleteCommand : public EntryListCommand
{
public:
    EntryDeleteCommand(EntryListWidget* list, int index, const QString& text);
    void undo() override;
    void redo() override;

private:
    EntryRecord m_record;
    int m_index;
};

// A removal of every entry, recorded in list order before they go.
class EntriesClearCommand : public EntryListCommand
{
public:
    EntriesClearCommand(EntryListWidget* list, const QString& text);
    void undo() override;
    void redo() override;

private:
    EntryRecord m_record;
};

// An addition. The added entry is recorded whole, so that a redo brings
// back that entry (a dropped String "path" as well as a new Boolean
// "value") and not a default one.
class EntryAddCommand : public EntryListCommand
{
public:
    EntryAddCommand(EntryListWidget* list, int index, const QString& text);
    void undo() override;
    void redo() override;

private:
    EntryRecord m_record;
    int m_index;
};

// A copy of the entry at the source index, inserted just below it.
class EntryDuplicateCommand : public EntryListCommand
{
public:
    EntryDuplicateCommand(EntryListWidget* list, int source, const QString& text);
    void undo() override;
    void redo() override;

private:
    int m_source;
};
