// Filter > Stylize with settings (Diffuse, Emboss, Extrude, Oil Paint, Tiles,
// Trace Contour, Wind) and De-Interlace of Filter > Video. Two fallbacks
// differ from the default items, as saved actions expect: Diffuse's mode
// Normal and De-Interlace's new fields by Duplication.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace stylizeVideoFiltersFamily {

namespace {

using I = std::int32_t;

struct Diffuse
{
    enum Input
    {
        Mode,
        Seed
    };
};
struct Emboss
{
    enum Input
    {
        Angle,
        Height,
        Amount
    };
};
struct Extrude
{
    enum Input
    {
        Type,
        Size,
        Depth,
        DepthType,
        Solid,
        Mask
    };
};
struct OilPaint
{
    enum Input
    {
        Stylization,
        Cleanliness,
        Scale,
        Detail,
        Lighting,
        Angle,
        Shine
    };
};
struct Tiles
{
    enum Input
    {
        Number,
        MaxOffset,
        Fill
    };
};
struct TwoChoices
{
    enum Input
    {
        First,
        Second
    };
};

DecimalInput tenthsInput(int index, const char* caption, const char* key, double value, double minimum)
{
    return decimalInput(index, caption, key).byDefault(value).range(minimum, 10.0).step(0.1);
}

const FilterRow kRows[] = {
    {"FiltersStylizeDiffuse",
     "Diffuse",
     menuCommandHelp("Stylize > Diffuse", {"Mode", "Random Seed"}),
     {{listInput(Diffuse::Mode, "Mode:", "mode")
           .options({"Normal", "Darken Only", "Lighten Only", "Anisotropic"})
           .byDefault(1),
       kWrittenByHand, I(0)},
      {integerInput(Diffuse::Seed, "Random Seed:", "seed").range(0, 2147483647), kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyDiffuse(dialog, v.integer(Diffuse::Mode), v.integer(Diffuse::Seed), node);
     }},
    {"FiltersStylizeEmboss",
     "Emboss",
     menuCommandHelp("Stylize > Emboss", {"Angle", "Height", "Amount"}),
     {{integerInput(Emboss::Angle, "Angle:", "angle").byDefault(135).range(-360, 360).units(" °"),
       kWrittenByHand, I(135)},
      {integerInput(Emboss::Height, "Height:", "height").byDefault(3).range(1, 100).units(" px"),
       kWrittenByHand, I(3)},
      {integerInput(Emboss::Amount, "Amount:", "amount").byDefault(100).range(1, 500).units(" %"),
       kWrittenByHand, I(100)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyEmboss(dialog, v.integer(Emboss::Angle), v.integer(Emboss::Height),
                              v.integer(Emboss::Amount), node);
     }},
    {"FiltersStylizeExtrude",
     "Extrude",
     menuCommandHelp("Stylize > Extrude", {"Type", "Size", "Depth"}),
     {{listInput(Extrude::Type, "Type:", "type").options({"Blocks", "Pyramids"}), kWrittenByHand, I(0)},
      {integerInput(Extrude::Size, "Size:", "size").byDefault(30).range(2, 255).units(" px"), kWrittenByHand,
       I(30)},
      {integerInput(Extrude::Depth, "Depth:", "depth").byDefault(30).range(1, 255), kWrittenByHand, I(30)},
      {listInput(Extrude::DepthType, "Depth Type:", "depth_type").options({"Random", "Level-based"}),
       kWrittenByHand, I(0)},
      {booleanInput(Extrude::Solid, "Solid Front Faces", "solid"), kWrittenByHand, false},
      {booleanInput(Extrude::Mask, "Mask Incomplete Blocks", "mask"), kWrittenByHand, false}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyExtrude(dialog, v.integer(Extrude::Type), v.integer(Extrude::Size),
                               v.integer(Extrude::Depth), v.integer(Extrude::DepthType),
                               v.boolean(Extrude::Solid), v.boolean(Extrude::Mask), node);
     }},
    {"FiltersStylizeOilPaint",
     "Oil Paint",
     menuCommandHelp("Stylize > Oil Paint", {"Stylization", "Cleanliness", "Scale"}),
     {{tenthsInput(OilPaint::Stylization, "Stylization:", "stylization", 4.0, 0.1), kWrittenByHand, 4.0},
      {tenthsInput(OilPaint::Cleanliness, "Cleanliness:", "cleanliness", 2.3, 0.0), kWrittenByHand, 2.3},
      {tenthsInput(OilPaint::Scale, "Scale:", "scale", 0.8, 0.1), kWrittenByHand, 0.8},
      {tenthsInput(OilPaint::Detail, "Bristle Detail:", "detail", 10.0, 0.0), kWrittenByHand, 10.0},
      {booleanInput(OilPaint::Lighting, "Lighting", "lighting").byDefault(true), kWrittenByHand, true},
      {integerInput(OilPaint::Angle, "Angle:", "angle").byDefault(-60).range(-360, 360).units(" °"),
       kWrittenByHand, I(-60)},
      {tenthsInput(OilPaint::Shine, "Shine:", "shine", 1.3, 0.0), kWrittenByHand, 1.3}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyOilPaint(dialog, v.decimal(OilPaint::Stylization), v.decimal(OilPaint::Cleanliness),
                                v.decimal(OilPaint::Scale), v.decimal(OilPaint::Detail),
                                v.boolean(OilPaint::Lighting), v.integer(OilPaint::Angle),
                                v.decimal(OilPaint::Shine), node);
     }},
    {"FiltersStylizeTiles",
     "Tiles",
     menuCommandHelp("Stylize > Tiles", {"Number of Tiles", "Maximum Offset", "Fill Empty Area With"}),
     {{integerInput(Tiles::Number, "Number of Tiles:", "number").byDefault(10).range(1, 99), kWrittenByHand,
       I(10)},
      {integerInput(Tiles::MaxOffset, "Maximum Offset:", "max_offset").byDefault(10).range(1, 99).units(" %"),
       kWrittenByHand, I(10)},
      {listInput(Tiles::Fill, "Fill Empty Area With:", "fill")
           .options({"Background Color", "Foreground Color", "Inverse Image", "Unaltered Image"}),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyTiles(dialog, v.integer(Tiles::Number), v.integer(Tiles::MaxOffset),
                             v.integer(Tiles::Fill), node);
     }},
    {"FiltersStylizeTraceContour",
     "Trace Contour",
     menuCommandHelp("Stylize > Trace Contour", {"Level", "Edge"}),
     {{integerInput(TwoChoices::First, "Level:", "level").byDefault(128).range(0, 255), kWrittenByHand,
       I(128)},
      {listInput(TwoChoices::Second, "Edge:", "edge").options({"Lower", "Upper"}).byDefault(1),
       kWrittenByHand, I(1)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyTraceContour(dialog, v.integer(TwoChoices::First), v.integer(TwoChoices::Second),
                                    node);
     }},
    {"FiltersStylizeWind",
     "Wind",
     menuCommandHelp("Stylize > Wind", {"Method", "Direction"}),
     {{listInput(TwoChoices::First, "Method:", "method").options({"Wind", "Blast", "Stagger"}),
       kWrittenByHand, I(0)},
      {listInput(TwoChoices::Second, "Direction:", "dir").options({"Left", "Right"}), kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyWind(dialog, v.integer(TwoChoices::First), v.integer(TwoChoices::Second), node);
     }},
    // The help names the menu command as the menu spells it.
    {"FiltersVideoDeInterlace",
     "De-Interlace",
     menuCommandHelp("Video > Deinterlace", {"Eliminate", "Create New Fields by"}),
     {{listInput(TwoChoices::First, "Eliminate:", "eliminate").options({"Odd Lines", "Even Lines"}),
       kWrittenByHand, I(0)},
      {listInput(TwoChoices::Second, "Create New Fields by:", "new_fields")
           .options({"Duplication", "Interpolation"})
           .byDefault(1),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyDeInterlace(dialog, v.integer(TwoChoices::First), v.integer(TwoChoices::Second), node);
     }},
};

} // namespace

std::vector<NodeDescription> stylizeVideoFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace stylizeVideoFiltersFamily
