#pragma once
// File paths to host aliases.
#include <string>

#include "platform/photoshop/ActionSuites.h"

// Makes an alias of a UTF-8 path into alias (null first, and on failure).
// Paths that begin with "/cloud-content" go to the alias utility as they are;
// others go through a ZString to UTF-16. Returns the last suite call's
// result. Callers keep the handle in an Auto_Handle.
OSErr PathToAlias(const std::string& path, Handle& alias);
