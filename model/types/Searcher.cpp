#include "model/types/Searcher.h"

#include <QDir>
#include <QStringList>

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

    const QStringList nameFilters = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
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

    m_iterator = std::make_shared<QDirIterator>(folder, nameFilters, filters, flags);
    m_current = std::make_shared<bool>(m_iterator->hasNext());
    if (*m_current)
        m_iterator->next();
}

bool Searcher::advance()
{
    if (!m_iterator || !m_current)
        return false;
    if (m_iterator->hasNext()) {
        m_iterator->next();
        *m_current = true;
    } else {
        *m_current = false;
    }
    return *m_current;
}
