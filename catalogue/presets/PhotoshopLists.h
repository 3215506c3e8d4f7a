#pragma once
// Photoshop's lists that the catalogue reads: the contour and pattern preset
// names and the font families with their styles, in Photoshop's order.
//
// Each program installs the source it reads them from: the editor the lists
// its side of the plug-in link keeps (asked for on the information port
// while empty, with the cached copy behind them), the plug-in the lists it
// reads from Photoshop itself. A callback asks for the source of the program
// its node runs in (node.side()), so one process may hold both (tests).
//
// Nothing here throws and nothing waits beyond what the source itself does:
// a missing source, or one that fails or throws (a socket error in the
// editor), gives no list: one that could not be read, which the nodes that
// search or count it refuse, and which the commands take as empty. Node-type factories, which run while the
// catalogue registers, take only the names a program already holds
// (heldContourNames, heldPatternNames), never a round trip.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/core/CatalogueNode.h"

// One font family: its name and its style names in Photoshop's order. The
// full name of a font is the family name, one space, the style name.
struct FontFamilyEntry
{
    std::string family;
    std::vector<std::string> styles;

    bool operator==(const FontFamilyEntry& other) const
    {
        return family == other.family && styles == other.styles;
    }
};

class PhotoshopListsSource
{
public:
    virtual ~PhotoshopListsSource() = default;

    // Each list, fetched first while the program holds none; nothing when
    // it could not be read. UTF-8 texts.
    virtual std::optional<std::vector<std::string>> contours() = 0;
    virtual std::optional<std::vector<std::string>> patterns() = 0;
    virtual std::optional<std::vector<FontFamilyEntry>> fonts() = 0;

    // The names held now, asking nobody; none by default.
    virtual std::vector<std::string> heldContours() { return {}; }
    virtual std::vector<std::string> heldPatterns() { return {}; }
};

// Installs (or with null removes) the source of one program.
void installPhotoshopLists(NodeSide side, std::shared_ptr<PhotoshopListsSource> source);

// The lists of the program side runs in; nothing when it has no source or
// the source could not read them.
std::optional<std::vector<std::string>> readPhotoshopContourNames(NodeSide side);
std::optional<std::vector<std::string>> readPhotoshopPatternNames(NodeSide side);
std::optional<std::vector<FontFamilyEntry>> readPhotoshopFontList(NodeSide side);
// The preset names as a command takes them: empty when they could not be read.
std::vector<std::string> photoshopContourNames(NodeSide side);
std::vector<std::string> photoshopPatternNames(NodeSide side);

// What a factory lists as items: the names the editor's source holds, else
// those of the plug-in's (whichever the process installed), else none.
std::vector<std::string> heldContourNames();
std::vector<std::string> heldPatternNames();
