#pragma once
// The catalogue's Photoshop lists in the editor: the contour and pattern
// names of GetContoursList and GetPatternsList and the fonts of
// RefreshFontLists, which ask the plug-in while they are empty and fall back
// on "CachedPhotoshopInfo.json" when it does not answer. The editor keeps no
// empty list, so a list still empty after asking is one it could not read.
// The names a factory may list without asking are those of the cached copy.
#include <QString>

#include "catalogue/presets/PhotoshopLists.h"

class EditorPhotoshopLists : public PhotoshopListsSource
{
public:
    // cachePath: the cached copy the held names are read from.
    explicit EditorPhotoshopLists(QString cachePath);

    std::optional<std::vector<std::string>> contours() override;
    std::optional<std::vector<std::string>> patterns() override;
    std::optional<std::vector<FontFamilyEntry>> fonts() override;
    std::vector<std::string> heldContours() override;
    std::vector<std::string> heldPatterns() override;

private:
    QString m_cachePath;
};

// Installs the editor's source for NodeSide::Editor, over the cache of the
// editor's data folder.
void installEditorPhotoshopLists();
