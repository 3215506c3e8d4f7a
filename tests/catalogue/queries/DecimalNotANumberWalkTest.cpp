// Every Decimal input of every command node type of the catalogue, linked to
// a value that is not a number (ticked where it has a check box), run once in
// each program's reading of the shared callbacks against the in-memory host:
// no event is ever played with a NaN, whichever path the value takes to the
// descriptor (an option table, a builder's own arithmetic, a list). The types
// are those the editor's registry describes, never listed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "photoshop/core/FailureReason.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/queries/CatalogueCommands.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"

namespace decimalNotANumberWalkTest {
namespace {

// A document with a selected pixel layer and a shape layer, a selection and a
// timeline, so that most commands reach their play.
const char kDocument[] = R"({"documents": [{"name": "D", "width": 200, "height": 100, "layers": [
    {"name": "Background", "background": true},
    {"name": "Pixels", "kind": 1, "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}}],
    "selected": ["Pixels"], "selection": {"left": 1, "top": 2, "right": 30, "bottom": 40},
    "timeline": {"frameRate": 24, "duration": {"seconds": 10}}}]})";

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Outcome
{
    std::vector<OSErr> reports;
    std::string played;
    std::string reason;
};

// The node run once in side with input linked to a NaN, against a host of
// its own: what it reported, every event played as text, and the words a
// refusal kept.
Outcome runWithNaN(const NodeDescription& d, int input, NodeSide side)
{
    AsynchronousHost session;
    std::string error;
    EXPECT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
    NeutralNodeDouble source(describeTestSourceNode(NodeValue(kNaN)));
    NeutralNodeDouble node(d);
    node.setSide(side);
    node.linkInput(input, source, 0);
    if (d.parameters[static_cast<std::size_t>(input)].checkable)
        node.setChecked(input, true);
    TakeRefusedGetReason();
    Outcome outcome;
    node.execute(false);
    outcome.reason = TakeRefusedGetReason();
    outcome.reports = node.reports();
    for (const PlayRecord& play : session.host().plays())
        if (play.hasDescriptor)
            outcome.played += descriptorText(play.descriptor, &session.host());
    return outcome;
}

// A decimal of a played descriptor that is not a number ("doub nan",
// "UntF '#Prc' -nan").
bool holdsNaN(const std::string& played)
{
    static const std::regex notANumber(" -?nan\n");
    return std::regex_search(played, notANumber);
}

} // namespace

TEST(DecimalNotANumberWalk, NoCommandPlaysADecimalThatIsNotANumber)
{
    const BrindlewickRegistry::DescribedTypes described = describeEditorCatalogue();
    const std::vector<const NodeDescription*> commands =
        catalogueCommands(described, [](const NodeDescription& d) {
            return hasInput(d, [](const ParameterDeclaration& p) { return p.type == NeutralParameterType::Decimal; });
        });
    ASSERT_FALSE(commands.empty());
    std::size_t walked = 0;
    std::size_t refusedInWords = 0;
    for (const NodeDescription* command : commands) {
        for (const ParameterDeclaration& p : command->parameters) {
            if (p.type != NeutralParameterType::Decimal)
                continue;
            for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
                SCOPED_TRACE(command->identifier + " \"" + p.key + "\"" +
                             (side == NodeSide::Editor ? " (editor)" : " (plug-in)"));
                const Outcome outcome = runWithNaN(*command, p.index, side);
                ++walked;
                EXPECT_FALSE(holdsNaN(outcome.played)) << outcome.played;
                EXPECT_EQ(outcome.reports.size(), 1u);
                if (outcome.reports.size() == 1 && outcome.reports[0] == kErrParm &&
                    outcome.reason.find("is not a number") != std::string::npos)
                    ++refusedInWords;
            }
        }
    }
    EXPECT_GT(walked, 100u);
    // Most NaNs reach a put and are refused there; the others are clamped,
    // rounded or not written by their command.
    EXPECT_GT(refusedInWords, walked / 4) << refusedInWords << " of " << walked;
}

// The polygon's star ratio linked to a NaN: refused, in words that name the
// key, and nothing is played, in both programs.
TEST(DecimalNotANumberWalk, ANaNStarRatioIsRefusedInWordsAndNotPlayed)
{
    const BrindlewickRegistry::DescribedTypes described = describeEditorCatalogue();
    const auto it = described.descriptions.find(QStringLiteral("NewPolygonShape"));
    ASSERT_NE(it, described.descriptions.end());
    const NodeDescription& polygon = *it->second;
    int ratio = -1;
    for (const ParameterDeclaration& p : polygon.parameters)
        if (p.key == "ratio")
            ratio = p.index;
    ASSERT_GE(ratio, 0);
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        SCOPED_TRACE(side == NodeSide::Editor ? "editor" : "plug-in");
        const Outcome outcome = runWithNaN(polygon, ratio, side);
        EXPECT_EQ(outcome.reports, std::vector<OSErr>{kErrParm});
        EXPECT_EQ(outcome.played.find("'Plgn'"), std::string::npos) << outcome.played;
        EXPECT_NE(outcome.reason.find("is not a number"), std::string::npos) << outcome.reason;
        EXPECT_NE(outcome.reason.find("tarRatio"), std::string::npos) << outcome.reason;
    }
}

} // namespace decimalNotANumberWalkTest
