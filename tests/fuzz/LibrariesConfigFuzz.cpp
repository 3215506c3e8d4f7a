// "libs.cfg": the accepted entries are those with a file name, in file order,
// and the list they make writes and reads back the same.
#include "files/library/LibrariesConfig.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/fuzz/FuzzTarget.h"

namespace librariesConfigFuzz {

namespace {

void read(const std::uint8_t* data, std::size_t size)
{
    writeFuzzFile(QStringLiteral("libs.cfg"), data, size);
    setLibrariesModified(true);
    LibraryConfigEntries entries;
    const bool found = readLibrariesConfig(fuzzFolder(), entries);
    fuzzCheck(found == !entries.isEmpty(), "the answer and the entries disagree");
    if (!found)
        return;
    const QByteArray written = librariesConfigDocument(entries);
    writeFuzzFile(QStringLiteral("libs.cfg"), reinterpret_cast<const std::uint8_t*>(written.constData()),
                  static_cast<std::size_t>(written.size()));
    setLibrariesModified(true);
    LibraryConfigEntries again;
    fuzzCheck(readLibrariesConfig(fuzzFolder(), again) && again == entries, "written entries do not read back");
}

std::vector<std::string> configurations()
{
    return {librariesConfigDocument({{QStringLiteral("a.bnl"), QStringLiteral("A")},
                                     {QStringLiteral("ünï.bnl"), QStringLiteral("")}})
                .toStdString()};
}

} // namespace

BW_FUZZ_TARGET("libraries_config", read, configurations);

} // namespace librariesConfigFuzz
