// The node-body rows the parameters make: initial check and enable states,
// the user's toggles, and what the Integer row shows.
#include "SignalRecorder.h"

#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/items/BooleanNodeWidgetItem.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"
#include "model/parameters/items/LabelNodeWidgetItem.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <limits>

namespace {

struct StartCase
{
    bool checkable;
    bool checked;
    bool enabled;
};

TEST(NodeWidgetItemStart, CheckedFollowsTheSettingsAndOnlyAnUncheckedCheckableRowStartsDisabled)
{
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
    BooleanNodeWidgetItem item(settings, QSize(18, 20));
    SignalRecorder<BaseNodeWidgetItem*> checks(&item, &BaseNodeWidgetItem::checkValueChanged);
    item.setChecked(true);
    EXPECT_EQ(checks.count(), 0);
    item.toggleCheck();
    EXPECT_FALSE(item.isChecked());
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks.arg<0>(0), &item);
}

TEST(NodeWidgetItemFixedPart, CheckBoxAndRemoveButtonWidenTheLabel)
{
    QSharedPointer<BaseNodeParameterSettings> settings(
        new SequenceNodeParameterSettings(0, "In", "in", "", false, false));
    LabelNodeWidgetItem item(settings, 10, 20);
    const int plain = item.labelWidth();
    settings->checkable = true;
    const int withCheck = item.labelWidth();
    settings->removable = true;
    const int withBoth = item.labelWidth();
    EXPECT_GT(withCheck, plain);
    EXPECT_EQ(withBoth - withCheck, withCheck - plain) << "both buttons have the same width";
    settings->caption = "A much longer caption";
    const int longCaption = item.labelWidth();
    EXPECT_GT(longCaption, withBoth);
    settings->caption.clear();
    EXPECT_EQ(item.labelWidth(), withBoth - QFontMetrics(QGuiApplication::font()).horizontalAdvance("In") +
                                     QFontMetrics(QGuiApplication::font()).horizontalAdvance("in"))
        << "the id is measured in place of an empty caption";
}

TEST(BooleanNodeWidgetItem, StartsAtTheDefaultAndTheUserToggleEmitsUserValueChanged)
{
    QSharedPointer<BaseNodeParameterSettings> settings(
        new BooleanNodeParameterSettings(0, "B", "b", true, "", false, false));
    BooleanNodeWidgetItem item(settings, QSize(18, 20));
    EXPECT_TRUE(item.state());
    SignalRecorder<QtNodes::AbstractNodeWidgetItem*> values(
        &item, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    item.setState(false);
    EXPECT_EQ(values.count(), 0);
    item.userToggle();
    EXPECT_TRUE(item.state());
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.arg<0>(0), &item);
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
        EXPECT_EQ(item.value(), 4) << "starts at the default";
        item.setValue(c.value);
        EXPECT_EQ(item.displayText(), c.shown);
    }
}

TEST(IntegerNodeWidgetItem, TextWidthIsMeasuredAgainAfterANewValue)
{
    QSharedPointer<BaseNodeParameterSettings> settings(new IntegerNodeParameterSettings());
    IntegerNodeWidgetItem item(20, settings);
    item.setValue(1);
    const int narrow = item.preferredValueWidth();
    item.setValue(123456789);
    EXPECT_GT(item.preferredValueWidth(), narrow);
    SignalRecorder<QtNodes::AbstractNodeWidgetItem*> values(
        &item, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    item.userSetValue(5);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(item.value(), 5);
    EXPECT_LT(item.preferredValueWidth(), narrow + 1);
}

} // namespace
