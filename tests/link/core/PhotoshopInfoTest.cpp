// Photoshop's lists over port 5557 against a fake plug-in: replies read whole
// or not at all, the cache file's exact form, the fall-back to the cache when
// the plug-in is silent, and a damaged cache replaced, never a crash.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "link/core/PhotoshopInfo.h"
#include "link/curve/LinkPorts.h"
#include "tests/link/peer/FakePluginPeer.h"
#include "tests/link/support/LinkTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RefusedSaves.h"

using linktest::FakeReplyServer;
using linktest::PeerRequest;

namespace {

// Reply bytes: the records follow status 0 and the count, built as the
// plug-in builds them.
QByteArray fontsReply()
{
    // Layout: status, family count, then for each family its name, its style count and the pairs
    // of style and font name. "Mono" has no styles, which is valid and must survive the parsing.
    return PeerRequest(0).int32(2).text("Arial").int32(2).text("Regular").text("ArialMT").text("Bold").text(
        "Arial-BoldMT").text("Mono").int32(0);
}

QByteArray setsReply()
{
    // Here the inner list holds single texts, not pairs: set name, action count, actions.
    return PeerRequest(0).int32(1).text("Default Actions").int32(2).text("Vignette").text("Frame");
}

// The flat form shared by contours and patterns. An empty list gives status 0 and count 0, eight
// bytes.
QByteArray namesReply(const QStringList& names)
{
    PeerRequest reply(0);
    reply.int32(static_cast<std::int32_t>(names.size()));
    for (const QString& name : names)
        reply.text(name);
    return reply;
}

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    // A failed open is recorded and the function goes on to return an empty object, as does text
    // that is not a JSON object.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Truncating matters where one test writes the same path several times: no tail of a longer
// earlier text may remain.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

TEST(PhotoshopInfoReplies, RecordsAreReadWholeOrNotAtAll)
{
    QList<PhotoshopFontFamily> fonts;
    ASSERT_EQ(parseFontsReply(fontsReply(), fonts), InfoReplyStatus::Parsed);
    EXPECT_EQ(fonts, (QList<PhotoshopFontFamily>{{"Arial", {{"Regular", "ArialMT"}, {"Bold", "Arial-BoldMT"}}},
                                                 {"Mono", {}}}));
    QList<PhotoshopActionSet> sets;
    ASSERT_EQ(parseActionSetsReply(setsReply(), sets), InfoReplyStatus::Parsed);
    EXPECT_EQ(sets, (QList<PhotoshopActionSet>{{"Default Actions", {"Vignette", "Frame"}}}));

    // A reply cut inside a record leaves the list as it was.
    struct Case
    {
        const char* name;
        QByteArray reply;
        InfoReplyStatus status;
    };
    const QByteArray fullFonts = fontsReply();
    // A reply without both status 0 and a count is Refused; once the count is there, records that
    // run out make it CutShort. Dropping 20 bytes from the fonts reply removes the "Mono" record,
    // 16 bytes (4 for the count, 8 for the name, 4 for the style count), and the last two letters
    // of "Arial-BoldMT", so the cut falls inside a style. The huge count has one record behind it
    // and must end as a short reply.
    const std::vector<Case> cases = {
        {"status -1", PeerRequest(-1), InfoReplyStatus::Refused},
        {"status 0 without a count", PeerRequest(0), InfoReplyStatus::Refused},
        {"nothing at all", QByteArray(), InfoReplyStatus::Refused},
        {"cut inside a style", fullFonts.left(fullFonts.size() - 20), InfoReplyStatus::CutShort},
        {"count beyond the records", PeerRequest(0).int32(1000000).text("Only"), InfoReplyStatus::CutShort},
        {"negative text count", PeerRequest(0).int32(1).int32(-5), InfoReplyStatus::CutShort},
        {"count 0", PeerRequest(0).int32(0), InfoReplyStatus::Parsed},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the two outcomes can be told apart: a parsed reply with count
        // 0 empties the list, while a refused or short one must not touch it.
        QList<PhotoshopFontFamily> kept = {{"Kept", {}}};
        EXPECT_EQ(parseFontsReply(c.reply, kept), c.status) << c.name;
        if (c.status == InfoReplyStatus::Parsed) {
            EXPECT_TRUE(kept.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(kept, (QList<PhotoshopFontFamily>{{"Kept", {}}})) << c.name;
        }
    }
    QStringList names = {"Kept"};
    // Two names are announced and one follows. "Linear" was readable but must not show up in the
    // result.
    EXPECT_EQ(parseNamesReply(PeerRequest(0).int32(2).text("Linear"), names), InfoReplyStatus::CutShort);
    EXPECT_EQ(names, QStringList{"Kept"});
}

// Sets up both ends of the link on one free port offset with the same keys, and a cache file in a
// temporary folder. Each call of client() or silentClient() makes a new client, so what a later
// client knows of an earlier answer comes from the cache file.
class PhotoshopInfoTest : public testing::Test
{
protected:
    QString cachePath() const { return m_dir.filePath("CachedPhotoshopInfo.json"); }
    // Exchanges that are answered wait the whole 2 s, so a loaded machine
    // never turns an answer into silence.
    PhotoshopInfoClient client() { return PhotoshopInfoClient(*editorSession, cachePath()); }
    // Where silence is the point: time-outs at a tenth, 200 ms, not 2 s.
    PhotoshopInfoClient silentClient() { return PhotoshopInfoClient(*shortSession, cachePath()); }

    QTemporaryDir m_dir;
    // Declared before the sessions on purpose: members are initialised in this order, and the
    // sessions below are built from `offset` and `keys`.
    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editorSession = linktest::makeSession(LinkSide::Editor, keys, offset);
    std::unique_ptr<LinkSession> shortSession = linktest::makeSession(LinkSide::Editor, keys, offset, 10);
    std::unique_ptr<LinkSession> pluginSession = linktest::makeSession(LinkSide::Plugin, keys, offset);
};

TEST_F(PhotoshopInfoTest, EveryAnswerIsStoredInTheCacheInItsExactForm)
{
    FakeReplyServer plugin(*pluginSession, kInformationPort, [](const QByteArray& request) -> std::optional<QByteArray> {
        // The code is a little-endian int32, so its first byte is enough to tell these small codes
        // apart. The default branch serves patterns, code 4, with an empty list.
        switch (request.at(0)) {
        case 1:
            return fontsReply();
        case 2:
            return setsReply();
        case 3:
            return namesReply({"Linear", "Cone"});
        default:
            return namesReply({});
        }
    });
    PhotoshopInfoClient c = client();
    QList<PhotoshopFontFamily> fonts;
    QList<PhotoshopActionSet> sets;
    // Old content shows that an answer replaces the list: the contours become the two names sent,
    // and the empty pattern list removes "old".
    QStringList contours = {"old"}, patterns = {"old"};
    EXPECT_EQ(c.fetchFonts(fonts), PhotoshopInfoClient::Source::Plugin);
    EXPECT_EQ(c.fetchActionSets(sets), PhotoshopInfoClient::Source::Plugin);
    EXPECT_EQ(c.fetchNames(PhotoshopInfoKind::Contours, contours), PhotoshopInfoClient::Source::Plugin);
    EXPECT_EQ(c.fetchNames(PhotoshopInfoKind::Patterns, patterns), PhotoshopInfoClient::Source::Plugin);
    EXPECT_EQ(contours, (QStringList{"Linear", "Cone"}));
    EXPECT_TRUE(patterns.isEmpty());

    // Each request was the one int32 code.
    const std::vector<QByteArray> requests = plugin.requests();
    // Asserted first because the loop below indexes four requests.
    ASSERT_EQ(requests.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(requests[i], QByteArray(PeerRequest(i + 1)));

    QJsonObject cache = readJson(cachePath()).value("cache").toObject();
    // QJsonObject returns its keys sorted, so this order says nothing about the order of the
    // requests.
    EXPECT_EQ(cache.keys(), (QStringList{"actions", "contours", "fonts", "patterns"}));
    // The date changes from run to run, so it is checked for being valid and then stripped, which
    // lets the rest be compared as a whole. Patterns are left out of the loop: an empty answer is
    // stored as an empty object, with neither value nor date.
    for (const QString& key : {QStringLiteral("actions"), QStringLiteral("contours"), QStringLiteral("fonts")}) {
        const QJsonObject entry = cache.value(key).toObject();
        EXPECT_EQ(entry.keys(), (QStringList{"date", "value"})) << key.toStdString();
        EXPECT_TRUE(QDateTime::fromString(entry.value("date").toString(), Qt::ISODate).isValid());
        cache.insert(key, QJsonObject{{"value", entry.value("value")}});
    }
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "fonts": {"value": [{"name": "Arial", "styles": [["Regular", "ArialMT"], ["Bold", "Arial-BoldMT"]]},
                            {"name": "Mono", "styles": []}]},
        "actions": {"value": [{"name": "Default Actions", "actions": ["Vignette", "Frame"]}]},
        "contours": {"value": ["Linear", "Cone"]},
        "patterns": {}})")
                                     .object();
    EXPECT_EQ(cache, expected) << QJsonDocument(cache).toJson().toStdString();
    // Indented, as a person may read it.
    QFile file(cachePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A line break, four spaces and a quote appear in indented JSON; the compact form has no line
    // breaks.
    EXPECT_TRUE(file.readAll().contains("\n    \""));
}

TEST_F(PhotoshopInfoTest, ASilentPluginGivesTheCachedListsAndAnEmptyStoredListGivesNothing)
{
    {
        // The inner block ends this server before the silent one below takes the same port. Until
        // then it fills the cache with one set of actions and an empty pattern list.
        FakeReplyServer plugin(*pluginSession, kInformationPort, [](const QByteArray& request) {
            return request.at(0) == 2 ? std::optional<QByteArray>(setsReply())
                                      : std::optional<QByteArray>(namesReply({}));
        });
        QList<PhotoshopActionSet> sets;
        QStringList patterns;
        ASSERT_EQ(client().fetchActionSets(sets), PhotoshopInfoClient::Source::Plugin);
        ASSERT_EQ(client().fetchNames(PhotoshopInfoKind::Patterns, patterns), PhotoshopInfoClient::Source::Plugin);
    }
    // The plug-in takes the requests but never answers.
    FakeReplyServer silent(*pluginSession, kInformationPort, [](const QByteArray&) { return std::nullopt; });
    QList<PhotoshopActionSet> sets;
    EXPECT_EQ(silentClient().fetchActionSets(sets), PhotoshopInfoClient::Source::Cache);
    EXPECT_EQ(sets, (QList<PhotoshopActionSet>{{"Default Actions", {"Vignette", "Frame"}}}));
    // The empty pattern list was stored without a value, so the cache has nothing to offer: the
    // source is Nothing and the caller's list stays as it was. The fonts were not fetched before,
    // and end the same way.
    QStringList patterns = {"untouched"};
    EXPECT_EQ(silentClient().fetchNames(PhotoshopInfoKind::Patterns, patterns), PhotoshopInfoClient::Source::Nothing);
    EXPECT_EQ(patterns, QStringList{"untouched"});
    QList<PhotoshopFontFamily> fonts;
    EXPECT_EQ(silentClient().fetchFonts(fonts), PhotoshopInfoClient::Source::Nothing);
    EXPECT_TRUE(fonts.isEmpty());
}

TEST_F(PhotoshopInfoTest, ARefusalOrACutShortReplyLeavesTheCacheAsItWas)
{
    // Written on one line, unlike the indented form the client saves. If the client rewrote the
    // file, even with equal content, the byte comparison at the end of the loop would notice.
    const QByteArray stored = R"({"cache": {"contours": {"value": ["Kept"], "date": "2026-01-01T10:00:00"}}})";
    writeText(cachePath(), stored);
    // The first reply is a bare status of -1, four bytes, and the size check below picks it out by
    // that. The second announces three names and brings one.
    for (const QByteArray& reply : {QByteArray(PeerRequest(-1)), QByteArray(PeerRequest(0).int32(3).text("A"))}) {
        // Created inside the loop, so each round's server is gone before the next one needs the
        // port.
        FakeReplyServer plugin(*pluginSession, kInformationPort,
                               [reply](const QByteArray&) { return std::optional<QByteArray>(reply); });
        QStringList contours;
        const PhotoshopInfoClient::Source source = client().fetchNames(PhotoshopInfoKind::Contours, contours);
        // A refusal gives nothing; a damaged reply falls back to the copy.
        if (reply.size() == 4) {
            EXPECT_EQ(source, PhotoshopInfoClient::Source::Nothing);
            EXPECT_TRUE(contours.isEmpty());
        } else {
            EXPECT_EQ(source, PhotoshopInfoClient::Source::Cache);
            EXPECT_EQ(contours, QStringList{"Kept"});
        }
        QFile file(cachePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), stored);
    }
}

TEST_F(PhotoshopInfoTest, ADamagedCacheIsIgnoredAndReplacedKeepingOtherMembers)
{
    FakeReplyServer silent(*pluginSession, kInformationPort, [](const QByteArray&) { return std::nullopt; });
    // The damage goes one level deeper each time: no JSON, an array at the top, a "cache" that is
    // no object, and wrong types inside the font list. In the last, 7 and the family with a number
    // for a name are dropped. "Ok" stays, but its styles do not: ["A"] is no pair and 4 is no
    // array, so the family comes back with an empty list.
    for (const QByteArray& damaged :
         {QByteArray("not json at all {"), QByteArray("[1, 2]"), QByteArray(R"({"cache": 5})"),
          QByteArray(R"({"cache": {"fonts": {"value": [7, {"name": 3}, {"name": "Ok", "styles": [["A"], 4]}]}}})")}) {
        writeText(cachePath(), damaged);
        QList<PhotoshopFontFamily> fonts;
        const PhotoshopInfoClient::Source source = silentClient().fetchFonts(fonts);
        // Only the well-formed family of the last file is taken.
        if (damaged.contains("Ok")) {
            EXPECT_EQ(fonts, (QList<PhotoshopFontFamily>{{"Ok", {}}}));
        } else {
            EXPECT_EQ(source, PhotoshopInfoClient::Source::Nothing) << damaged.constData();
        }
    }
    writeText(cachePath(), "garbage");
    // The callback fills in the value and returns true to have it stored. The unreadable text in
    // the file does not stop the save; it is replaced by a new document.
    ASSERT_TRUE(writeCachedPhotoshopInfo(cachePath(), "patterns", [](QJsonValue& value) {
        value = QJsonArray{"Dots"};
        return true;
    }));
    // Returning false stores the entry as an empty object, the same form as an empty answer. The
    // checks below show that this second save kept the patterns from the first.
    ASSERT_TRUE(writeCachedPhotoshopInfo(cachePath(), "contours", [](QJsonValue&) { return false; }));
    const QJsonObject document = readJson(cachePath());
    EXPECT_EQ(document.value("cache").toObject().value("patterns").toObject().value("value"), QJsonArray{"Dots"});
    EXPECT_EQ(document.value("cache").toObject().value("contours"), QJsonObject());

    // A folder that cannot be written: false, and the file is not half made.
    EXPECT_FALSE(writeCachedPhotoshopInfo(m_dir.filePath("missing/CachedPhotoshopInfo.json"), "fonts",
                                          [](QJsonValue& value) {
                                              value = QJsonArray{};
                                              return true;
                                          }));
}

namespace {

// A global because a Qt message handler is a plain function pointer and cannot capture a list of
// the test's own.
QStringList g_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

// Each parameter pairs a file size limit with the least size the new cache must have, so the save
// is refused at different sizes.
class PhotoshopInfoRefusedSave : public testing::TestWithParam<RefusedSave>
{};

TEST_P(PhotoshopInfoRefusedSave, KeepsTheOldCacheAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CachedPhotoshopInfo.json");
    // Saved before any limit applies, so that there is an old cache to keep.
    ASSERT_TRUE(writeCachedPhotoshopInfo(path, "patterns", [](QJsonValue& value) {
        value = QJsonArray{"Dots"};
        return true;
    }));
    const QByteArray old = fileBytes(path);
    QJsonArray fonts;
    // Grows the list until its JSON alone reaches the wanted size; the saved file also holds the
    // rest of the document. Adding a hundred names between measurements avoids serialising the
    // list again for each one.
    while (QJsonDocument(fonts).toJson().size() < GetParam().minimumBytes)
        for (int i = 0; i < 100; ++i)
            fonts.append(QStringLiteral("Font family %1").arg(fonts.size()));
    g_warnings.clear();
    // Installed just around the save, after clearing the list, so other warnings are not counted.
    // The old handler is put back before the first check, as a failing ASSERT would otherwise
    // leave this one in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const bool written = underFileSizeLimit(GetParam().limit, [&] {
        return writeCachedPhotoshopInfo(path, "fonts", [&](QJsonValue& value) {
            value = fonts;
            return true;
        });
    });
    qInstallMessageHandler(previous);
    EXPECT_FALSE(written);
    // Byte for byte the old file, and the folder holds nothing else: a refused save leaves neither
    // a shortened cache nor a temporary file.
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"CachedPhotoshopInfo.json"});
    // One warning for one refused save, and it must carry the system's reason, not merely say that
    // saving failed.
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings[0].contains(QString::fromStdString(FileSizeLimit::reason()))) << g_warnings[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhotoshopInfoRefusedSave, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

TEST_F(PhotoshopInfoTest, APeerWithoutTheKeysGetsNoRequestAndTheCacheIsUsed)
{
    // The stranger listens on the very port the client asks, so the keys alone decide. If they
    // were ignored, "Evil" would come back as the answer.
    auto stranger = linktest::makeStrangerSession(LinkSide::Plugin, offset);
    FakeReplyServer plugin(*stranger, kInformationPort,
                           [](const QByteArray&) { return std::optional<QByteArray>(namesReply({"Evil"})); });
    // The entry has no date, and it is still used: reading needs the value alone.
    writeText(cachePath(), R"({"cache": {"patterns": {"value": ["Dots"]}}})");
    QStringList patterns;
    EXPECT_EQ(silentClient().fetchNames(PhotoshopInfoKind::Patterns, patterns), PhotoshopInfoClient::Source::Cache);
    EXPECT_EQ(patterns, QStringList{"Dots"});
    // The client's request did not reach the stranger either, so a peer with the wrong keys does
    // not learn what was asked.
    EXPECT_TRUE(plugin.requests().empty());
}
