#include "EditorsTestSupport.h"

#include "model/editors/GradientEditorWidget.h"
#include "model/editors/GradientSelectDialog.h"
#include "model/editors/GradientSelectorWidget.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/widgets/ColorSelectorWidget.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct DialogFixture : ::testing::Test
{

    // Which of the ten stop controls are enabled, in the order opacity
    // label, box, location label, location box, delete, then the same five of
    // the colour group.
    std::vector<bool> enabledControls() const
    {
        const GradientSelectDialog& d = dialog;
        std::vector<QWidget*> controls = {
            d.labelOpacityValue,    d.spinBoxOpacityValue, d.labelOpacityLocation, d.spinBoxOpacityLocation,
            d.buttonDeleteOpacity,  d.labelColorValue,     d.colorValue,           d.labelColorLocation,
            d.spinBoxColorLocation, d.buttonDeleteColor};
        std::vector<bool> enabled;
        for (QWidget* w : controls)
            enabled.push_back(w->isEnabled());
        return enabled;
    }

    GradientSelectDialog dialog;
};

const std::vector<bool> kNone(10, false);
const std::vector<bool> kOpacityGroup = {true, true, true, true, true, false, false, false, false, false};
const std::vector<bool> kColorGroup = {false, false, false, false, false, true, true, true, true, true};
const std::vector<bool> kOpacityLocationOnly = {false, false, true,  true,  false,
                                                false, false, false, false, false};
const std::vector<bool> kColorLocationOnly = {false, false, false, false, false,
                                              false, false, true,  true,  false};

} // namespace

TEST_F(DialogFixture, StartsSeededWithAllStopControlsDisabled)
{
    EXPECT_EQ(dialog.objectName(), "GradientSelectDialog");
    EXPECT_EQ(enabledControls(), kNone);
    const GradientData& g = dialog.gradient();
    ASSERT_EQ(g.colorPoints().size(), 2u);
    EXPECT_EQ(g.colorPoints()[0]->color.red(), 255);
    EXPECT_EQ(g.colorPoints()[1]->color.red(), 0);
    ASSERT_EQ(g.opacityPoints().size(), 2u);
    EXPECT_DOUBLE_EQ(dialog.spinBoxSmoothness->value(), 100.0);
    EXPECT_DOUBLE_EQ(dialog.spinBoxOpacityValue->value(), 100.0);
    EXPECT_EQ(dialog.spinBoxColorLocation->suffix(), " %");
}

struct ControlStateCase
{
    const char* name;
    std::function<void(GradientSelectDialog&)> act;
    std::vector<bool> expected;
    double locationMinimum;
    double locationMaximum;
};

class GradientDialogControlStates : public DialogFixture,
                                    public ::testing::WithParamInterface<ControlStateCase>
{
};

TEST_P(GradientDialogControlStates, FollowTheSelection)
{
    const ControlStateCase& c = GetParam();
    c.act(dialog);
    EXPECT_EQ(enabledControls(), c.expected) << c.name;
    if (c.locationMaximum > 0) {
        const bool opacity = c.expected[3];
        QDoubleSpinBox* box = opacity ? dialog.spinBoxOpacityLocation : dialog.spinBoxColorLocation;
        EXPECT_DOUBLE_EQ(box->minimum(), c.locationMinimum) << c.name;
        EXPECT_DOUBLE_EQ(box->maximum(), c.locationMaximum) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientDialogControlStates,
    ::testing::Values(ControlStateCase{"opacity stop",
                                       [](GradientSelectDialog& d) {
                                           d.onOpacityPointSelected(d.gradient().opacityPoints()[1]);
                                       },
                                       kOpacityGroup, 0, 100},
                      ControlStateCase{"colour stop",
                                       [](GradientSelectDialog& d) {
                                           d.onColorPointSelected(d.gradient().colorPoints()[0]);
                                       },
                                       kColorGroup, 0, 100},
                      ControlStateCase{"opacity midpoint",
                                       [](GradientSelectDialog& d) {
                                           d.onOpacityMidpointSelected(d.gradient().opacityPoints()[1]);
                                       },
                                       kOpacityLocationOnly, 5, 95},
                      ControlStateCase{"colour midpoint after a stop",
                                       [](GradientSelectDialog& d) {
                                           d.onColorPointSelected(d.gradient().colorPoints()[0]);
                                           d.onColorMidpointSelected(d.gradient().colorPoints()[1]);
                                       },
                                       kColorLocationOnly, 5, 95},
                      ControlStateCase{"cleared",
                                       [](GradientSelectDialog& d) {
                                           d.onColorPointSelected(d.gradient().colorPoints()[0]);
                                           d.onSelectionCleared();
                                       },
                                       kNone, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DialogFixture, ColourMidpointShowsAndTakesTruncatedMidpoint)
{
    const ColorPointPtr right = dialog.gradient().colorPoints()[1];
    right->midpoint = 40;
    dialog.onColorMidpointSelected(right);
    EXPECT_DOUBLE_EQ(dialog.spinBoxColorLocation->value(), 40.0);
    dialog.spinBoxColorLocation->setValue(33.7);
    EXPECT_EQ(right->midpoint, 33);
    EXPECT_EQ(dialog.colorMidpoint(), right);
    EXPECT_FALSE(dialog.selectedColor());
}

TEST_F(DialogFixture, SelectingOpacityStopKeepsItsExactOpacity)
{
    // The box shows two decimals; filling it must not round the stop.
    const OpacityPointPtr stop = dialog.gradient().opacityPoints()[0];
    stop->opacity = 33.3333;
    stop->location = 12.3456;
    dialog.onOpacityPointSelected(stop);
    EXPECT_DOUBLE_EQ(dialog.spinBoxOpacityValue->value(), 33.33);
    EXPECT_DOUBLE_EQ(stop->opacity, 33.3333);
    EXPECT_DOUBLE_EQ(stop->location, 12.3456);
    dialog.spinBoxOpacityValue->setValue(20);
    EXPECT_DOUBLE_EQ(stop->opacity, 20.0);
}

TEST_F(DialogFixture, DeletedOpacityStopLeavesGroupEnabledAndInert)
{
    const OpacityPointPtr stop = dialog.gradient().opacityPoints()[1];
    dialog.onOpacityPointSelected(stop);
    dialog.buttonDeleteOpacity->click();
    EXPECT_EQ(dialog.gradient().opacityPoints().size(), 1u);
    EXPECT_EQ(enabledControls(), kOpacityGroup);
    const GradientData before = dialog.gradient();
    dialog.spinBoxOpacityValue->setValue(10);
    dialog.spinBoxOpacityLocation->setValue(30);
    EXPECT_TRUE(dialog.gradient() == before);
}

TEST_F(DialogFixture, EditorSignalsFillTheBoxesWithoutWritingBack)
{
    const ColorPointPtr stop = dialog.gradient().colorPoints()[0];
    dialog.onColorPointSelected(stop);
    EXPECT_EQ(dialog.colorValue->color(), QColor(Qt::white));
    stop->location = 12.345;
    dialog.onGradientEditorColorPointLocationChanged(12.345);
    EXPECT_DOUBLE_EQ(dialog.spinBoxColorLocation->value(), 12.35);
    EXPECT_DOUBLE_EQ(stop->location, 12.345);
    dialog.onGradientEditorColorChanged(Qt::red);
    EXPECT_EQ(dialog.colorValue->color(), QColor(Qt::red));
    EXPECT_EQ(stop->color.red(), 255);
    EXPECT_EQ(stop->color.green(), 255);   // still white: the dialog only showed it
    dialog.colorValue->setColor(Qt::blue); // a user change of the swatch
    EXPECT_EQ(stop->color.blue(), 255);
    EXPECT_EQ(stop->color.red(), 0);
}

TEST_F(DialogFixture, SmoothnessBoxShowsTheGradientAndWritesOnlyUserChanges)
{
    GradientData g = GradientData::makeDefault();
    g.setSmoothness(40.125);
    dialog.setGradient(g);
    EXPECT_DOUBLE_EQ(dialog.spinBoxSmoothness->value(), 40.13);
    EXPECT_DOUBLE_EQ(dialog.gradient().smoothness(), 40.125);
    dialog.spinBoxSmoothness->setValue(70);
    EXPECT_DOUBLE_EQ(dialog.gradient().smoothness(), 70.0);
}

// ---- the selector

namespace {

struct SelectorFixture : ::testing::Test
{
    SelectorFixture()
    {
        selector.resize(120, 22);
        QObject::connect(&selector, &GradientSelectorWidget::gradientChanged,
                         [this](const GradientData&) { log.push_back("gradientChanged"); });
        QObject::connect(&selector, &GradientSelectorWidget::userGradientChanged,
                         [this](const GradientData& oldG, const GradientData& newG) {
                             log.push_back("userGradientChanged");
                             oldGradient = oldG;
                             newGradient = newG;
                         });
    }

    GradientSelectorWidget selector;
    std::vector<std::string> log;
    GradientData oldGradient;
    GradientData newGradient;
};

} // namespace

struct SelectorCase
{
    const char* name;
    int result;
    std::function<void(GradientSelectDialog&)> edit;
    std::vector<std::string> expected;
};

class GradientSelectorDialogRun : public SelectorFixture, public ::testing::WithParamInterface<SelectorCase>
{
};

TEST_P(GradientSelectorDialogRun, ReportsOnlyRealChanges)
{
    const SelectorCase& c = GetParam();
    GradientData start = GradientData::makeDefault();
    start.setSmoothness(40);
    selector.setGradient(start);
    log.clear();
    ScopedModalDialogRunner runner([&](QDialog& d) {
        auto& dialog = dynamic_cast<GradientSelectDialog&>(d);
        EXPECT_DOUBLE_EQ(dialog.spinBoxSmoothness->value(), 40.0);
        c.edit(dialog);
        return c.result;
    });
    press(&selector, QPoint(10, 10));
    EXPECT_EQ(log, c.expected) << c.name;
    if (c.expected.size() == 2) {
        EXPECT_TRUE(oldGradient == start);
        EXPECT_TRUE(newGradient == selector.gradient());
    }
    if (c.result == QDialog::Rejected || c.expected.size() == 1) {
        EXPECT_TRUE(selector.gradient() == start) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientSelectorDialogRun,
    ::testing::Values(
        SelectorCase{"cancel",
                     QDialog::Rejected,
                     [](GradientSelectDialog& d) { d.gradientEditor->gradient.clearColorPoints(); },
                     {}},
        SelectorCase{
            "ok without edits", QDialog::Accepted, [](GradientSelectDialog&) {}, {"gradientChanged"}},
        SelectorCase{
            "ok after selecting a stop",
            QDialog::Accepted,
            [](GradientSelectDialog& d) { d.onOpacityPointSelected(d.gradient().opacityPoints()[0]); },
            {"gradientChanged"}},
        SelectorCase{"ok after moving a stop",
                     QDialog::Accepted,
                     [](GradientSelectDialog& d) {
                         d.onColorPointSelected(d.gradient().colorPoints()[1]);
                         d.spinBoxColorLocation->setValue(80);
                     },
                     {"userGradientChanged", "gradientChanged"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SelectorFixture, RightButtonOpensNothing)
{
    int dialogs = 0;
    ScopedModalDialogRunner runner([&](QDialog&) {
        ++dialogs;
        return int(QDialog::Accepted);
    });
    press(&selector, QPoint(10, 10), Qt::RightButton);
    EXPECT_EQ(dialogs, 0);
    press(&selector, QPoint(10, 10));
    EXPECT_EQ(dialogs, 1);
}

TEST_F(SelectorFixture, DisabledSelectorShowsGreyBoxAndEnablingRedraws)
{
    GradientData red;
    red.addColorPoint(UserColor, Color(255, 0, 0), 0, 50);
    selector.setGradient(red);
    EXPECT_EQ(selector.grab().toImage().pixelColor(60, 11), QColor(Qt::red));
    selector.setEnabled(false);
    EXPECT_TRUE(selector.rampCache().isNull());
    EXPECT_EQ(selector.grab().toImage().pixelColor(60, 11), QColor(Qt::lightGray));
    EXPECT_EQ(selector.grab().toImage().pixelColor(0, 0), QColor(Qt::darkGray));
    selector.setEnabled(true);
    EXPECT_EQ(selector.grab().toImage().pixelColor(60, 11), QColor(Qt::red));
}

TEST_F(SelectorFixture, TransparentGradientShowsTheCheckerboard)
{
    GradientData clear;
    clear.addColorPoint(UserColor, Color(255, 0, 0), 0, 50);
    clear.addOpacityPoint(0, 0, 50);
    selector.setGradient(clear);
    const QImage image = selector.grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::lightGray));
    EXPECT_EQ(image.pixelColor(6, 1), QColor(Qt::darkGray));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::lightGray));
}
