#include "model/types/Searcher.h"

#include <QDir>
#include <QStringList>

#include "platform/filesystem/WildcardMask.h"

void Searcher::startSearch(const QString& folder, const QString& mask, bool caseSensitiveOption,
                           bool subdirsOption, bool dirsOption, bool filesOption, bool readableOption,
                           bool writableOption, bool executableOption, bool hiddenOption)
{
    m_iterator.reset();
    m_folder = folder;
    m_mask = mask;
    caseSensitive = caseSensitiveOption;
    subdirs = subdirsOption;
    dirs = dirsOption;
    files = filesOption;
    readable = readableOption;
    writable = writableOption;
    executable = executableOption;
    hidden = hiddenOption;

    m_masks.clear();
    for (const QString& filter : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        m_masks.push_back(wildcard::codePoints(filter.toStdU16String()));
    // Never the special entries "." and "..": a search's entries are
    // what a loop may delete or move.
    QDir::Filters filters = QDir::NoDotAndDotDot;
    if (caseSensitive)
        filters |= QDir::CaseSensitive;
    if (dirs)
        filters |= QDir::Dirs;
    if (files)
        filters |= QDir::Files;
    if (readable)
        filters |= QDir::Readable;
    if (writable)
        filters |= QDir::Writable;
    if (executable)
        filters |= QDir::Executable;
    if (hidden)
        filters |= QDir::Hidden;
    const QDirIterator::IteratorFlags flags =
        subdirs ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;

    // The names are matched here, not by the iterator's name filters, which
    // would match by a backtracking regular expression.
    m_iterator = std::make_shared<QDirIterator>(folder, filters, flags);
    m_current = std::make_shared<bool>(moveToPassingEntry());
}

bool Searcher::namePasses(const QString& fileName) const
{
    if (m_masks.empty())
        return true;
    const std::u32string name = wildcard::codePoints(fileName.toStdU16String());
    const wildcard::MatchRule rule{caseSensitive, true};
    for (const std::u32string& filter : m_masks) {
        if (wildcard::matchesWhole(filter, name, rule))
            return true;
    }
    return false;
}

bool Searcher::moveToPassingEntry()
{
    while (m_iterator->hasNext()) {
        m_iterator->next();
        if (namePasses(m_iterator->fileName()))
            return true;
    }
    return false;
}

bool Searcher::advance()
{
    if (!m_iterator || !m_current)
        return false;
    *m_current = moveToPassingEntry();
    return *m_current;
}
