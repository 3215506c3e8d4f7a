/*
 * Loads and stores the list of favourite node ids as a small JSON file. Reading is forgiving:
 * whatever goes wrong, the caller gets an empty list and no error. Writing reports failure through
 * its result, an optional reason and a notice to the user.
 */
#include "editor/docks/FavoritesFile.h"

#include "files/stream/FileReading.h"
#include "files/stream/FileSaving.h"
#include "files/stream/JsonFileText.h"
#include "files/stream/SaveFailureNotice.h"

#include <QCoreApplication>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace favoritesfile {

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/favorites.config");
}

QStringList parse(const QByteArray& bytes)
{
    const QJsonDocument document = readJsonFileText(bytes);
    QStringList favorites;
    // Text that does not parse as JSON ends here too, since its document holds no array.
    if (!document.isArray())
        return favorites;
    for (const QJsonValue& value : document.array())
        if (value.isString())
            favorites.append(value.toString());
    return favorites;
}

QByteArray toJson(const QStringList& favorites)
{
    return jsonFileText(QJsonDocument(QJsonArray::fromStringList(favorites)), QJsonDocument::Compact);
}

QStringList read(const QString& path)
{
    QByteArray bytes;
    // The read is bounded by a size limit, so an oversized file is not loaded whole.
    const FileReading reading = readFileBounded(path, qint64(filebounds::kConfigurationFile), bytes);
    if (!reading.read()) {
        // A missing file is normal before favourites are first saved and gives no warning; other
        // failures are logged.
        if (reading.outcome != FileReadOutcome::Missing)
            qWarning().noquote() << "The favourite nodes" << QDir::toNativeSeparators(path)
                                 << "could not be read:" << reading.reason;
        return {};
    }
    return parse(withoutCarriageReturns(bytes));
}

bool write(const QString& path, const QStringList& favorites, QString* reason)
{
    QString why;
    const QString folder = QFileInfo(path).absolutePath();
    // The folder may not exist yet, and saving is tried only once it does. Both failures leave
    // their text in why for the shared handling below.
    if (!QDir().mkpath(folder))
        why = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    else if (saveFile(path, toJson(favorites), &why)) {
        savefailurenotice::saved(path);
        return true;
    }
    savefailurenotice::failed(path, QCoreApplication::translate("Favorites",
                                                                "The favourite nodes could not be saved to %1 (%2). "
                                                                "The file keeps the favourites it held before.")
                                        .arg(QDir::toNativeSeparators(path), why));
    // Callers that only need the result pass null.
    if (reason)
        *reason = why;
    return false;
}

} // namespace favoritesfile
