/*
 * Asks the plug-in for one of its lists over a request socket, parses the binary reply and keeps a
 * JSON copy on disk to fall back on. The fetch calls share one template, fetch(), which sends the
 * request, parses into a local list, then either stores the result or reads the stored copy. Each
 * type of list hands it three functions: reply to list, list to JSON and JSON to list. Contour and
 * pattern names are also held for the whole process, beside the shared client, behind one mutex.
 */
#include "link/core/PhotoshopInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtEndian>

#include <stdexcept>

#include "files/stream/FileReading.h"
#include "files/stream/FileSaving.h"
#include "files/stream/SaveFailureNotice.h"
#include "files/stream/JsonFileText.h"
#include "link/core/CommandMessageReader.h"
#include "link/core/LinkDiagnostics.h"
#include "link/curve/LinkKeys.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"

namespace {

constexpr int kReplyTimeoutMilliseconds = 2000;
const QString kCacheMember = QStringLiteral("cache");
const QString kValueMember = QStringLiteral("value");
const QString kDateMember = QStringLiteral("date");
const QString kNameMember = QStringLiteral("name");
const QString kStylesMember = QStringLiteral("styles");
const QString kActionsMember = QStringLiteral("actions");
const QString kCacheFileName = QStringLiteral("CachedPhotoshopInfo.json");

// Reads status and count; Refused when the status is not 0 or either is
// missing.
bool readHeader(CommandMessageReader& reader, std::int32_t& count)
{
    try {
        std::int32_t status;
        reader.readInt32(status);
        if (status != 0)
            return false;
        reader.readInt32(count);
        return true;
    } catch (const std::runtime_error&) {
        // Catching here keeps a reply shorter than its two header numbers apart from one cut
        // inside a record: the first is Refused, for which fetch() does not turn to the cached
        // copy, the second CutShort, for which it does.
        return false;
    }
}

// Runs read over the records into a temporary list, which replaces out only
// when every record was read.
template<typename List, typename ReadRecord>
InfoReplyStatus parseRecords(const QByteArray& reply, List& out, ReadRecord readRecord)
{
    CommandMessageReader reader(reply.constData(), static_cast<std::size_t>(reply.size()));
    std::int32_t count = 0;
    if (!readHeader(reader, count))
        return InfoReplyStatus::Refused;
    // With a count of 3 and bytes for two records, the third read throws, this list is dropped
    // with its two records, and out keeps what it held. A count of 0 or less reads nothing and
    // gives Parsed with an empty list.
    List records;
    try {
        // The count is the peer's: records are read one by one from what the
        // reply holds, so a count larger than the reply ends in CutShort
        // without reserving anything for it.
        for (std::int32_t i = 0; i < count; ++i)
            readRecord(reader, records);
    } catch (const std::runtime_error&) {
        return InfoReplyStatus::CutShort;
    }
    out = std::move(records);
    return InfoReplyStatus::Parsed;
}

QJsonObject readCacheDocument(const QString& path, bool& readable)
{
    // Becomes true only at the end. The flag tells an unusable file from a file holding an empty
    // object, since both return an empty QJsonObject.
    readable = false;
    QByteArray bytes;
    if (!readFileBounded(path, qint64(filebounds::kConfigurationFile), bytes).read())
        return {};
    const QJsonDocument document = readJsonFileText(withoutCarriageReturns(bytes));
    if (!document.isObject())
        return {};
    readable = true;
    return document.object();
}

struct PresetLists
{
    QMutex mutex;
    QStringList contours;
    QStringList patterns;
    std::shared_ptr<PhotoshopInfoClient> client;
};

PresetLists& presetLists()
{
    static PresetLists lists;
    return lists;
}

// Returns a reference to the shared list itself, so a later clearPresetLists() empties what the
// caller sees. kind and member must name the same list, or one list's names would be kept in the
// other.
const QStringList& presetList(PhotoshopInfoKind kind, QStringList PresetLists::*member)
{
    PresetLists& lists = presetLists();
    // Taken before the lock because photoshopInfoClient() locks the same mutex, and a QMutex is
    // not recursive: asking after the lock would deadlock. The local shared_ptr keeps this client
    // alive if another one is set in between.
    std::shared_ptr<PhotoshopInfoClient> client = photoshopInfoClient();
    QMutexLocker lock(&lists.mutex);
    QStringList& list = lists.*member;
    // The lock is held during the whole exchange, so a second caller waits and then finds the list
    // filled instead of asking again. A list still empty afterwards is asked for again on the next
    // call, which may cost the full reply time-out.
    if (list.isEmpty())
        client->fetchNames(kind, list);
    return list;
}

} // namespace

QString photoshopInfoKey(PhotoshopInfoKind kind)
{
    switch (kind) {
    case PhotoshopInfoKind::Fonts:
        return QStringLiteral("fonts");
    case PhotoshopInfoKind::ActionSets:
        return QStringLiteral("actions");
    case PhotoshopInfoKind::Contours:
        return QStringLiteral("contours");
    case PhotoshopInfoKind::Patterns:
        return QStringLiteral("patterns");
    }
    return {};
}

// One record is the family name, an int32 style count and two texts per style, so a family with 2
// styles is one text, the number 2 and four texts.
InfoReplyStatus parseFontsReply(const QByteArray& reply, QList<PhotoshopFontFamily>& out)
{
    return parseRecords(reply, out, [](CommandMessageReader& reader, QList<PhotoshopFontFamily>& fonts) {
        PhotoshopFontFamily family;
        std::int32_t styles = 0;
        reader.readText(family.name).readInt32(styles);
        for (std::int32_t i = 0; i < styles; ++i) {
            QPair<QString, QString> style;
            reader.readText(style.first).readText(style.second);
            family.styles.append(style);
        }
        fonts.append(family);
    });
}

InfoReplyStatus parseActionSetsReply(const QByteArray& reply, QList<PhotoshopActionSet>& out)
{
    return parseRecords(reply, out, [](CommandMessageReader& reader, QList<PhotoshopActionSet>& sets) {
        PhotoshopActionSet set;
        std::int32_t actions = 0;
        reader.readText(set.name).readInt32(actions);
        for (std::int32_t i = 0; i < actions; ++i) {
            QString action;
            reader.readText(action);
            set.actions.append(action);
        }
        sets.append(set);
    });
}

InfoReplyStatus parseNamesReply(const QByteArray& reply, QStringList& out)
{
    return parseRecords(reply, out, [](CommandMessageReader& reader, QStringList& names) {
        QString name;
        reader.readText(name);
        names.append(name);
    });
}

// Each style becomes an array of two texts inside the styles array, such as ["Bold", "Name-Bold"].
// fontsFromJson() expects this shape, so the two must change together.
QJsonValue fontsToJson(const QList<PhotoshopFontFamily>& fonts)
{
    QJsonArray array;
    for (const PhotoshopFontFamily& family : fonts) {
        QJsonArray styles;
        for (const auto& style : family.styles)
            styles.append(QJsonArray{style.first, style.second});
        array.append(QJsonObject{{kNameMember, family.name}, {kStylesMember, styles}});
    }
    return array;
}

QJsonValue actionSetsToJson(const QList<PhotoshopActionSet>& sets)
{
    QJsonArray array;
    for (const PhotoshopActionSet& set : sets)
        array.append(QJsonObject{{kNameMember, set.name}, {kActionsMember, QJsonArray::fromStringList(set.actions)}});
    return array;
}

QJsonValue namesToJson(const QStringList& names)
{
    return QJsonArray::fromStringList(names);
}

// Qt's toArray() and toObject() give empty results for an undefined value or one of another type,
// so a missing entry ends as an empty list and a stray element fails the name check, without an
// error path.
QList<PhotoshopFontFamily> fontsFromJson(const QJsonValue& value)
{
    QList<PhotoshopFontFamily> fonts;
    for (const QJsonValue& element : value.toArray()) {
        const QJsonObject object = element.toObject();
        if (!object.value(kNameMember).isString())
            continue;
        PhotoshopFontFamily family{object.value(kNameMember).toString(), {}};
        for (const QJsonValue& style : object.value(kStylesMember).toArray()) {
            const QJsonArray pair = style.toArray();
            // A style needs two texts, and further elements are ignored. A family whose styles are
            // all passed over is still kept, with an empty style list.
            if (pair.size() >= 2 && pair.at(0).isString() && pair.at(1).isString())
                family.styles.append({pair.at(0).toString(), pair.at(1).toString()});
        }
        fonts.append(family);
    }
    return fonts;
}

QList<PhotoshopActionSet> actionSetsFromJson(const QJsonValue& value)
{
    QList<PhotoshopActionSet> sets;
    for (const QJsonValue& element : value.toArray()) {
        const QJsonObject object = element.toObject();
        if (!object.value(kNameMember).isString())
            continue;
        PhotoshopActionSet set{object.value(kNameMember).toString(), {}};
        for (const QJsonValue& action : object.value(kActionsMember).toArray())
            if (action.isString())
                set.actions.append(action.toString());
        sets.append(set);
    }
    return sets;
}

QStringList namesFromJson(const QJsonValue& value)
{
    QStringList names;
    for (const QJsonValue& element : value.toArray())
        if (element.isString())
            names.append(element.toString());
    return names;
}

QString cachedPhotoshopInfoPath()
{
    // The static keeps the first outcome, a failure included: if the folder cannot be made on the
    // first call, the path stays empty, and nothing is read from or written to the cache under it
    // until the editor restarts.
    static const QString path = [] {
        const QString folder = QString::fromStdString(LinkKeys::defaultFolder());
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return QString();
        return QDir(folder).filePath(kCacheFileName);
    }();
    return path;
}

bool readCachedPhotoshopInfo(const QString& path, const QString& key,
                             const std::function<bool(const QJsonValue&)>& reader)
{
    if (path.isEmpty())
        return false;
    bool readable = false;
    const QJsonObject document = readCacheDocument(path, readable);
    if (!readable)
        return false;
    // Starts as undefined so that the reader is called even when a step is missing. The {} stored
    // for an empty list has no value member either, so it also arrives as undefined, and the
    // fromJson functions make an empty list of it.
    QJsonValue value = QJsonValue::Undefined;
    const QJsonValue cache = document.value(kCacheMember);
    if (cache.isObject()) {
        const QJsonValue entry = cache.toObject().value(key);
        if (entry.isObject())
            value = entry.toObject().value(kValueMember);
    }
    return reader(value);
}

bool writeCachedPhotoshopInfo(const QString& path, const QString& key, const std::function<bool(QJsonValue&)>& writer)
{
    if (path.isEmpty())
        return false;
    QJsonObject document;
    if (QFile::exists(path)) {
        bool readable = false;
        document = readCacheDocument(path, readable);
        if (!readable) {
            qWarning() << "Existing cache file is corrupted or not JSON object, overwriting:" << path;
            document = {};
        }
    }
    // A cache member that is missing or not an object becomes an empty one. Storing fonts gives
    // {"cache": {"fonts": {"value": [...], "date": "..."}}}.
    QJsonObject cache = document.value(kCacheMember).toObject();
    QJsonValue value;
    if (writer(value))
        cache.insert(key, QJsonObject{{kValueMember, value},
                                      {kDateMember, QDateTime::currentDateTime().toString(Qt::ISODate)}});
    else
        cache.insert(key, QJsonObject());
    // cache is a copy, as Qt's JSON classes are values, so without putting it back the change
    // would be lost.
    document.insert(kCacheMember, cache);

    // Written beside the file and renamed over it, so a crash or a full disk
    // never leaves half a cache in place of the last good one.
    QString reason;
    if (!saveFile(path, jsonFileText(QJsonDocument(document), QJsonDocument::Indented), &reason)) {
        savefailurenotice::failed(
            path, QCoreApplication::translate("PhotoshopInfo",
                                              "Photoshop's lists (fonts, action sets, contours, patterns) could not be kept "
                                              "in %1 (%2). The file keeps the lists it held before; while Photoshop "
                                              "is closed, the editor offers those.")
                      .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    savefailurenotice::saved(path);
    return true;
}

std::optional<QByteArray> requestPhotoshopInfo(LinkSession& session, PhotoshopInfoKind kind)
{
    if (!reportLinkRefusal(session))
        return std::nullopt;
    try {
        // A new socket for each request: a REQ socket must receive its reply before it may send
        // again, so one that timed out could not carry the next request.
        zmq::socket_t socket = session.makeClientSocket(zmq::socket_type::req);
        // A request nobody took is dropped when the socket closes, so shut-down
        // never waits for an absent plug-in.
        socket.set(zmq::sockopt::linger, 0);
        socket.set(zmq::sockopt::rcvtimeo, session.timeout(kReplyTimeoutMilliseconds));
        linkwaits::connect(socket, session.endpoint(kInformationPort));
        // The code travels as four bytes, lowest first, whatever the machine's byte order: Fonts,
        // which is 1, is sent as 01 00 00 00.
        const std::int32_t code = qToLittleEndian(static_cast<std::int32_t>(kind));
        (void)linkwaits::send(socket, zmq::buffer(&code, sizeof code));
        zmq::message_t reply;
        if (!linkwaits::receive(socket, reply) || reply.size() == 0)
            return std::nullopt;
        return QByteArray(static_cast<const char*>(reply.data()), static_cast<qsizetype>(reply.size()));
    } catch (const zmq::error_t& error) {
        // The GUI thread asks: a failing socket falls back to the cache
        // instead of ending the editor.
        if (error.num() != ETERM)
            LinkDiagnostics::zmqError(error);
    } catch (const std::exception& error) {
        LinkDiagnostics::line(error.what());
    }
    // Both handlers end up here; ETERM, a terminated context, does so without a diagnostic line.
    return std::nullopt;
}

// The session is kept by reference, so it must outlive the client.
PhotoshopInfoClient::PhotoshopInfoClient(LinkSession& session, QString cachePath)
    : m_session(session)
    , m_cachePath(std::move(cachePath))
{}

template<typename List>
PhotoshopInfoClient::Source PhotoshopInfoClient::fetch(PhotoshopInfoKind kind, List& out,
                                                       InfoReplyStatus (*parse)(const QByteArray&, List&),
                                                       QJsonValue (*toJson)(const List&),
                                                       List (*fromJson)(const QJsonValue&))
{
    const QString key = photoshopInfoKey(kind);
    if (const std::optional<QByteArray> reply = requestPhotoshopInfo(m_session, kind)) {
        List list;
        switch (parse(*reply, list)) {
        case InfoReplyStatus::Parsed:
            out = list;
            // The write's result is not looked at: the caller gets the plug-in's list and Plugin
            // even if the file could not be written. For an empty list the writer returns false,
            // which replaces the stored copy with {}, so entries Photoshop no longer has do not
            // come back from the cache.
            writeCachedPhotoshopInfo(m_cachePath, key, [&list, toJson](QJsonValue& value) {
                if (list.isEmpty())
                    return false;
                value = toJson(list);
                return true;
            });
            return Source::Plugin;
        // A refusal is an answer, so the cache is not consulted and out stays as it was. No reply
        // and CutShort go on to the cached copy below.
        case InfoReplyStatus::Refused:
            return Source::Nothing;
        case InfoReplyStatus::CutShort:
            // What a damaged reply holds is neither kept nor stored over the
            // last good copy.
            qWarning() << "Photoshop's list" << key << "arrived cut short; the cached copy is used.";
            break;
        }
    }
    List cached;
    const bool filled = readCachedPhotoshopInfo(m_cachePath, key, [&cached, fromJson](const QJsonValue& value) {
        cached = fromJson(value);
        return !cached.isEmpty();
    });
    if (!filled)
        return Source::Nothing;
    out = cached;
    return Source::Cache;
}

PhotoshopInfoClient::Source PhotoshopInfoClient::fetchFonts(QList<PhotoshopFontFamily>& out)
{
    return fetch(PhotoshopInfoKind::Fonts, out, &parseFontsReply, &fontsToJson, &fontsFromJson);
}

PhotoshopInfoClient::Source PhotoshopInfoClient::fetchActionSets(QList<PhotoshopActionSet>& out)
{
    return fetch(PhotoshopInfoKind::ActionSets, out, &parseActionSetsReply, &actionSetsToJson, &actionSetsFromJson);
}

// kind picks both the request code and the cache member and is not checked here. Contours and
// patterns share the three functions because their replies have the same form.
PhotoshopInfoClient::Source PhotoshopInfoClient::fetchNames(PhotoshopInfoKind kind, QStringList& out)
{
    return fetch(kind, out, &parseNamesReply, &namesToJson, &namesFromJson);
}

const QStringList& GetContoursList()
{
    return presetList(PhotoshopInfoKind::Contours, &PresetLists::contours);
}

const QStringList& GetPatternsList()
{
    return presetList(PhotoshopInfoKind::Patterns, &PresetLists::patterns);
}

void clearPresetLists()
{
    PresetLists& lists = presetLists();
    QMutexLocker lock(&lists.mutex);
    lists.contours.clear();
    lists.patterns.clear();
}

// Does not empty the lists: names fetched through the former client stay until clearPresetLists().
// After a null client, photoshopInfoClient() makes a default one on its next call.
void setPhotoshopInfoClient(std::shared_ptr<PhotoshopInfoClient> client)
{
    PresetLists& lists = presetLists();
    QMutexLocker lock(&lists.mutex);
    lists.client = std::move(client);
}

std::shared_ptr<PhotoshopInfoClient> photoshopInfoClient()
{
    PresetLists& lists = presetLists();
    QMutexLocker lock(&lists.mutex);
    if (!lists.client)
        lists.client = std::make_shared<PhotoshopInfoClient>();
    return lists.client;
}
