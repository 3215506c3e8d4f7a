#include "tests/fuzz/EditorActionFileFuzz.h"

#include "files/actions/BaseActionFile.h"
#include "files/actions/JsonNodesFile.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"
#include "tests/fuzz/FuzzTarget.h"

void fuzzEditorActionFile(BaseNodesFile& file, const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    filefixtures::ensureTestNodeTypes();
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const bool loaded = data[0] % 2 == 0 ? file.load(bytes, true, false, true, true, {})
                                         : file.loadAlgorithm(bytes, {}, false, true, true, {});
    fuzzCheck(loaded || !file.errorString().isEmpty(), "a refused action file gives no reason");
    auto* action = dynamic_cast<BaseActionFile*>(&file);
    if (data[0] % 2 != 0 || !action)
        return;
    // The start-up look refuses only what the load refuses, in its words;
    // and what the load refuses before any node (in a JSON file, all it
    // refuses: its graph reader refuses nothing) the look finds too.
    const QString loadError = file.errorString();
    const bool looked = action->loadWithoutNodes(bytes);
    if (!looked)
        fuzzCheck(!loaded && file.errorString() == loadError, "the look refuses a file the load reads otherwise");
    if (dynamic_cast<JsonNodesFile*>(&file))
        fuzzCheck(looked == loaded, "the look passes a JSON file the load refuses");
    // Selector 2 (mod 4): renamed in place, the file loads exactly when it
    // loaded before.
    if (data[0] % 4 != 2)
        return;
    QByteArray renamed = bytes;
    action->name = QStringLiteral("A renamed action");
    if (!action->writeName(renamed))
        return;
    const bool loadedRenamed = file.load(renamed, true, false, true, true, {});
    fuzzCheck(loadedRenamed == loaded, "a rename in place changed whether the file loads");
}

std::string editorFileSeed(const QString& fixture, char prefix)
{
    const QByteArray bytes = filefixtures::hexFile(fixture);
    return std::string(1, prefix) + bytes.toStdString();
}
