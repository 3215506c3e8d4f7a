#pragma once
// Whether a folder entry is hidden. On Windows this is the entry's hidden
// attribute; on Linux and other POSIX systems it is the dot-file rule: an
// entry whose name starts with "." (the names "." and ".." themselves are no
// entries of a listing and do not count).
#include <filesystem>

bool isHiddenEntry(const std::filesystem::path& path);
