#pragma once

#include "model/portdataeditors/BaseNodePortDataEditor.h"

#include <QByteArray>
#include <QDataStream>

// Undo records of one finished edit, as the list's undo command keeps them:
// the new value (redo) and the old value (undo).
struct UndoRecords
{
    QByteArray redo;
    QByteArray undo;
};

inline UndoRecords undoRecords(const BaseNodePortDataEditor& editor)
{
    UndoRecords r;
    QDataStream redo(&r.redo, QIODevice::WriteOnly);
    QDataStream undo(&r.undo, QIODevice::WriteOnly);
    editor.writeUndoData(0, redo, undo);
    return r;
}

// Replays one record as the undo command does.
inline void applyRecord(BaseNodePortDataEditor& editor, const QByteArray& record, bool undo)
{
    QDataStream in(record);
    editor.applyUndoData(0, in, undo);
}
