#pragma once

#include <QDirIterator>
#include <QMetaType>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// The Search value: a running folder search carried from node to node. Copies
// share the iteration and the current-entry flag, so every node downstream of
// the Start Search node sees the same position. A Search value is never
// stored: its serialised forms carry only the value type id.
//
// States: not started (no iterator, no flag), positioned (iterator on an
// entry, flag true), over (flag false). startSearch moves from any state to
// positioned or over and gives only this copy a new iteration.
class Searcher
{
public:
    Searcher() = default;
    Searcher(const Searcher& other) = default;
    Searcher& operator=(const Searcher& other) = default;
    ~Searcher() = default;

    // mask holds name filters separated by ";" (empty parts dropped; no
    // filter matches every name), each a wildcard mask that a name must match
    // as a whole ('*' any run, '?' one character, every other character
    // itself; case folded unless caseSensitive), matched as the plug-in's
    // search matches them. The other options map onto the QDir filters of
    // the same names; subdirs searches every subfolder without following
    // symbolic links. Afterwards the first match, when there is one, is the
    // current entry.
    void startSearch(const QString& folder, const QString& mask, bool caseSensitive, bool subdirs, bool dirs,
                     bool files, bool readable, bool writable, bool executable, bool hidden);

    // Advances to the next match when there is one; otherwise the search is
    // over (the shared flag is cleared). False when it is over.
    bool advance();
    // True unless an iterator exists and stands on an entry.
    bool isOver() const { return !m_iterator || !m_current || !*m_current; }

    const std::shared_ptr<QDirIterator>& iterator() const { return m_iterator; }
    const std::shared_ptr<bool>& currentEntryFlag() const { return m_current; }

    const QString& folder() const { return m_folder; }
    const QString& mask() const { return m_mask; }

    // The options in their stored order, defaults 0 0 0 1 1 1 0 1.
    bool caseSensitive = false;
    bool subdirs = false;
    bool dirs = false;
    bool files = true;
    bool readable = true;
    bool writable = true;
    bool executable = false;
    bool hidden = true;

private:
    bool namePasses(const QString& fileName) const;
    // Steps the iterator to the next entry whose name passes; false when
    // there is none.
    bool moveToPassingEntry();

    std::shared_ptr<QDirIterator> m_iterator;
    QString m_folder;
    QString m_mask;
    std::shared_ptr<bool> m_current;
    std::vector<std::u32string> m_masks; // code points of each name filter
};

Q_DECLARE_METATYPE(Searcher)
