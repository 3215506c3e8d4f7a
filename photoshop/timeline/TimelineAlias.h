#pragma once
// The alias of a file a timeline command names, checked: a path that gives no
// alias stops the command before it plays.
#include <string>

#include "photoshop/core/DescriptorWriter.h"

// Puts the alias of path (UTF-8) under key; a conversion that gives no alias
// fails the writer with its error, or kErrParm when it reported none.
void putCheckedAlias(DescriptorWriter& w, DescriptorKey key, const std::string& path);
