// The editor's ".bwb" reader ("ALG0" graph blocks of every version), whole
// files and graphs alone.
#include "files/actions/BinaryNodesFileNew.h"
#include "tests/fuzz/EditorActionFileFuzz.h"
#include "tests/fuzz/FuzzTarget.h"

namespace editorBwbFuzz {

namespace {

void read(const std::uint8_t* data, std::size_t size)
{
    // A new reader for each input, so nothing one input loaded can affect the next.
    BinaryNodesFileNew file;
    fuzzEditorActionFile(file, data, size);
}

std::vector<std::string> fixtures()
{
    std::vector<std::string> seeds;
    // Prefix 0 is even, so these go through load as whole files.
    for (const char* name : {"actions/minimal_action.bwb.hex", "actions/custom_node_action.bwb.hex"})
        seeds.push_back(editorFileSeed(QString::fromLatin1(name), '\0'));
    // Bare graph blocks: the odd prefix 1 sends them to loadAlgorithm, after which the shared
    // function returns before its look and rename checks.
    for (const char* name : {"actions/library_v219.alg0.hex", "actions/sizes_v240.alg0.hex",
                             "actions/two_values.alg0.hex", "actions/unmarked_v100.alg0.hex",
                             "actions/waypoints_v251.alg0.hex"})
        seeds.push_back(editorFileSeed(QString::fromLatin1(name), '\1'));
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("editor_bwb", read, fixtures);

} // namespace editorBwbFuzz
