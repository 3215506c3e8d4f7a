// The node-body rows the parameters make: initial check and enable states,
// the check box toggle, and what the Integer row shows.
#include "SignalRecorder.h"

#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/items/BooleanNodeWidgetItem.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"
#include "model/parameters/items/LabelNodeWidgetItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One mix of the two check flags in the settings, with the enabled state a new row must have for
// it.
struct StartCase
{
    bool checkable;
    bool checked;
    bool enabled;
};

TEST(NodeWidgetItemStart, CheckedFollowsTheSettingsAndOnlyAnUncheckedCheckableRowStartsDisabled)
{
    // All four mixes. Only checkable and unchecked gives a disabled row; a row that is not
    // checkable stays enabled even when its checked flag is false.
    const StartCase cases[] = {
        {false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    for (const StartCase& c : cases) {
        QSharedPointer<BaseNodeParameterSettings> settings(
            new SequenceNodeParameterSettings(0, "In", "in", "", c.checkable, c.checked));
        LabelNodeWidgetItem item(settings, 10, 20);
        EXPECT_EQ(item.isChecked(), c.checked) << c.checkable << c.checked;
        EXPECT_EQ(item.isEnabled(), c.enabled) << c.checkable << c.checked;
        EXPECT_EQ(item.size(), QSize(10, 20));
    }
}

TEST(NodeWidgetItemCheck, UserToggleEmitsAndProgramSetDoesNot)
{
    QSharedPointer<BaseNodeParameterSettings> settings(
        new BooleanNodeParameterSettings(0, "B", "b", false, "", true, false));
    BooleanNodeWidgetItem item(20, settings);
    SignalRecorder<> checks(&item, &BaseNodeWidgetItem::checkValueChanged);
    // The settings make the row checkable and unchecked. This call checks it silently, and the
    // toggle then unchecks it with one signal, so the final count of 1 belongs to the toggle
    // alone.
    item.setChecked(true);
    EXPECT_EQ(checks.count(), 0);
    item.toggleCheck();
    EXPECT_FALSE(item.isChecked());
    EXPECT_EQ(checks.count(), 1);
}

TEST(BooleanNodeWidgetItem, StartsAtTheDefaultAndAProgramSetReportsNoUserChange)
{
    QSharedPointer<BaseNodeParameterSettings> settings(
        new BooleanNodeParameterSettings(0, "B", "b", true, "", false, false));
    BooleanNodeWidgetItem item(20, settings);
    EXPECT_TRUE(item.value());
    SignalRecorder<QtNodes::AbstractNodeWidgetItem*> values(
        &item, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    // The default is true, so this is a real change of value, and the silence cannot come from
    // setting the same value again.
    item.setValue(false);
    EXPECT_FALSE(item.value());
    EXPECT_EQ(values.count(), 0);
}

struct DisplayCase
{
    std::int32_t value;
    const char* units;
    const char* special;
    const char* shown;
};

TEST(IntegerNodeWidgetItem, ShowsTheSpecialTextAtTheMinimumAndTheUnitsElsewhere)
{
    // The minimum is -1 in every case. The special text replaces number and units together, but
    // only at the minimum and only if it is not empty: -1 without one shows "-1 px", and 12 with
    // "Auto" shows "12 px".
    const DisplayCase cases[] = {
        {-1, "", "Current Layer", "Current Layer"},
        {0, "", "Current Layer", "0"},
        {-1, " px", "", "-1 px"},
        {12, " px", "Auto", "12 px"},
    };
    for (const DisplayCase& c : cases) {
        QSharedPointer<BaseNodeParameterSettings> settings(
            new IntegerNodeParameterSettings(0, "N", "n", 4, "", -1, std::numeric_limits<std::int32_t>::max(),
                                             1, c.units, c.special, false, false));
        IntegerNodeWidgetItem item(20, settings);
        // No case uses 4, so the text checked below can only come from setValue.
        EXPECT_EQ(item.value(), 4) << "starts at the default";
        item.setValue(c.value);
        EXPECT_EQ(item.fullText(), c.shown);
    }
}

TEST(IntegerNodeWidgetItem, ThePreferredWidthIsMeasuredOnceAndKept)
{
    QSharedPointer<BaseNodeParameterSettings> settings(new IntegerNodeParameterSettings());
    IntegerNodeWidgetItem item(20, settings);
    item.setValue(1);
    const int narrow = item.preferredValueWidth();
    // Nine digits need more room than one, so a row that measured again would ask for a greater
    // width here. fullText still gives the whole number, since eliding concerns only what is
    // drawn.
    item.setValue(123456789);
    EXPECT_EQ(item.preferredValueWidth(), narrow) << "a longer value is elided, the node keeps its width";
    EXPECT_EQ(item.fullText(), QStringLiteral("123456789"));
}

} // namespace
