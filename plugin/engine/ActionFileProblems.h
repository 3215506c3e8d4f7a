#pragma once
// Why an action file cannot be run, in the words the user reads after
// "Failed to load script from: <path>: ". A first look, made before a run
// asks the editor anything, reads only what it must (whether the file is
// there and readable, whether it is empty, how it begins); the full reason
// of a load that failed comes from reading the file's form once more.
#include <string>

namespace plugin {

// Empty when the first look finds nothing wrong.
std::string actionFileProblemAtFirstLook(const std::u16string& path);

// After a failed load: the first look's reason, else what the file's form
// shows (never empty).
std::string actionFileProblemAfterLoad(const std::u16string& path);

} // namespace plugin
