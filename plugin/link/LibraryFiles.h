#pragma once
// The custom-node library files (".bnl") that the editor lists: read by the
// plug-in itself into its registry's library tables.
//
// File layout, little-endian: 5 bytes "BWLIB"; int32 version; texts (uint32
// count of UTF-16 units and the units) library id, name, description, author
// and author's contacts; uint16 node count; then that many custom-node
// definitions in their binary form.
#include <map>
#include <string>
#include <vector>

// Reads one library file: every definition is filed in the registry under
// (library id, definition name), replacing one of the same key, and its name
// is appended to the library's name list. False for a file that cannot be
// opened, is empty or is not a library; a truncated or broken library raises
// std::runtime_error ("Error reading string", "Not enough data to read
// arithmetic type", ...) with the definitions before the fault kept.
bool loadLibraryFile(const std::u16string& path);

// Loads every library of the last libraries list from the editor
// (librariesFolder + each of libraryFileNames). A file that fails is skipped
// with "Failed to load library: " and its name on the error stream, so one
// broken library never blocks the others. Gives how many loaded.
int loadEditorLibraries();

// The node names each library file listed, in file order (a name read twice
// is listed twice), and each library's cached content hash (0: not computed).
std::vector<std::string> libraryNodeNames(const std::string& libraryId);
std::map<std::string, std::uint64_t> libraryContentHashes();
// Empties the name lists and hashes (with the registry's library tables).
void clearLibraryTables();
