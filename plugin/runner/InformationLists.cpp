#include "plugin/runner/InformationLists.h"

#include <mutex>

namespace {

class EmptyInformationLists : public InformationLists
{
public:
    std::vector<FontInfo> fonts() override { return {}; }
    std::vector<ActionSetInfo> actionSets() override { return {}; }
    std::vector<std::u16string> contourPresets() override { return {}; }
    std::vector<std::u16string> patternPresets() override { return {}; }
    std::vector<std::u16string> gradientPresets() override { return {}; }
    // Nothing is read before the lists' reader is installed.
    std::optional<std::vector<FontInfo>> readFonts() override { return std::nullopt; }
    std::optional<std::vector<std::u16string>> readContourPresets() override { return std::nullopt; }
    std::optional<std::vector<std::u16string>> readPatternPresets() override { return std::nullopt; }
};

std::mutex s_listsMutex;
std::unique_ptr<InformationLists> s_lists;

} // namespace

InformationLists& informationLists()
{
    std::lock_guard lock(s_listsMutex);
    // Also true after setInformationLists was given null: the next lookup makes the empty lists
    // again.
    if (!s_lists)
        s_lists = std::make_unique<EmptyInformationLists>();
    return *s_lists;
}

void setInformationLists(std::unique_ptr<InformationLists> lists)
{
    std::lock_guard lock(s_listsMutex);
    // Destroys the lists installed before, which ends references that informationLists gave to
    // them.
    s_lists = std::move(lists);
}
