#pragma once
// The File>Search node types: Start Search, Search Next, Is Search Over and
// Search File Info. A Search value is each program's own folder walk (the
// editor's over its directory iterator, the plug-in's over the standard
// library's), so these node types are not neutral callbacks: each program
// builds its models from these shapes (identifier, caption, kind, inputs,
// outputs, help; no callbacks) with callbacks of its own.
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline constexpr char kFileSearchCategory[] = "File>Search";

// The inputs of Start Search, and the Search input of the others (index 0).
enum StartSearchInput
{
    SearchPath,
    NameFilters,
    CaseSensitive,
    SearchInSubdirs,
    Directories,
    Files,
    Readable,
    Writable,
    Executable,
    Hidden,
};
inline constexpr int kSearchInput = 0;

// The outputs of Search File Info, in order.
enum SearchFileInfoOutput
{
    EntryName,
    EntryFullName,
    EntryIsDirectory,
    EntryIsFile,
    EntryIsReadable,
    EntryIsWritable,
    EntryIsExecutable,
    EntryIsHidden,
    EntrySize,
};

NodeDescription startSearchShape();
NodeDescription searchNextShape();
NodeDescription isSearchOverShape();
NodeDescription searchFileInfoShape();
