// "favorites.config": whatever the file holds, the reader gives the array's
// strings only, and what is written from them reads back to the same list.
#include <QFile>

#include "editor/docks/FavoritesFile.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/fuzz/FuzzTarget.h"

namespace favoritesConfigFuzz {

namespace {

void load(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList parsed = favoritesfile::parse(bytes);
    const QString path = writeFuzzFile(QStringLiteral("favorites.config"), data, size);
    // The file is read as text (line ends taken as '\n'), so it may hold
    // what its raw bytes do not; each is checked on its own.
    const QStringList fromFile = favoritesfile::read(path);
    fuzzCheck(favoritesfile::parse(favoritesfile::toJson(fromFile)) == fromFile, "the file's favourites do not read back");
    const QByteArray written = favoritesfile::toJson(parsed);
    fuzzCheck(favoritesfile::parse(written) == parsed, "written favourites do not read back");
    fuzzCheck(written.indexOf('\n') < 0, "the written array is not compact");
    const QString again = path + QStringLiteral(".again");
    fuzzCheck(favoritesfile::write(again, parsed), "favourites could not be written");
    fuzzCheck(favoritesfile::read(again) == parsed, "a written file does not read back");
    QFile::remove(again);
}

std::vector<std::string> files()
{
    return {R"(["Branch","ForLoop","Branch"])", R"([1, "x", null, {"y": "z"}, ["w"], "\u00fc\ud83d\ude00"])", "[]",
            R"({"not": "an array"})"};
}

} // namespace

BW_FUZZ_TARGET("favorites_config", load, files);

} // namespace favoritesConfigFuzz
