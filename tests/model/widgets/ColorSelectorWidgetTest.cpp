// The colour swatch: its text, its signals, the dialog answers and its size.
#include "model/widgets/ColorSelectorWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <optional>
#include <vector>

namespace {

struct Recorded
{
    std::vector<QColor> changed;
    std::vector<std::pair<QColor, QColor>> userChanged;
};

// Both connections keep a reference to r, so r must exist whenever the widget signals. Only
// changes made after this call are recorded, which is why the pick test calls it after setting the
// start colour.
void record(ColorSelectorWidget& widget, Recorded& r)
{
    QObject::connect(&widget, &ColorSelectorWidget::colorChanged, [&r](QColor c) { r.changed.push_back(c); });
    QObject::connect(&widget, &ColorSelectorWidget::userColorChanged,
                     [&r](QColor o, QColor n) { r.userChanged.emplace_back(o, n); });
}

// sendEvent delivers the press synchronously, so whatever it triggers, the chooser included, has
// finished when this returns and the caller can check the results at once.
void press(QWidget& widget, QPointF pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, widget.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class ColorSelector : public testing::Test
{
protected:
    // The chooser is static and so shared by every widget. The pick test installs a lambda that
    // refers to its own locals, which are gone once the test body ends, so it must not stay
    // installed for the next test.
    void TearDown() override { ColorSelectorWidget::setColorChooser(nullptr); }
};

TEST_F(ColorSelector, StartsBlackAndSetColorWritesTheHexTextAndAlwaysSignals)
{
    ColorSelectorWidget widget;
    EXPECT_EQ(widget.color(), QColor(0, 0, 0));
    EXPECT_EQ(widget.text(), "#000000");
    EXPECT_EQ(widget.minimumHeight(), 22);
    Recorded r;
    record(widget, r);
    // The hex text is padded and lower case: 255, 10 and 171 give ff, 0a and ab.
    widget.setColor(QColor(255, 10, 171));
    EXPECT_EQ(widget.text(), "#ff0aab");
    widget.setColor(QColor(255, 10, 171));
    ASSERT_EQ(r.changed.size(), 2u) << "also when the colour is unchanged";
    EXPECT_TRUE(r.userChanged.empty());
}

struct PickCase
{
    const char* name;
    // An empty optional stands for a cancelled dialog.
    std::optional<QColor> answer;
    QPointF pressAt;
    bool dialogOpened;
    bool userSignal;
    QColor after;
};

class ColorSelectorPick : public ColorSelector, public testing::WithParamInterface<PickCase>
{
};

TEST_P(ColorSelectorPick, ReportsTheUsersChoiceOnlyWhenItDiffers)
{
    const PickCase& c = GetParam();
    bool opened = false;
    QColor startedAt;
    ColorSelectorWidget::setColorChooser([&](const QColor& current) {
        opened = true;
        startedAt = current;
        return c.answer;
    });
    ColorSelectorWidget widget;
    widget.resize(100, 22);
    widget.setColor(QColor(1, 2, 3));
    Recorded r;
    record(widget, r);
    press(widget, c.pressAt);
    EXPECT_EQ(opened, c.dialogOpened);
    if (opened) {
        EXPECT_EQ(startedAt, QColor(1, 2, 3));
    }
    // A fatal check, because the lines below read element 0.
    ASSERT_EQ(r.userChanged.size(), c.userSignal ? 1u : 0u);
    if (c.userSignal) {
        EXPECT_EQ(r.userChanged[0].first, QColor(1, 2, 3));
        EXPECT_EQ(r.userChanged[0].second, c.after);
    }
    // An accepted answer emits colorChanged even when it equals the current colour: SameColour
    // expects one colorChanged but no userColorChanged.
    EXPECT_EQ(r.changed.size(), c.dialogOpened && c.answer ? 1u : 0u) << "every accept sets the colour";
    EXPECT_EQ(widget.color(), c.after);
}

// Only the x position decides whether the dialog opens: a press at 5 opens it, one at 60 in the
// 100 wide widget does not, and the answer prepared for it is then never asked for.
INSTANTIATE_TEST_SUITE_P(
    Answers, ColorSelectorPick,
    testing::Values(PickCase{"OtherColour", QColor(9, 9, 9), {5, 10}, true, true, QColor(9, 9, 9)},
                    PickCase{"SameColour", QColor(1, 2, 3), {5, 10}, true, false, QColor(1, 2, 3)},
                    PickCase{"Cancelled", std::nullopt, {5, 10}, true, false, QColor(1, 2, 3)},
                    PickCase{"PressOnTheText", QColor(9, 9, 9), {60, 10}, false, false, QColor(1, 2, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorSelector, SizeHintFollowsTheTextFlag)
{
    ColorSelectorWidget widget;
    const int textWidth = widget.fontMetrics().horizontalAdvance("#000000");
    EXPECT_EQ(widget.sizeHint(), QSize(30 + textWidth + 7, 22));
    widget.setTextVisible(false);
    EXPECT_EQ(widget.sizeHint(), QSize(32, 22));
}

} // namespace
