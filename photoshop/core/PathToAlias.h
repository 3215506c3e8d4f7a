#pragma once
// File paths to host aliases and back.
#include <string>

#include "platform/photoshop/ActionSuites.h"

// Makes an alias of a UTF-8 path into alias (null first, and on failure).
// Paths that begin with "/cloud-content" go to the alias utility as they are;
// others go through a ZString to UTF-16. Returns the last suite call's
// result. Callers keep the handle in an Auto_Handle.
OSErr PathToAlias(const std::string& path, Handle& alias);
// Why a path gave no alias, in words: none named (an empty path), or the
// path itself; PathToAlias keeps them as its failure's reason
// (FailureReason.h).
std::string PathRefusalWords(const std::string& path);

// The path (UTF-8) an alias stands for: a cloud-content alias gives its path
// as a ZString; a file alias writes its full path as UTF-16 into a buffer of
// twice the handle's size in units. Any failing step leaves path unchanged.
// Exceptions of the suite getters reach the caller.
void FileHandleToPath(Handle alias, std::string* path);

// A path as the image editor takes it from a node: on Windows every "/"
// becomes "\\"; elsewhere the path stays as given.
std::string ImageEditorPath(const std::string& path);
