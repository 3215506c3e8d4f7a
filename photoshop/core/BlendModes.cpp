/*
 * Translates between the list indices the nodes use and the host's enumeration ids, for blend
 * modes and colour labels, and builds the option lists that show them. The tables are indexed
 * directly by those numbers, so the row order, the names in blendModeNames and the separator
 * positions form one agreement: a mode added or moved in one must change in the others. Modes with
 * a four-character code convert without a host call; the text-id modes are converted afresh each
 * time. An index out of range falls back to the first row.
 */
#include "photoshop/core/BlendModes.h"

#include "photoshop/core/SuiteAccess.h"

#include <utility>
#include <vector>

namespace {

// One row per blend-mode index: a four-character code, or a text id for the
// modes that have none.
struct BlendMode
{
    // Zero in the text-id rows. The test for a null stringID, not this value, decides which of the
    // two fields counts.
    std::uint32_t code;
    const char* stringID;
};

const BlendMode kBlendModes[] = {
    {fourCharCode("Nrml"), nullptr}, // 0 Normal
    {fourCharCode("Dslv"), nullptr}, // 1 Dissolve
    {fourCharCode("Drkn"), nullptr}, // 2 Darken
    {fourCharCode("Mltp"), nullptr}, // 3 Multiply
    {fourCharCode("CBrn"), nullptr}, // 4 Color Burn
    {0, "linearBurn"},               // 5 Linear Burn
    {0, "darkerColor"},              // 6 Darker Color
    {fourCharCode("Lghn"), nullptr}, // 7 Lighten
    {fourCharCode("Scrn"), nullptr}, // 8 Screen
    {fourCharCode("CDdg"), nullptr}, // 9 Color Dodge
    {0, "linearDodge"},              // 10 Linear Dodge (Add)
    {0, "lighterColor"},             // 11 Lighter Color
    {fourCharCode("Ovrl"), nullptr}, // 12 Overlay
    {fourCharCode("SftL"), nullptr}, // 13 Soft Light
    {fourCharCode("HrdL"), nullptr}, // 14 Hard Light
    {0, "vividLight"},               // 15 Vivid Light
    {0, "linearLight"},              // 16 Linear Light
    {0, "pinLight"},                 // 17 Pin Light
    {0, "hardMix"},                  // 18 Hard Mix
    {fourCharCode("Dfrn"), nullptr}, // 19 Difference
    {fourCharCode("Xclu"), nullptr}, // 20 Exclusion
    {0, "blendSubtraction"},         // 21 Subtract
    {0, "blendDivide"},              // 22 Divide
    {fourCharCode("H   "), nullptr}, // 23 Hue
    {fourCharCode("Strt"), nullptr}, // 24 Saturation
    {fourCharCode("Clr "), nullptr}, // 25 Color
    {fourCharCode("Lmns"), nullptr}, // 26 Luminosity
};
constexpr std::int32_t kBlendModeCount = sizeof kBlendModes / sizeof kBlendModes[0];

const std::uint32_t kColorLabels[] = {
    fourCharCode("None"), fourCharCode("Rd  "), fourCharCode("Orng"), fourCharCode("Ylw "),
    fourCharCode("Grn "), fourCharCode("Bl  "), fourCharCode("Vlt "), fourCharCode("Gry "),
};
constexpr std::int32_t kColorLabelCount = sizeof kColorLabels / sizeof kColorLabels[0];

} // namespace

std::uint32_t BlendModeToTypeID(std::int32_t index)
{
    // Index 0 would give the fallback's own code, so the test can start at 1: -1, 0 and 27 all end
    // here.
    if (index < 1 || index >= kBlendModeCount)
        return kBlendModes[0].code;
    const BlendMode& mode = kBlendModes[index];
    if (!mode.stringID)
        return mode.code;
    DescriptorTypeID id = 0;
    if (StringIDToTypeID(mode.stringID, id) != noErr)
        return kBlendModes[0].code;
    return id;
}

std::int32_t TypeIDToBlendMode(std::uint32_t typeID)
{
    // The plain codes are compared first because they need no host call: 'Mltp' gives 3 before any
    // text id is converted.
    for (std::int32_t i = 0; i < kBlendModeCount; ++i)
        if (!kBlendModes[i].stringID && kBlendModes[i].code == typeID)
            return i;
    for (std::int32_t i = 0; i < kBlendModeCount; ++i) {
        if (!kBlendModes[i].stringID)
            continue;
        DescriptorTypeID id = 0;
        // A text id that fails to convert is passed over like a mismatch, and the search goes on.
        if (StringIDToTypeID(kBlendModes[i].stringID, id) == noErr && id == typeID)
            return i;
    }
    return -1;
}

std::uint32_t ColorLabelToTypeID(std::int32_t index)
{
    if (index < 1 || index >= kColorLabelCount)
        return kColorLabels[0];
    return kColorLabels[index];
}

std::int32_t TypeIDToColorLabel(std::uint32_t typeID)
{
    // Row 0 needs no comparison, since 'None' and an unknown value both give 0.
    for (std::int32_t i = 1; i < kColorLabelCount; ++i)
        if (kColorLabels[i] == typeID)
            return i;
    return 0;
}

namespace {

// The modes by their indices, as the lists show them.
const std::vector<std::string>& blendModeNames()
{
    // clang-format off
    static const std::vector<std::string> names = {
        "Normal",        "Dissolve",     "Darken",      "Multiply",    "Color Burn",
        "Linear Burn",   "Darker Color", "Lighten",     "Screen",      "Color Dodge",
        "Linear Dodge (Add)", "Lighter Color", "Overlay", "Soft Light", "Hard Light",
        "Vivid Light",   "Linear Light", "Pin Light",   "Hard Mix",    "Difference",
        "Exclusion",     "Subtract",     "Divide",      "Hue",         "Saturation",
        "Color",         "Luminosity"};
    // clang-format on
    return names;
}

} // namespace

ListInput blendModeInput(std::int32_t index, std::string caption, std::string key)
{
    // Positions count the separators already placed: "Lighten" is index 7 with one separator
    // before it, so its own goes at 8; "Hue" is 23 with four before it, hence 27.
    return listInput(index, std::move(caption), std::move(key))
        .options(blendModeNames())
        .separatorsAt({2, 8, 14, 22, 27});
}

ListInput groupBlendModeInput(std::int32_t index, std::string caption, std::string key)
{
    // The shared names are copied behind the extra entry, so the static list stays as
    // blendModeInput needs it.
    std::vector<std::string> modes = {"Pass Through"};
    modes.insert(modes.end(), blendModeNames().begin(), blendModeNames().end());
    // Each mode sits one place lower here and follows one more separator, so the positions are
    // those of blendModeInput plus 2: 2 becomes 4, and 27 becomes 29.
    return listInput(index, std::move(caption), std::move(key))
        .options(std::move(modes))
        .separatorsAt({1, 4, 10, 16, 24, 29});
}

ListInput colorLabelInput(std::int32_t index, std::string caption, std::string key)
{
    return listInput(index, std::move(caption), std::move(key))
        .options({"None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Gray"})
        .separatorsAt({1});
}
