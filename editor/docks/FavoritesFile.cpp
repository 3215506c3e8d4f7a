#include "editor/docks/FavoritesFile.h"

#include "files/stream/JsonFileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return parse(file.readAll());
}

bool write(const QString& path, const QStringList& favorites)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toJson(favorites);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace favoritesfile
