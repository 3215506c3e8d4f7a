// The editor's reader of the old ".bwc" actions.
#include "files/actions/BinaryNodesFile.h"
#include "tests/fuzz/EditorActionFileFuzz.h"
#include "tests/fuzz/FuzzTarget.h"

namespace editorBwcFuzz {

namespace {

void read(const std::uint8_t* data, std::size_t size)
{
    BinaryNodesFile file;
    fuzzEditorActionFile(file, data, size);
}

std::vector<std::string> fixtures()
{
    return {editorFileSeed(QStringLiteral("actions/minimal_action.bwc.hex"), '\0')};
}

} // namespace

BW_FUZZ_TARGET("editor_bwc", read, fixtures);

} // namespace editorBwcFuzz
