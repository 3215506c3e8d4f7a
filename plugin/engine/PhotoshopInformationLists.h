#pragma once
// The lists the plug-in reads from Photoshop itself: the installed fonts
// (families with their styles), the action sets with their actions, and the
// names of the contour, pattern and gradient presets. The information server
// serves copies of them; the plug-in's nodes read them through the same
// object.
//
// Fonts and presets are read while their list is empty and kept once filled;
// the action sets are read again on every request. Several threads use the
// lists (the information server, the runs), so every read and fill happens
// under one lock and callers get copies.
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/photoshop/PITypes.h"
#include "plugin/runner/InformationLists.h"

namespace plugin {

class PhotoshopInformationLists : public InformationLists
{
public:
    std::vector<FontInfo> fonts() override;
    std::vector<ActionSetInfo> actionSets() override;
    std::vector<std::u16string> contourPresets() override;
    std::vector<std::u16string> patternPresets() override;
    std::vector<std::u16string> gradientPresets() override;
    std::optional<std::vector<FontInfo>> readFonts() override;
    std::optional<std::vector<std::u16string>> readContourPresets() override;
    std::optional<std::vector<std::u16string>> readPatternPresets() override;

    // 0-based indexes of a full name (family, one space, style); -1 when the
    // name is not a full name of the font list.
    std::int32_t fontFamilyIndex(const std::u16string& fullName);
    std::int32_t fontStyleIndex(const std::u16string& fullName);

private:
    // Each fills its list while it is empty; false when Photoshop could not
    // give it (a list it gave empty is read).
    bool getFontList();
    void getActionSets();
    bool presets(DescriptorClassID presetClass, std::vector<std::u16string>& list);

    std::mutex m_mutex;
    std::vector<FontInfo> m_fontList;
    std::map<std::u16string, std::pair<std::int32_t, std::int32_t>> m_fontsByFullName; // family, style
    std::vector<ActionSetInfo> m_actionSetList;
    std::vector<std::u16string> m_contourPresetNames;
    std::vector<std::u16string> m_patternPresetNames;
    std::vector<std::u16string> m_gradientPresetNames;
};

} // namespace plugin
