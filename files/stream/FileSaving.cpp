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
    if (reason)
        *reason = QString::fromLocal8Bit(why.c_str());
    return false;
}

void removeLeftOverSavesIn(const QString& folder)
{
    removeLeftOverSavesIn(QFile::encodeName(folder).toStdString());
}

QString keepDamagedCopy(const QString& path, const QByteArray& bytes)
{
    const QString stem =
        path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString copy = stem;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = stem + QLatin1Char('-') + QString::number(n);
    return saveFile(copy, bytes) ? copy : QString();
}
