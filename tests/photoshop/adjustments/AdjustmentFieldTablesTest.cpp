// The adjustment options' tables of fields: the rules the options and the
// node families rely on when they address a field by its index.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "photoshop/adjustments/ColorAdjustmentOptions.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"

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

// A record's input index is its place (the options' enum names both), its
// input key and caption are its own within the table, and a start value
// other than the input's default is of the input's value type.
TEST(AdjustmentFieldTables, EachRecordIsNamedOnceAtItsPlace)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        std::set<std::string> keys;
        std::set<std::string> captions;
        const OptionTable& table = t.table();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const ParameterDeclaration& input = table[i].input;
            EXPECT_EQ(input.index, static_cast<std::int32_t>(i)) << input.key;
            EXPECT_TRUE(keys.insert(input.key).second) << input.key;
            EXPECT_TRUE(captions.insert(input.caption).second) << input.caption;
            if (!std::holds_alternative<std::monostate>(table[i].start)) {
                EXPECT_EQ(valueTypeOf(table[i].start), input.valueType()) << input.key;
            }
        }
    }
}
