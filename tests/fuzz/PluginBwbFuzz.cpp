// The plug-in's ".bwb" reader over the editor's own files and graph blocks.
#include "plugin/files/actions/BinaryNodesFile.h"
#include "tests/fuzz/EditorActionFileFuzz.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/PluginActionFileFuzz.h"

namespace pluginBwbFuzz {

namespace {

// The reader is made anew for each input, so nothing it keeps from one file can affect the next.
void read(const std::uint8_t* data, std::size_t size)
{
    plugin::BinaryNodesFile file;
    fuzzPluginActionFile(file, data, size);
}

// The marker has to suit the kind of file: '\0' is even and stands for a whole action read by
// loadAll, '\1' is odd and stands for a graph block read by loadAlgorithm.
std::vector<std::string> fixtures()
{
    std::vector<std::string> seeds;
    for (const char* name : {"actions/minimal_action.bwb.hex", "actions/custom_node_action.bwb.hex"})
        seeds.push_back(editorFileSeed(QString::fromLatin1(name), '\0'));
    for (const char* name : {"actions/library_v219.alg0.hex", "actions/sizes_v240.alg0.hex",
                             "actions/waypoints_v251.alg0.hex"})
        seeds.push_back(editorFileSeed(QString::fromLatin1(name), '\1'));
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("plugin_bwb", read, fixtures);

} // namespace pluginBwbFuzz
