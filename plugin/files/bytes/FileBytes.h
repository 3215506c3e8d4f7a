#pragma once
// The plug-in's side of readRegularFile (platform/filesystem/RegularFileRead.h):
// a whole file a list or a request names, read into one byte block only when
// it is a regular file of at most maxBytes bytes, by a read that cannot wait.
#include <cstdint>
#include <string>

#include "platform/filesystem/RegularFileRead.h"
#include "plugin/files/bytes/ByteArray.h"

namespace plugin {

// bytes holds the file's bytes when it was read, nothing otherwise.
FileReadResult readFileBytes(const std::string& path, std::uint64_t maxBytes, ByteArray& bytes);

} // namespace plugin
