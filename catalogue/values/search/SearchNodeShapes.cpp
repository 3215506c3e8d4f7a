/*
 * Builds the descriptions of the four file search nodes as plain data. Each public function starts
 * from one of two local builders, which fix the identity and the Search socket, then adds its own
 * inputs, outputs and help and returns the result by value. The functions share no state of their
 * own, so they can be called in any order. What binds them to the rest of the program is position:
 * inputs and outputs are added in the order of the enums in the header.
 */
#include "catalogue/values/search/SearchNodeShapes.h"

namespace {
// Shortens the declaration of an on/off input. Caption comes before key, both plain strings, so
// swapping them still compiles.
ParameterDeclaration flagInput(StartSearchInput index, const std::string& caption, const std::string& key,
                               bool byDefault, const std::string& tooltip)
{
    return booleanInput(index, caption, key).byDefault(byDefault).tooltip(tooltip);
}

// Base of the nodes that run as commands and hand on a Search value. That output is added here, so
// it comes before anything a caller adds. No Search input is set, because Start Search creates the
// value and takes none.
NodeDescription searchValueNode(const std::string& caption, const std::string& identifier)
{
    NodeDescription d;
    d.identifier = identifier;
    d.caption = caption;
    d.kind = NodeKind::CommandWithResults;
    d.addOutput(NeutralValueType::Search, "search", "Search");
    return d;
}

// Base of the nodes that only read a Search value. The kind keeps the default of NodeDescription,
// and Search takes input index 0, leaving callers to add just results or outputs.
NodeDescription pureNode(const std::string& caption, const std::string& identifier)
{
    NodeDescription d;
    d.identifier = identifier;
    d.caption = caption;
    d.addParameter(searchInput(kSearchInput, "Search", "search"));
    return d;
}
} // namespace

NodeDescription startSearchShape()
{
    NodeDescription d = searchValueNode("Start Search", "StartSearch");
    // The inputs are added in enum order, from SearchPath at 0 to Hidden at 9, so the index passed
    // and the place in the list agree. A new input needs its enum value at the same place.
    d.addParameter(pathInput(SearchPath, "Path:", "path").dialogTitle("Select Path").tooltip("Set path where to search."));
    d.addParameter(stringInput(NameFilters, "Name Filters:", "filters")
                       .tooltip("List of files or folders names filters to search.\nFilters must be separated by "
                                "semicolon symbol (;).\nEach name filter is a wildcard filter that understands\n* "
                                "and ? wildcards."));
    d.addParameter(flagInput(CaseSensitive, "Case Sensitive", "case_sensitive", false,
                             "Name filters are case sensitive."));
    d.addParameter(flagInput(SearchInSubdirs, "Search In Subdirs", "subdirs", false,
                             "Search inside all subdirectories as well."));
    // Directories, Files, Readable, Writable and Hidden start switched on; Case Sensitive, Search
    // In Subdirs and Executable start off.
    d.addParameter(flagInput(Directories, "Directories", "dirs", true, "Search among directories."));
    d.addParameter(flagInput(Files, "Files", "files", true, "Search among files."));
    d.addParameter(flagInput(Readable, "Readable", "readable", true, "Search files for which we have read access."));
    d.addParameter(flagInput(Writable, "Writable", "writable", true, "Search files for which we have write access."));
    d.addParameter(flagInput(Executable, "Executable", "executable", false,
                             "Search files for which we have execute access."));
    d.addParameter(flagInput(Hidden, "Hidden", "hidden", true, "Search also hidden files."));
    // The help repeats the captions of the inputs and of the sibling nodes as text, so renaming
    // one of them means editing it here too.
    d.setHelp("Start Search",
              "Begins iterating entries under <b>Path</b> that match <b>Name Filters</b> (wildcards <b>*</b> and "
              "<b>?</b>, separated by <b>;</b>).<br>The <b>Directories</b>, <b>Files</b>, <b>Readable</b>, "
              "<b>Writable</b>, <b>Executable</b>, <b>Hidden</b> flags and <b>Search In Subdirs</b> control which "
              "entries are returned. Use <b>Search Next</b> to advance, <b>Search File Info</b> to read the current "
              "entry and <b>Is Search Over</b> to detect the end.");
    return d;
}

NodeDescription searchNextShape()
{
    NodeDescription d = searchValueNode("Search Next", "SearchNext");
    // Search is both input and output of this node, under the same key, so a loop can pass the
    // value along.
    d.addParameter(searchInput(kSearchInput, "Search", "search"));
    d.setHelp("Search Next", "Advances the <b>Search</b> iterator returned by <b>Start Search</b> to the next matching "
                             "entry.<br>Call repeatedly inside a loop; pair with <b>Is Search Over</b> to detect "
                             "completion.");
    return d;
}

NodeDescription isSearchOverShape()
{
    NodeDescription d = pureNode("Is Search Over", "IsSearchOver");
    d.addResult(NeutralValueType::Boolean);
    d.setHelp("Is Search Over", "Returns <b>true</b> when the <b>Search</b> iterator has no more entries to visit.");
    return d;
}

NodeDescription searchFileInfoShape()
{
    NodeDescription d = pureNode("Search File Info", "SearchFileInfo");
    // These outputs follow SearchFileInfoOutput one for one, from EntryName at 0 to EntrySize at
    // 8. Inserting one in the middle shifts the later indexes, so the enum has to change with it.
    d.addOutput(NeutralValueType::String, "file_name", "Name");
    d.addOutput(NeutralValueType::String, "full_file_name", "Full Name");
    d.addOutput(NeutralValueType::Boolean, "is_dir", "Is Directory");
    d.addOutput(NeutralValueType::Boolean, "is_file", "Is File");
    d.addOutput(NeutralValueType::Boolean, "is_read", "Is Readable");
    d.addOutput(NeutralValueType::Boolean, "is_write", "Is Writable");
    d.addOutput(NeutralValueType::Boolean, "is_exe", "Is Executable");
    d.addOutput(NeutralValueType::Boolean, "is_hidden", "Is Hidden");
    d.addOutput(NeutralValueType::Integer, "size", "Size");
    // The promise of default outputs past the last entry is only text here; the callbacks each
    // program adds have to keep it.
    d.setHelp("Search File Info",
              "Returns information about the current entry of the <b>Search</b> iterator: <b>Name</b>, <b>Full "
              "Name</b>, <b>Size</b> and the <b>Is Directory</b>, <b>Is File</b>, <b>Is Readable</b>, <b>Is "
              "Writable</b>, <b>Is Executable</b>, <b>Is Hidden</b> flags.<br>All outputs return defaults when the "
              "iterator is past the last entry.");
    return d;
}
