#include <gtest/gtest.h>

#include <QColor>

#include <cmath>
#include <limits>

#include "base/catalogue/EditorServices.h"
#include "catalogue/values/color/ColorNodeTypes.h"
#include "model/nodes/QtEditorServices.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace colorNodesTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Channels
{
    std::int32_t r, g, b;
    bool valid = true;
};

::testing::AssertionResult hasChannels(const NodeValue& value, const Channels& expected)
{
    const Color* color = std::get_if<Color>(&value);
    if (!color) {
        return ::testing::AssertionFailure() << "not a colour";
    }
    if (color->red() != expected.r || color->green() != expected.g || color->blue() != expected.b ||
        color->alpha() != 255 || color->isValid() != expected.valid) {
        return ::testing::AssertionFailure() << "(" << color->red() << ", " << color->green() << ", "
                                             << color->blue() << ", " << color->alpha() << ") valid "
                                             << color->isValid();
    }
    return ::testing::AssertionSuccess();
}

Channels rgbOf(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

class ColorNodes : public ::testing::Test
{
protected:
    void TearDown() override { installEditorServices({}); }

    NodeValue on(NodeSide side, const char* identifier, std::vector<NodeValue> inputs)
    {
        return evaluateOnSide(describedType(m_types, identifier), side, inputs);
    }

    // Records what the editor hands its colour class.
    void recordEditorColours()
    {
        EditorServices services;
        services.colorFromModel = [this](QtColorFactory factory, const std::array<double, 4>& components) {
            m_factory = factory;
            m_components = components;
            return Color(1, 2, 3);
        };
        installEditorServices(services);
    }

    std::vector<NodeDescription> m_types = colorNodeTypes();
    QtColorFactory m_factory = QtColorFactory::RgbF;
    std::array<double, 4> m_components{};
};
} // namespace

TEST_F(ColorNodes, TheEditorScalesAndClampsComponentsForItsColourClass)
{
    recordEditorColours();
    const struct
    {
        const char* identifier;
        std::vector<NodeValue> inputs;
        QtColorFactory factory;
        std::array<double, 4> components;
    } cases[] = {
        // 2.55 is a little below its decimal value: 50 gives 127, 90 gives 229.
        {"CreateCMYKColor", {I(50)}, QtColorFactory::Cmyk, {127, 0, 0, 0}},
        {"CreateCMYKColor", {I(90), I(100), I(150), I(-5)}, QtColorFactory::Cmyk, {229, 255, 255, 0}},
        {"CreateHSBColor", {I(360), I(50), I(100)}, QtColorFactory::Hsv, {359, 127, 255, 0}},
        {"CreateHSBColor", {I(-10)}, QtColorFactory::Hsv, {0, 0, 0, 0}},
        {"CreateCMYKColorNormal", {D(1.5), D(-0.2), D(kNaN), D(0.5)}, QtColorFactory::CmykF, {1, 0, 0, 0.5}},
        {"CreateHSBColorNormal", {D(0.2)}, QtColorFactory::HsvF, {double(0.2f), 0, 0, 0}},
        {"CreateRGBColorNormal", {D(2.0), D(0.25), D(-1.0)}, QtColorFactory::RgbF, {1, 0.25, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(hasChannels(on(NodeSide::Editor, c.identifier, c.inputs), {1, 2, 3})) << c.identifier;
        EXPECT_EQ(m_factory, c.factory) << c.identifier;
        EXPECT_EQ(m_components, c.components) << c.identifier;
    }
}

TEST_F(ColorNodes, TheEditorsColoursAreItsColourClasssInRgb)
{
    installQtEditorServices();
    const struct
    {
        const char* identifier;
        std::vector<NodeValue> inputs;
        QColor qt;
    } cases[] = {
        {"CreateCMYKColor", {}, QColor::fromCmyk(0, 0, 0, 0)},
        {"CreateCMYKColor", {I(50), I(10), I(0), I(20)}, QColor::fromCmyk(127, 26, 0, 51)},
        {"CreateCMYKColorNormal", {D(0.5), D(0.1), D(0.0), D(0.2)}, QColor::fromCmykF(0.5f, 0.1f, 0.0f, 0.2f)},
        {"CreateHSBColor", {I(200), I(50), I(90)}, QColor::fromHsv(200, 127, 229)},
        {"CreateHSBColorNormal", {D(0.5), D(0.5), D(0.5)}, QColor::fromHsvF(0.5f, 0.5f, 0.5f)},
        {"CreateRGBColorNormal", {D(0.5), D(0.2), D(1.0)}, QColor::fromRgbF(0.5f, 0.2f, 1.0f)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(hasChannels(on(NodeSide::Editor, c.identifier, c.inputs), rgbOf(c.qt))) << c.identifier;
    }
    EXPECT_TRUE(hasChannels(on(NodeSide::Editor, "CreateCMYKColor", {}), {255, 255, 255}));
}

TEST_F(ColorNodes, ThePluginConvertsToRgbWithItsOwnRounding)
{
    const struct
    {
        const char* identifier;
        std::vector<NodeValue> inputs;
        Color expected;
    } cases[] = {
        {"CreateCMYKColor", {I(50)}, Color(CmykColor{127, 0, 0, 0})},
        {"CreateCMYKColorNormal", {D(0.5), D(1.5)}, Color(CmykColor{127, 255, 0, 0})},
        // 50 % times 2.55 lies just below 127.5 and rounds to 127; the
        // shared colour class takes hue 359 as the full circle.
        {"CreateHSBColor", {I(360), I(50), I(100)}, Color(HsvColor{359, 127, 255})},
        {"CreateHSBColorNormal", {D(0.5), D(0.5), D(1.0)}, Color(HsvColor{179, 127, 255})},
        {"CreateRGBColorNormal", {D(0.5), D(kNaN), D(1.0)}, Color(128, 0, 255)},
    };
    for (const auto& c : cases) {
        const Channels rgb{c.expected.red(), c.expected.green(), c.expected.blue()};
        EXPECT_TRUE(hasChannels(on(NodeSide::Plugin, c.identifier, c.inputs), rgb)) << c.identifier;
    }
}

TEST_F(ColorNodes, RgbComponentsAreClampedOnBothSides)
{
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        EXPECT_TRUE(hasChannels(on(side, "CreateRGBColor", {I(300), I(-1), I(128)}), {255, 0, 128}));
        EXPECT_TRUE(hasChannels(on(side, "CreateRGBColor", {}), {0, 0, 0}));
    }
}

TEST_F(ColorNodes, HexTexts)
{
    installQtEditorServices();
    const struct
    {
        std::string text;
        Channels editor;
        Channels plugin;
    } cases[] = {
        {"ffffff", {255, 255, 255}, {255, 255, 255}},
        {"#ff8000", {255, 128, 0}, {255, 128, 0}},
        {"FF8000", {255, 128, 0}, {255, 128, 0}},
        // Digits after the sixth are ignored by the editor; the plug-in reads an alpha pair.
        {"ff8000ff", {255, 128, 0}, {255, 128, 0}},
        {"#fff", {0, 0, 0}, {255, 255, 255}},
        {"#ff8000" "0", {255, 128, 0}, {0, 0, 0, false}},
        {"zz0000", {0, 0, 0}, {0, 0, 0, false}},
        {"red", {0, 0, 0}, {255, 0, 0}},
        {"", {0, 0, 0}, {0, 0, 0}},
        // Six units after a "#" that stands first: the editor reads from the "#" and fails.
        {"#12345", {0, 0, 0}, {0, 0, 0, false}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(hasChannels(on(NodeSide::Editor, "CreateRGBColorFromHex", {S(c.text)}), c.editor)) << c.text;
        const NodeValue plugin = on(NodeSide::Plugin, "CreateRGBColorFromHex", {S(c.text)});
        if (c.plugin.valid) {
            EXPECT_TRUE(hasChannels(plugin, c.plugin)) << c.text;
        } else {
            EXPECT_FALSE(std::get<Color>(plugin).isValid()) << c.text;
        }
    }
}

} // namespace colorNodesTest
