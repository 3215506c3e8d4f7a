#pragma once
// The path of a file reference (an alias handle) that the image editor hands
// the plug-in, as UTF-16, through the alias utility, ZString and handle
// suites. The caller keeps owning the handle.
#include <string>

#include "platform/photoshop/ActionSuites.h"

namespace plugin {

// 0 and the path on success; a suite error is returned as it is and leaves
// the path unchanged. A handle of 0 bytes that gives no path of its own is a
// success that leaves the path unchanged. Suites that cannot be had throw
// their OSErr (see SuiteAccess.h).
OSErr fileHandleToU16Path(Handle alias, std::u16string& path);

} // namespace plugin
