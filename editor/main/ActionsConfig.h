#pragma once
#include "editor/main/ActionIds.h"

#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class ActionTreeItem;

// "actions.config": the main window's categories and actions with their ids,
// captions, files and shortcuts, and the row of the category selected last.
// Writes go through a temporary file that replaces the old one, so a crash
// or a full disk never leaves half a file; a file that cannot be parsed is
// kept beside it under another name before anything can replace it.
class ActionsConfig
{
public:
    struct Loaded
    {
        // The root with "<Uncategorized>" (id -1, not editable) at row 0.
        std::unique_ptr<ActionTreeItem> root;
        // The ids the list holds, and those for new categories and actions.
        ActionIds ids;
        // The stored category row, or the row given to load when none.
        int selected = -1;
        // Every stored shortcut with its action file, in file order; a later
        // entry for the same file replaces an earlier one.
        QList<QPair<QString, QKeySequence>> shortcuts;
        // The file existed but could not be read as a JSON object.
        bool damaged = false;
        // Where the damaged file was copied; empty when it was not.
        QString damagedCopy;
        // Why a damaged file could not be read at all (not a regular file,
        // too large, refused); empty for one read but not understood.
        QString unreadReason;
    };

    // The writable application configuration folder followed by
    // "/actions.config".
    static QString defaultPath();
    static QString uncategorizedCaption();

    static Loaded load(const QString& path, int selected = -1);
    // False when the folder or the file could not be written; the old file
    // is then left as it was, and reason (when given) says why.
    static bool save(const QString& path, const ActionTreeItem& root, int selected, QString* reason = nullptr);
    // The JSON text save writes.
    static QByteArray toJson(const ActionTreeItem& root, int selected);
};
