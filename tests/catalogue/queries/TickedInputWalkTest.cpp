// Every command node type of the catalogue that has checkable inputs, played
// once for each of them with that input alone ticked while every checkable
// input holds a value of its own that is not its default: the editor's node
// model and the plug-in's (loaded from what the editor saved) play the same
// events with the same descriptors and report the same results. An unticked
// term of a range that goes whole, or a clamp that follows an unticked
// field, would otherwise carry the box value in one program and the default
// in the other. The types are those the editor's registry describes, never
// listed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/queries/CatalogueCommands.h"

namespace tickedInputWalkTest {
namespace {

// A document whose current layer is a Color Balance adjustment layer, with a
// layer of each kind the setters address by index, ID or name beside it, a
// selection, a guide and a timeline.
const char kDocument[] = R"({"documents": [{"name": "D", "width": 200, "height": 100, "layers": [
    {"name": "Background", "background": true},
    {"name": "Pixels", "kind": 1, "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}},
    {"name": "Lvls", "adjustment": {"class": "Lvls"}},
    {"name": "HStr", "adjustment": {"class": "HStr"}},
    {"name": "ClrB", "adjustment": {"class": "ClrB"}}],
    "selected": ["ClrB"], "selection": {"left": 1, "top": 2, "right": 30, "bottom": 40},
    "timeline": {"frameRate": 24, "duration": {"seconds": 10}}}]})";

// A value of the input's type that is not its declared default, within its
// range; none for the types a constant cannot be told apart by here
// (gradients, actions, searches).
NodeValue otherThanDefault(const ParameterDeclaration& p)
{
    switch (p.type) {
    case NeutralParameterType::Boolean:
        return !p.boolDefault;
    case NeutralParameterType::Integer:
        if (p.intDefault < p.intMaximum)
            return std::int32_t(p.intDefault + 1);
        return p.intDefault > p.intMinimum ? NodeValue(std::int32_t(p.intDefault - 1)) : NodeValue();
    case NeutralParameterType::Decimal: {
        const double step = p.decimalStep > 0 ? p.decimalStep : 1.0;
        if (p.decimalDefault + step <= p.decimalMaximum)
            return p.decimalDefault + step;
        return p.decimalDefault - step >= p.decimalMinimum ? NodeValue(p.decimalDefault - step) : NodeValue();
    }
    case NeutralParameterType::List: {
        const NodeValue start = p.defaultValue();
        for (std::int32_t value : p.listItemValues())
            if (NodeValue(value) != start)
                return value;
        return {};
    }
    case NeutralParameterType::String:
    case NeutralParameterType::FontList:
        return p.textDefault + "B";
    case NeutralParameterType::Color:
        return Color(12, 34, 56);
    default:
        return {};
    }
}

// Every event the host recorded, with its dialog option, result and
// descriptor as text.
std::string playedText(MemHost& host)
{
    std::ostringstream text;
    for (const PlayRecord& play : host.plays())
        text << "event " << play.event << " options " << play.options << " result " << play.result << "\n"
             << (play.hasDescriptor ? descriptorText(play.descriptor, &host) : std::string("(no descriptor)\n"));
    return text.str();
}

struct PlayedRun
{
    std::vector<OSErr> reports;
    std::string played;
};

PlayedRun run(const NodeDescription& d, const std::vector<std::pair<std::string, NodeValue>>& inputs,
        const std::string& ticked, const std::vector<std::string>& unticked, bool plugin)
{
    AsynchronousHost session;
    std::string error;
    EXPECT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
    PlayedRun result;
    result.reports = runCommandWithInputs(d, inputs, {ticked}, plugin, unticked);
    result.played = playedText(session.host());
    return result;
}

} // namespace

TEST(TickedInputWalk, OneTickedTermPlaysTheSameInBothPrograms)
{
    const BrindlewickRegistry::DescribedTypes described = describeEditorCatalogue();
    const std::vector<const NodeDescription*> commands =
        catalogueCommands(described, [](const NodeDescription& d) {
            return hasInput(d, [](const ParameterDeclaration& p) { return p.checkable; });
        });
    ASSERT_FALSE(commands.empty());

    std::size_t walked = 0;
    std::size_t playing = 0;
    std::vector<std::string> playedRanges;
    for (const NodeDescription* command : commands) {
        std::vector<std::pair<std::string, NodeValue>> inputs;
        std::vector<std::string> checkable;
        for (const ParameterDeclaration& p : command->parameters) {
            if (!p.checkable)
                continue;
            checkable.push_back(p.key);
            if (NodeValue value = otherThanDefault(p); !std::holds_alternative<std::monostate>(value))
                inputs.emplace_back(p.key, std::move(value));
        }
        for (const std::string& ticked : checkable) {
            SCOPED_TRACE(command->identifier + " with \"" + ticked + "\" ticked");
            std::vector<std::string> unticked;
            for (const std::string& key : checkable)
                if (key != ticked)
                    unticked.push_back(key);
            const PlayedRun editor = run(*command, inputs, ticked, unticked, false);
            const PlayedRun plugin = run(*command, inputs, ticked, unticked, true);
            EXPECT_EQ(editor.reports, plugin.reports);
            EXPECT_EQ(editor.played, plugin.played);
            ++walked;
            if (!editor.played.empty()) {
                ++playing;
                if (command->identifier == "SetColorBalanceLayerByIndex" ||
                    command->identifier == "ImageAdjustmentsLevelsRGB")
                    playedRanges.push_back(command->identifier + " " + ticked);
            }
        }
    }
    // The walk reaches the ranges that go whole, on a layer they play on.
    EXPECT_GT(walked, 100u);
    EXPECT_GT(playing, walked / 2) << playing << " of " << walked << " played";
    EXPECT_NE(std::find(playedRanges.begin(), playedRanges.end(), "SetColorBalanceLayerByIndex sh_green"),
              playedRanges.end());
    EXPECT_NE(std::find(playedRanges.begin(), playedRanges.end(), "ImageAdjustmentsLevelsRGB rgb_high_in"),
              playedRanges.end());
}

} // namespace tickedInputWalkTest
