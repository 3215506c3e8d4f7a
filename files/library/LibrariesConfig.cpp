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
#include <cctype>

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
    const LibrariesConfigText text = parseLibrariesConfig(file.readAll());
    if (text.damaged)
        return false;
    g_librariesModified.store(false);
    g_cache = text.entries;
    entries = g_cache;
    return !entries.isEmpty();
}

namespace {

// The entry of one element, when it is an object naming a file.
bool appendEntry(const QJsonValue& element, LibraryConfigEntries& entries)
{
    const QJsonObject object = element.toObject();
    if (!element.isObject() || !object.contains(kFileName))
        return false;
    entries.append(qMakePair(object.value(kFileName).toString(), object.value(kCaption).toString()));
    return true;
}

// Where the value of the root object's first member "Libraries" begins (its
// first byte after the colon and any blanks), or -1 when the text has no such
// member before it ends or is spoilt, or ends before the value begins. The
// same key inside another member's value (a nested object, a string) is no
// list of libraries.
qsizetype rootLibrariesValue(const QByteArray& bytes)
{
    static const QByteArray kKey("\"Libraries\"");
    const qsizetype size = bytes.size();
    int depth = 0;
    for (qsizetype at = 0; at < size; ++at) {
        const char c = bytes[at];
        if (c == '"') {
            const qsizetype begin = at;
            for (++at; at < size && bytes[at] != '"'; ++at) {
                if (bytes[at] == '\\')
                    ++at;
            }
            if (depth != 1 || at - begin + 1 != kKey.size() || bytes.mid(begin, kKey.size()) != kKey)
                continue;
            qsizetype value = at + 1;
            while (value < size && std::isspace(static_cast<unsigned char>(bytes[value])))
                ++value;
            if (value >= size || bytes[value] != ':')
                continue;
            ++value;
            while (value < size && std::isspace(static_cast<unsigned char>(bytes[value])))
                ++value;
            return value < size ? value : -1;
        }
        if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && --depth <= 0)
            return -1;
    }
    return -1;
}

// The whole elements of the "Libraries" array of a text cut short or spoilt
// after them: each "{...}" from the array's start that parses as an object,
// up to the first that does not. Only the root object's own list counts.
LibraryConfigEntries salvageEntries(const QByteArray& bytes)
{
    LibraryConfigEntries entries;
    qsizetype at = rootLibrariesValue(bytes);
    if (at < 0 || bytes[at] != '[')
        return entries;
    const qsizetype size = bytes.size();
    for (++at;;) {
        while (at < size && (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == ','))
            ++at;
        if (at >= size || bytes[at] != '{')
            return entries;
        qsizetype end = at;
        int depth = 0;
        bool inString = false;
        for (; end < size; ++end) {
            const char c = bytes[end];
            if (inString) {
                if (c == '\\')
                    ++end;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                break;
            }
        }
        if (end >= size)
            return entries;
        QJsonParseError error;
        const QJsonDocument element = readJsonFileText(bytes.mid(at, end - at + 1), &error);
        if (error.error != QJsonParseError::NoError || !element.isObject())
            return entries;
        appendEntry(element.object(), entries);
        at = end + 1;
    }
}

} // namespace

LibrariesConfigText parseLibrariesConfig(const QByteArray& bytes)
{
    LibrariesConfigText text;
    const QJsonDocument document = readJsonFileText(bytes);
    const QJsonValue list = document.object().value(kLibraries);
    if (!document.isObject() || !list.isArray()) {
        text.damaged = true;
        text.entries = salvageEntries(bytes);
        return text;
    }
    for (const QJsonValue element : list.toArray())
        appendEntry(element, text.entries);
    return text;
}

QByteArray librariesConfigDocument(const LibraryConfigEntries& entries)
{
    QJsonArray list;
    for (const auto& entry : entries)
        list.append(QJsonObject{{kCaption, entry.second}, {kFileName, entry.first}});
    return jsonFileText(QJsonDocument(QJsonObject{{kLibraries, list}}), QJsonDocument::Indented);
}
