/*
 * Judges an entry by its name alone, without disk access.
 */
#include "platform/filesystem/HiddenFiles.h"

bool isHiddenEntry(const std::filesystem::path& path)
{
    // Empty for ".git/", so that path counts as not hidden.
    const std::string name = path.filename().string();
    return name.size() > 1 && name[0] == '.' && name != "..";
}
