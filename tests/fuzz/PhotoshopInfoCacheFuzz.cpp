// "CachedPhotoshopInfo.json": whatever the file holds, each list reads what
// is well formed, and a list read once writes and reads back the same.
#include <QFile>

#include "link/core/PhotoshopInfo.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/fuzz/FuzzTarget.h"

namespace photoshopInfoCacheFuzz {

namespace {

// List appears in no parameter, so callers must name it; the converter types are deduced.
template<typename List, typename ToJson, typename FromJson>
void check(const QString& path, PhotoshopInfoKind kind, ToJson toJson, FromJson fromJson)
{
    List list;
    // The callback stores what it could convert and answers whether that gave any entries. If it
    // is not called, list stays empty and the comparison below runs on an empty list.
    readCachedPhotoshopInfo(path, photoshopInfoKey(kind), [&](const QJsonValue& value) {
        list = fromJson(value);
        return !list.isEmpty();
    });
    // The comparison starts from the list, not from the file's JSON, because fromJson may leave
    // out malformed entries. What it did accept must come through another round unchanged.
    fuzzCheck(fromJson(toJson(list)) == list, "a cached list does not read back the same");
}

// One file is read four times, once under each kind's key, so a single input can exercise all the
// lists. Contours and patterns share the same converters and differ only in the key.
void read(const std::uint8_t* data, std::size_t size)
{
    const QString path = writeFuzzFile(QStringLiteral("CachedPhotoshopInfo.json"), data, size);
    check<QList<PhotoshopFontFamily>>(path, PhotoshopInfoKind::Fonts, fontsToJson, fontsFromJson);
    check<QList<PhotoshopActionSet>>(path, PhotoshopInfoKind::ActionSets, actionSetsToJson, actionSetsFromJson);
    check<QStringList>(path, PhotoshopInfoKind::Contours, namesToJson, namesFromJson);
    check<QStringList>(path, PhotoshopInfoKind::Patterns, namesToJson, namesFromJson);
}

std::vector<std::string> caches()
{
    const QString path = fuzzFolder() + QStringLiteral("seed.json");
    // Removes what an earlier run left, so the seed holds only what the calls below write. The
    // name differs from the one read() uses, which keeps the seed apart from the inputs.
    QFile::remove(path);
    writeCachedPhotoshopInfo(path, photoshopInfoKey(PhotoshopInfoKind::Fonts), [](QJsonValue& value) {
        value = fontsToJson({{QStringLiteral("Arial"), {{QStringLiteral("Bold"), QStringLiteral("Arial-BoldMT")}}}});
        return true;
    });
    writeCachedPhotoshopInfo(path, photoshopInfoKey(PhotoshopInfoKind::ActionSets), [](QJsonValue& value) {
        value = actionSetsToJson({{QStringLiteral("Default"), {QStringLiteral("Vignette")}}});
        return true;
    });
    // No contours are written, so the unmutated seed also covers a kind whose key is absent.
    writeCachedPhotoshopInfo(path, photoshopInfoKey(PhotoshopInfoKind::Patterns), [](QJsonValue& value) {
        value = namesToJson({QStringLiteral("Bubbles"), QStringLiteral("Ünï")});
        return true;
    });
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return {file.readAll().toStdString()};
}

} // namespace

BW_FUZZ_TARGET("photoshop_info_cache", read, caches);

} // namespace photoshopInfoCacheFuzz
