#pragma once
// File names the plug-in makes itself where no editor answers: a new unique
// name by the editor's rule, 32 hexadecimal digits and the extension in the
// folder of a path (the path itself when it ends in a separator), not taken
// by any entry there.
#include <string>

// Empty for an empty path. extension without its point; empty gives "tmp".
std::u16string makeUniqueFilePath(const std::u16string& path, const std::u16string& extension);
