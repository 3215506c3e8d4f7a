#pragma once
#include <QString>
#include <QStringList>

// One finished edit of a file-filter list. The kinds are the change ids of
// the file-name settings editor; Cleared is "Delete all filtes", which keeps
// the whole list so that its undo restores every filter.
struct FileFilterChange
{
    enum Kind : int
    {
        Edited = 3,   // row, oldText -> newText
        Inserted = 4, // row, newText
        Removed = 5,  // row, oldText
        Moved = 6,    // row (source) and destRow (the model's destination row)
        Cleared = 7,  // oldList -> empty
    };

    Kind kind = Edited;
    int row = -1;
    int destRow = -1;
    QString oldText;
    QString newText;
    QStringList oldList;
    // The list after the change.
    QStringList newList;
};
