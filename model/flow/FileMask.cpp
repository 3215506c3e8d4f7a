#include "model/flow/FileMask.h"

#include <QFileInfo>
#include <QStringList>

QRegularExpression buildFileMaskExpression(const QString& mask)
{
    QStringList alternatives;
    for (const QString& part : mask.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        QString pattern = QRegularExpression::escape(part);
        pattern.replace(QStringLiteral("\\*"), QStringLiteral(".*"));
        pattern.replace(QStringLiteral("\\?"), QStringLiteral("."));
        alternatives.append(QStringLiteral("(?:%1)").arg(pattern));
    }
    if (alternatives.isEmpty())
        return QRegularExpression();
    // Anchored at both ends: an alternative must cover the whole name. The
    // dot of "?" and "*" must also match a line break, which a name may hold.
    return QRegularExpression(QRegularExpression::anchoredPattern(alternatives.join(QLatin1Char('|'))),
                              QRegularExpression::DotMatchesEverythingOption);
}

bool filePassesMask(const QString& localPath, const QRegularExpression& maskExpression)
{
    return maskExpression.match(QFileInfo(localPath).fileName()).hasMatch();
}

bool filePassesMask(const QString& localPath, const QString& mask)
{
    return mask.isEmpty() || filePassesMask(localPath, buildFileMaskExpression(mask));
}

QList<QUrl> filesPassingMask(const QList<QUrl>& urls, const QString& mask)
{
    if (mask.isEmpty())
        return urls;
    const QRegularExpression expression = buildFileMaskExpression(mask);
    QList<QUrl> passing;
    for (const QUrl& url : urls) {
        if (filePassesMask(url.toLocalFile(), expression))
            passing.append(url);
    }
    return passing;
}
