/*
 * Saves bytes through saveWholeFile and sets damaged or unread files aside, under timestamped
 * names that both rescue functions take from freeDamagedName.
 */
#include "files/stream/FileSaving.h"

#include "platform/filesystem/WholeFileSave.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

bool saveFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    std::string why;
    if (saveWholeFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()),
                      why))
        return true;
    // Written on failure alone; after a success the caller's text stays.
    if (reason)
        *reason = QString::fromLocal8Bit(why.c_str());
    return false;
}

void removeLeftOverSavesIn(const QString& folder)
{
    removeLeftOverSavesIn(QFile::encodeName(folder).toStdString());
}

namespace {

// "<path>.damaged-<date and time>" under a name no file has yet.
QString freeDamagedName(const QString& path)
{
    const QString stem =
        path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString name = stem;
    // exists() follows links and is false for a dangling one, so links are tested too; a taken
    // stem gives stem-2, then stem-3.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QLatin1Char('-') + QString::number(n);
    return name;
}

} // namespace

QString keepDamagedCopy(const QString& path, const QByteArray& bytes)
{
    const QString copy = freeDamagedName(path);
    return saveFile(copy, bytes) ? copy : QString();
}

QString moveUnreadFileAside(const QString& path)
{
    const QString aside = freeDamagedName(path);
    // QFile::rename never overwrites, so a name taken since the check gives an empty result.
    return QFile::rename(path, aside) ? aside : QString();
}
