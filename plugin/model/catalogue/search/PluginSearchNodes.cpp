/*
 * Builds the nodes that walk a folder and maps their ports to calls on a shared Searcher. Starting
 * a search creates the Searcher and stores it as the node's result object; the value output then
 * hands out that pointer, and a linked next node advances the same object and publishes it again.
 * The other two nodes pull the pointer through their Search input and read the entry that is
 * current at that moment. Since the object moves on behind an unchanged pointer, the computed
 * outputs ask to be recomputed on every read.
 */
#include "plugin/model/catalogue/search/PluginSearchNodes.h"

#include <filesystem>
#include <system_error>

#include "catalogue/values/search/SearchNodeShapes.h"
#include "platform/filesystem/HiddenFiles.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/files/search/Searcher.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/SequenceMultiOutputNodeDataModel.h"

namespace plugin {

namespace {
using SearchPtr = std::shared_ptr<Searcher>;

// Lets a search be stored as a node's result object; Compute_SearchValueNode casts back to this
// type to get the pointer out.
class SearchResult : public NodeResultObject
{
public:
    explicit SearchResult(SearchPtr value)
        : searcher(std::move(value))
    {}
    SearchPtr searcher;
};

// An input without a value of its type gives the fallback.
template<class T> T inputOf(BaseNodeDataModel& node, int index, T fallback)
{
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    if (node.getInputValue(static_cast<PortIndex>(index), value, lifetime)) {
        // The cast matches the exact type and converts nothing: an integer arriving where T is
        // bool also ends in the fallback.
        if (const T* read = std::any_cast<T>(&value)) {
            return *read;
        }
    }
    return fallback;
}

// The search linked to the Search input; null when the input gives none (an
// unlinked Search input holds no search of its own).
SearchPtr linkedSearch(BaseNodeDataModel& node)
{
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    if (!node.getInputValue(kSearchInput, value, lifetime)) {
        return nullptr;
    }
    const SearchPtr* search = std::any_cast<SearchPtr>(&value);
    return search ? *search : nullptr;
}

bool Execute_StartSearchNode(BaseNodeDataModel& node, bool)
{
    SearchOptions options;
    // A port that yields no bool takes the fallback given here: directories, files, readable,
    // writable and hidden are on, while case sensitivity, subfolders and executable are off.
    options.caseSensitive = inputOf(node, CaseSensitive, false);
    options.subdirs = inputOf(node, SearchInSubdirs, false);
    options.dirs = inputOf(node, Directories, true);
    options.files = inputOf(node, Files, true);
    options.readable = inputOf(node, Readable, true);
    options.writable = inputOf(node, Writable, true);
    options.executable = inputOf(node, Executable, false);
    options.hidden = inputOf(node, Hidden, true);
    // Each execution makes a new Searcher, so values handed out by an earlier execution stay with
    // the earlier search and do not move with this one.
    auto searcher = std::make_shared<Searcher>();
    searcher->startSearch(toUtf8(inputOf(node, SearchPath, std::u16string())),
                          toUtf8(inputOf(node, NameFilters, std::u16string())), options);
    // The result is stored before nodeExecuted is called, so whatever that call sets going already
    // finds the new search.
    node.setResultObject(std::make_shared<SearchResult>(searcher));
    node.nodeExecuted(noErr);
    return true;
}

// Without a link the node keeps its result as it was.
bool Execute_SearchNextNode(BaseNodeDataModel& node, bool)
{
    if (const SearchPtr searcher = linkedSearch(node)) {
        searcher->next();
        // The wrapper is new but the pointer inside is the linked one, so this node's output and
        // the output it was linked to both show the step just made.
        node.setResultObject(std::make_shared<SearchResult>(searcher));
    }
    node.nodeExecuted(noErr);
    return true;
}

// An empty Search value (no search) reads as over.
bool Compute_SearchValueNode(BaseNodeDataModel& node, PortIndex, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    const auto result = std::dynamic_pointer_cast<SearchResult>(node.resultObject());
    // Both branches give a SearchPtr, the exact type linkedSearch casts to. Before the first
    // execution the value is a Searcher that was not started, not a null pointer.
    value = result ? result->searcher : std::make_shared<Searcher>();
    lifetime = RecomputeAlways;
    return true;
}

bool Compute_IsSearchOverNode(BaseNodeDataModel& node, PortIndex, ValueHolder& value,
                              NodeOutputCacheLifetime& lifetime)
{
    const SearchPtr searcher = linkedSearch(node);
    // The null test comes first, so a node without a search answers true and hasCurrentEntry is
    // not reached.
    value = !searcher || !searcher->hasCurrentEntry();
    lifetime = RecomputeAlways;
    return true;
}

// Unknown permissions (no entry, or one that is gone) grant nothing: their
// value has every bit set.
bool hasPermission(std::filesystem::perms held, std::filesystem::perms wanted)
{
    // With held 0444, the mask with owner_read (0400) gives 0400 and the answer is true; with
    // owner_write (0200) it gives 0 and the answer is false.
    return held != std::filesystem::perms::unknown && (held & wanted) != std::filesystem::perms::none;
}

// The size is the low 32 bits of the byte count, read as a signed number.
// The entry's status (its kind and access flags, symbolic links followed) is
// read once, and only for the ports that show it.
bool Compute_SearchFileInfoNode(BaseNodeDataModel& node, PortIndex port, ValueHolder& value,
                                NodeOutputCacheLifetime& lifetime)
{
    lifetime = RecomputeAlways;
    const SearchPtr searcher = linkedSearch(node);
    const bool standing = searcher && searcher->hasCurrentEntry();
    const std::filesystem::directory_entry entry = standing ? searcher->currentEntry() : std::filesystem::directory_entry();
    std::error_code error;
    // A default file_status has type none and unknown permissions, so without an entry the
    // directory, file and permission ports all come out false with no test of their own.
    const auto status = [&] { return standing ? entry.status(error) : std::filesystem::file_status(); };
    switch (port) {
    case EntryFullName:
        // This overload reports trouble through error and returns an empty path, so a path that
        // cannot be resolved shows as empty text.
        value = standing ? toUtf16(std::filesystem::absolute(entry.path(), error).u8string()) : std::u16string();
        return true;
    case EntryIsDirectory:
        value = std::filesystem::is_directory(status());
        return true;
    case EntryIsFile:
        value = std::filesystem::is_regular_file(status());
        return true;
    case EntryIsReadable:
        value = hasPermission(status().permissions(), std::filesystem::perms::owner_read);
        return true;
    case EntryIsWritable:
        value = hasPermission(status().permissions(), std::filesystem::perms::owner_write);
        return true;
    case EntryIsExecutable:
        value = hasPermission(status().permissions(), std::filesystem::perms::owner_exec);
        return true;
    case EntryIsHidden:
        value = standing && isHiddenEntry(entry.path());
        return true;
    case EntrySize: {
        // Only a regular file is asked for its size; a folder or a missing entry counts as 0. On
        // failure file_size returns the largest uintmax_t, which the cast below would turn into
        // -1, hence the test of error there.
        const std::uintmax_t size =
            std::filesystem::is_regular_file(status()) ? std::filesystem::file_size(entry.path(), error) : 0;
        // A file of 3,000,000,000 bytes reads as 3,000,000,000 - 4,294,967,296 = -1,294,967,296,
        // and one of exactly 4 GiB reads as 0.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(error ? 0 : size));
        return true;
    }
    default:
        // Any port without a case above gives the last part of the entry's path.
        value = standing ? toUtf16(entry.path().filename().u8string()) : std::u16string();
        return true;
    }
}

// Ports are added in the order of the shape's lists, while the execute and compute functions
// address them by index, so that order has to agree with the port constants used above.
// createPortData comes last, once all ports are declared.
NodeModelPtr fromShape(const NodeDescription& shape, NodeModelPtr node)
{
    for (const ParameterDeclaration& declaration : shape.parameters) {
        node->addInput(settingsFromDeclaration(declaration));
    }
    for (const OutputDeclaration& output : shape.outputs) {
        node->addOutput(static_cast<std::int32_t>(output.type), output.key);
    }
    node->createPortData();
    return node;
}

// Both nodes with a Search output share one compute callback, which reads the result object; only
// the execute step that stores it differs.
NodeModelPtr searchValueNode(const NodeDescription& shape, ExecuteCallback execute)
{
    return fromShape(shape, std::make_shared<SequenceMultiOutputNodeDataModel>(
                                std::move(execute), Compute_SearchValueNode, toUtf16(shape.caption), shape.identifier,
                                false, true));
}

NodeModelPtr pureNode(const NodeDescription& shape, ComputeCallback compute)
{
    return fromShape(shape, std::make_shared<NonSequenceNodeDataModel>(std::move(compute), toUtf16(shape.caption),
                                                                       shape.identifier));
}
} // namespace

NodeModelPtr Instantiate_StartSearchNode()
{
    return searchValueNode(startSearchShape(), Execute_StartSearchNode);
}

NodeModelPtr Instantiate_SearchNextNode()
{
    return searchValueNode(searchNextShape(), Execute_SearchNextNode);
}

NodeModelPtr Instantiate_IsSearchOverNode()
{
    return pureNode(isSearchOverShape(), Compute_IsSearchOverNode);
}

NodeModelPtr Instantiate_SearchFileInfoNode()
{
    return pureNode(searchFileInfoShape(), Compute_SearchFileInfoNode);
}

} // namespace plugin
