#pragma once
// Photoshop's lists that only the plug-in knows (fonts, action sets, contour
// and pattern presets), asked for on port 5557, and their copy in
// "CachedPhotoshopInfo.json": every answer is stored there, and when the
// plug-in does not answer the lists come from the file, so the editor still
// offers the choices last seen.
//
// An information request is one int32 code; the reply is int32 status 0,
// int32 record count and the records (any other status is a refusal and
// nothing follows). A reply is taken whole or not at all: one cut short
// inside a record changes neither the lists nor the cache.
#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "link/core/EditorLinkContext.h"

enum class PhotoshopInfoKind : std::int32_t
{
    Fonts = 1,
    ActionSets = 2,
    Contours = 3,
    Patterns = 4,
};

// The list's member of the cache file: "fonts", "actions", "contours",
// "patterns".
QString photoshopInfoKey(PhotoshopInfoKind kind);

struct PhotoshopFontFamily
{
    QString name;
    // (style name, PostScript name) in Photoshop's order.
    QList<QPair<QString, QString>> styles;

    bool operator==(const PhotoshopFontFamily& other) const
    {
        return name == other.name && styles == other.styles;
    }
};

struct PhotoshopActionSet
{
    QString name;
    QStringList actions;

    bool operator==(const PhotoshopActionSet& other) const
    {
        return name == other.name && actions == other.actions;
    }
};

// How a reply read.
enum class InfoReplyStatus
{
    Parsed,   // status 0 and every record read
    Refused,  // the status is not 0, or the header cannot be read
    CutShort, // status 0, but a record ends early
};

InfoReplyStatus parseFontsReply(const QByteArray& reply, QList<PhotoshopFontFamily>& out);
InfoReplyStatus parseActionSetsReply(const QByteArray& reply, QList<PhotoshopActionSet>& out);
// Contours and patterns: one text per record.
InfoReplyStatus parseNamesReply(const QByteArray& reply, QStringList& out);

// The lists' JSON forms in the cache ("value") and back. A list read back
// takes what is well formed and passes over the rest.
QJsonValue fontsToJson(const QList<PhotoshopFontFamily>& fonts);
QJsonValue actionSetsToJson(const QList<PhotoshopActionSet>& sets);
QJsonValue namesToJson(const QStringList& names);
QList<PhotoshopFontFamily> fontsFromJson(const QJsonValue& value);
QList<PhotoshopActionSet> actionSetsFromJson(const QJsonValue& value);
QStringList namesFromJson(const QJsonValue& value);

// The cache file's path: the editor's data folder (the one its link keys and
// log live in) followed by "CachedPhotoshopInfo.json"; the folder is made when
// missing. Computed once; the empty text when there is no such folder.
QString cachedPhotoshopInfoPath();

// Reads one list's stored value: the reader gets the value under "cache",
// the key, "value" (undefined when a step is missing) and answers whether it
// filled anything. False, without calling the reader, when the file cannot be
// opened or is not a JSON object.
bool readCachedPhotoshopInfo(const QString& path, const QString& key,
                             const std::function<bool(const QJsonValue&)>& reader);
// Stores one list: the writer fills the value and answers whether there was
// anything to store; the key's member becomes {"value", "date"} or {} for an
// empty list. Other members of the file are kept; a file that is not a JSON
// object is replaced with a warning. The file is replaced atomically, so a
// failed write leaves the previous one. False when it could not be written.
bool writeCachedPhotoshopInfo(const QString& path, const QString& key,
                              const std::function<bool(QJsonValue&)>& writer);

// One information request on port 5557 with a receive time-out of 2000 ms
// (scaled by the session). Nothing when no reply came, it was empty, or the
// exchange failed; ZeroMQ errors are written to the error stream, never
// thrown.
std::optional<QByteArray> requestPhotoshopInfo(LinkSession& session, PhotoshopInfoKind kind);

// Fetches lists from the plug-in with the cache behind it.
class PhotoshopInfoClient
{
public:
    enum class Source
    {
        Plugin,  // the plug-in answered; the cache was written
        Cache,   // no usable answer; the list is the cached copy
        Nothing, // a refusal, or no answer and no cached copy
    };

    explicit PhotoshopInfoClient(LinkSession& session = zmqContext(), QString cachePath = cachedPhotoshopInfoPath());

    Source fetchFonts(QList<PhotoshopFontFamily>& out);
    Source fetchActionSets(QList<PhotoshopActionSet>& out);
    // kind is Contours or Patterns.
    Source fetchNames(PhotoshopInfoKind kind, QStringList& out);

    const QString& cachePath() const { return m_cachePath; }

private:
    template<typename List>
    Source fetch(PhotoshopInfoKind kind, List& out, InfoReplyStatus (*parse)(const QByteArray&, List&),
                 QJsonValue (*toJson)(const List&), List (*fromJson)(const QJsonValue&));

    LinkSession& m_session;
    QString m_cachePath;
};

// The contour and pattern preset names, kept while the editor runs: asked for
// on the first use (from the plug-in, else the cache) while the list is
// empty. GUI thread.
const QStringList& GetContoursList();
const QStringList& GetPatternsList();
// Empties both lists (tests, and a client over another session).
void clearPresetLists();
// The client the lists above and the editor's list provider use; replaced by
// tests.
void setPhotoshopInfoClient(std::shared_ptr<PhotoshopInfoClient> client);
std::shared_ptr<PhotoshopInfoClient> photoshopInfoClient();
