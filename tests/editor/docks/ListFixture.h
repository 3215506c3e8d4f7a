#pragma once
// A list editor whose commands go on an undo stack, as the editor window
// pushes them, with the two views the tests compare: the identifiers and
// every entry's saved record, in list order.
#include <QDataStream>
#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include "editor/docks/EntryListWidget.h"
#include "editor/docks/EntrySection.h"

template<typename List> struct ListFixture
{
    explicit ListFixture(bool otherMode = false)
        : list(nullptr, otherMode)
    {
        QObject::connect(&list, &EntryListWidget::newUndoCommandAdded, &list,
                         [this](QUndoCommand* command) { stack.push(command); });
    }

    QStringList ids() const
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.entryAt(i)->identifier();
        return out;
    }
    QByteArray state() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (int i = 0; i < list.count(); ++i)
            list.entryAt(i)->writeRecord(out);
        return bytes;
    }

    List list;
    QUndoStack stack;
};
