/*
 * Drives the gradient point node types, which add, remove or clear colour and opacity stops, and
 * checks the edited lists. The first test runs a table of inputs on the editor and the plug-in
 * side and compares the resulting gradient as one line of text built by stops(). The second reads
 * the flags that mark a list as unsorted, then links two nodes to show that an edit leaves the
 * source's gradient alone.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "catalogue/values/gradient/GradientNodeTypes.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace {
// A gradient's lists in their order: colour stops as "r,g,b@location/midpoint",
// opacity stops as "opacity@location/midpoint".
std::string stops(const NodeValue& value)
{
    // std::get throws when the node yields anything but a gradient, so a wrong output type fails
    // the test instead of printing as empty lists.
    const GradientData& g = std::get<GradientData>(value);
    std::ostringstream out;
    for (const ColorPointPtr& p : g.colorPoints()) {
        // The space follows each colour stop but precedes each opacity stop. An empty colour list
        // thus starts the text with "|", and an empty opacity list ends it there.
        out << p->color.red() << "," << p->color.green() << "," << p->color.blue() << "@" << p->location << "/"
            << p->midpoint << " ";
    }
    out << "|";
    for (const OpacityPointPtr& p : g.opacityPoints()) {
        out << " " << p->opacity << "@" << p->location << "/" << p->midpoint;
    }
    return out.str();
}

NodeValue G(const GradientData& gradient)
{
    return NodeValue(gradient);
}

// The tail expected wherever a node leaves the opacity list untouched; it starts at the separator
// because the colour part brings its own trailing space.
const std::string kDefaultOpacity = "| 100@0/50 100@100/50";
} // namespace

// Positions count list entries, not locations. Adding at 0 puts the stop in front, while 7 and -5
// lie outside the two-stop list and append it; removing at 2 or -1 changes nothing. The lists are
// not re-sorted, so a stop at 0 % may follow one at 100 %. An opacity of 130 ends up as 100.
TEST(GradientPoints, EditTheStopListsByPosition)
{
    const std::vector<NodeDescription> types = gradientPointNodeTypes();
    const Color red(255, 0, 0);
    const struct
    {
        const char* identifier;
        // Leading inputs only: the rest keep the node's defaults, which is why the add rows
        // without a midpoint expect 50.
        std::vector<NodeValue> inputs;
        std::string stops;
    } cases[] = {
        // A fresh node: a white stop at 0 % appended to the default gradient.
        {"GradientAddColorPoint", {}, "0,0,0@0/50 255,255,255@100/50 255,255,255@0/50 " + kDefaultOpacity},
        {"GradientAddColorPoint", {Default(), I(0), NodeValue(red), D(40.0)},
         "255,0,0@40/50 0,0,0@0/50 255,255,255@100/50 " + kDefaultOpacity},
        {"GradientAddColorPoint", {Default(), I(7), NodeValue(red)},
         "0,0,0@0/50 255,255,255@100/50 255,0,0@0/50 " + kDefaultOpacity},
        {"GradientAddColorPoint", {Default(), I(-5), NodeValue(red)},
         "0,0,0@0/50 255,255,255@100/50 255,0,0@0/50 " + kDefaultOpacity},
        // Linked values outside the spin boxes: location bounded to 0..100,
        // midpoint to 0..100 only.
        {"GradientAddColorPoint", {Default(), I(0), NodeValue(red), D(150.0), I(2)},
         "255,0,0@100/2 0,0,0@0/50 255,255,255@100/50 " + kDefaultOpacity},
        {"GradientAddColorPoint", {Default(), I(0), NodeValue(red), D(-3.0), I(120)},
         "255,0,0@0/100 0,0,0@0/50 255,255,255@100/50 " + kDefaultOpacity},
        {"GradientAddTranspPoint", {}, "0,0,0@0/50 255,255,255@100/50 | 100@0/50 100@100/50 0@0/50"},
        {"GradientAddTranspPoint", {Default(), I(1), D(130.0), D(25.0)},
         "0,0,0@0/50 255,255,255@100/50 | 100@0/50 100@25/50 100@100/50"},
        {"GradientRemoveColorPoint", {}, "255,255,255@100/50 " + kDefaultOpacity},
        {"GradientRemoveColorPoint", {Default(), I(2)}, "0,0,0@0/50 255,255,255@100/50 " + kDefaultOpacity},
        {"GradientRemoveColorPoint", {Default(), I(-1)}, "0,0,0@0/50 255,255,255@100/50 " + kDefaultOpacity},
        {"GradientRemoveTranspPoint", {Default(), I(1)}, "0,0,0@0/50 255,255,255@100/50 | 100@0/50"},
        {"GradientRemoveAllColorPoints", {}, kDefaultOpacity},
        {"GradientRemoveAllOpacityPoints", {}, "0,0,0@0/50 255,255,255@100/50 |"},
    };
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        for (const auto& c : cases) {
            EXPECT_EQ(stops(evaluateOnSide(describedType(types, c.identifier), side, c.inputs)), c.stops)
                << c.identifier;
        }
    }
}

TEST(GradientPoints, FlagsAndTheUpstreamValueStayRight)
{
    const std::vector<NodeDescription> types = gradientPointNodeTypes();
    GradientData sorted = GradientData::makeDefault();
    // Both lists start out sorted, so the flags expected below have to come from the edit.
    sorted.sortColorPoints();
    sorted.sortOpacityPoints();
    // The auto return type hands back a gradient by value, not a reference into the temporary
    // result.
    const auto edit = [&](const char* identifier, std::vector<NodeValue> inputs) {
        return std::get<GradientData>(evaluateOnSide(describedType(types, identifier), NodeSide::Plugin, inputs));
    };
    EXPECT_TRUE(edit("GradientAddColorPoint", {G(sorted)}).colorPointsUnsorted());
    EXPECT_TRUE(edit("GradientRemoveTranspPoint", {G(sorted), I(0)}).opacityPointsUnsorted());
    GradientData unsorted = sorted;
    // Marked by hand first, so that a false flag after clearing shows that the node reset it; an
    // empty list has nothing to sort.
    unsorted.markColorPointsUnsorted();
    unsorted.markOpacityPointsUnsorted();
    EXPECT_FALSE(edit("GradientRemoveAllColorPoints", {G(unsorted)}).colorPointsUnsorted());
    EXPECT_FALSE(edit("GradientRemoveAllOpacityPoints", {G(unsorted)}).opacityPointsUnsorted());

    // The node edits a copy: the linked source's gradient is unchanged.
    NeutralNodeDouble source(describeTestSourceNode(G(sorted)));
    NeutralNodeDouble add(describedType(types, "GradientAddColorPoint"));
    add.linkInput(0, source, 0);
    // The adding node is evaluated before the source is read again. An edit made in place would
    // show up as a third stop in the source too.
    EXPECT_EQ(std::get<GradientData>(add.output(0)).colorPoints().size(), 3u);
    EXPECT_EQ(std::get<GradientData>(source.output(0)).colorPoints().size(), 2u);
}
