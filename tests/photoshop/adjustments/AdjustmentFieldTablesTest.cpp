// The adjustment options' tables of fields: the rules the options and the
// node families rely on when they address a field by its index.
#include <gtest/gtest.h>

#include "photoshop/adjustments/ColorAdjustmentOptions.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"
#include "tests/photoshop/core/OptionTableRules.h"

namespace {

struct NamedTable
{
    const char* name;
    const OptionTable& (*table)();
};

const NamedTable kTables[] = {
    {"Brightness/Contrast", BrightnessContrastAdjustmentOptions::table},
    {"Levels", LevelsAdjustmentOptions::table},
    {"Exposure", ExposureAdjustmentOptions::table},
    {"Vibrance", VibranceAdjustmentOptions::table},
    {"Posterize", PosterizeAdjustmentOptions::table},
    {"Threshold", ThresholdAdjustmentOptions::table},
    {"Invert", InvertAdjustmentOptions::table},
    {"Hue/Saturation", HueSaturationAdjustmentOptions::table},
    {"Color Balance", ColorBalanceAdjustmentOptions::table},
    {"Black & White", BlackAndWhiteAdjustmentOptions::table},
    {"Photo Filter", PhotoFilterAdjustmentOptions::table},
    {"Channel Mixer", ChannelMixerAdjustmentOptions::table},
    {"Gradient Map", GradientMapAdjustmentOptions::table},
};

} // namespace

// Each table keeps the rules of every option table: a record's input index
// is its place (the options' enum names both), its input key and caption are
// its own within the table, and a start value other than the input's default
// is of the input's value type.
TEST(AdjustmentFieldTables, EachRecordIsNamedOnceAtItsPlace)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        expectEachRecordNamedOnceAtItsPlace(t.table());
    }
}
