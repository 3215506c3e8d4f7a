#include "model/flow/FileMask.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/filesystem/WildcardMask.h"

FileMask::FileMask(const QString& mask)
{
    for (const QString& part : mask.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        m_alternatives.push_back(wildcard::codePoints(part.toStdU16String()));
}

bool FileMask::passes(const QString& localPath) const
{
    if (m_alternatives.empty())
        return true;
    // An alternative must cover the whole name; its wildcards also take a
    // line break, which a name may hold.
    const std::u32string name = wildcard::codePoints(QFileInfo(localPath).fileName().toStdU16String());
    const wildcard::MatchRule rule{true, true};
    for (const std::u32string& alternative : m_alternatives) {
        if (wildcard::matchesWhole(alternative, name, rule))
            return true;
    }
    return false;
}

bool filePassesMask(const QString& localPath, const QString& mask)
{
    return FileMask(mask).passes(localPath);
}

QList<QUrl> filesPassingMask(const QList<QUrl>& urls, const QString& mask)
{
    const FileMask fileMask(mask);
    if (fileMask.passesEveryName())
        return urls;
    QList<QUrl> passing;
    for (const QUrl& url : urls) {
        if (fileMask.passes(url.toLocalFile()))
            passing.append(url);
    }
    return passing;
}
