#include "files/library/LibrariesConfig.h"

#include "files/stream/JsonFileText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <atomic>

namespace {

const QString kLibraries = QStringLiteral("Libraries");
const QString kCaption = QStringLiteral("caption");
const QString kFileName = QStringLiteral("lib_file_name");

std::atomic<bool> g_librariesModified{true};

// The entries of the last successful read. The mutex also serialises reads,
// so that a read and the flag it clears belong together.
QMutex g_cacheMutex;
LibraryConfigEntries g_cache;

} // namespace

QString librariesFolderPath()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                           QStringLiteral("/Libraries")) +
           QLatin1Char('/');
}

bool librariesModified()
{
    return g_librariesModified.load();
}

void setLibrariesModified(bool modified)
{
    g_librariesModified.store(modified);
}

bool readLibrariesConfig(const QString& folder, LibraryConfigEntries& entries)
{
    QMutexLocker lock(&g_cacheMutex);
    // A change made after the flag was read sets it again, so the next
    // request reads the file anew.
    if (!g_librariesModified.load()) {
        entries = g_cache;
        return !entries.isEmpty();
    }
    g_cache.clear();
    if (!QDir(folder).exists())
        return false;
    QFile file(folder + QStringLiteral("libs.cfg"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QJsonDocument document = readJsonFileText(file.readAll());
    const QJsonValue list = document.object().value(kLibraries);
    if (!document.isObject() || !list.isArray())
        return false;
    g_librariesModified.store(false);
    for (const QJsonValue element : list.toArray()) {
        const QJsonObject object = element.toObject();
        if (!element.isObject() || !object.contains(kFileName))
            continue;
        g_cache.append(qMakePair(object.value(kFileName).toString(), object.value(kCaption).toString()));
    }
    entries = g_cache;
    return !entries.isEmpty();
}

QByteArray librariesConfigDocument(const LibraryConfigEntries& entries)
{
    QJsonArray list;
    for (const auto& entry : entries)
        list.append(QJsonObject{{kCaption, entry.second}, {kFileName, entry.first}});
    return jsonFileText(QJsonDocument(QJsonObject{{kLibraries, list}}), QJsonDocument::Indented);
}
