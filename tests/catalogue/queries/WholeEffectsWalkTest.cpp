// Every effect setter of the catalogue (the "Set ... Effect By Name" types
// that have a "Get ... Effect Options By Name" getter), played with one of
// its fields ticked on a plain layer: the effect it made is present, and
// every field of its getter reads, the image editor's default where the
// setter gave none, in both programs. Two strokes are both present. The
// types are those the editor's registry describes, never listed by hand.
#include <gtest/gtest.h>

#include <regex>
#include <utility>
#include <string>
#include <vector>

#include "model/registry/CatalogueRegistration.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace wholeEffectsWalkTest {

constexpr char kPlain[] = R"({"documents": [{"name": "Styles", "layers": [
    {"name": "Background", "background": true}, {"name": "Plain", "kind": 1}], "selected": ["Plain"]}]})";

// The number of effect kinds Get Layer Effect Present chooses from.
constexpr std::int32_t kEffectKinds = 10;

const BrindlewickRegistry::DescribedTypes& described()
{
    static const BrindlewickRegistry::DescribedTypes types = describeEditorCatalogue();
    return types;
}

const NodeDescription* find(const std::string& identifier)
{
    const auto it = described().descriptions.find(QString::fromStdString(identifier));
    return it == described().descriptions.end() ? nullptr : it->second.get();
}

// Which effect kinds (by their Effect number) Get Layer Effect Present reads
// as present on "Plain", as copy index; every read must answer.
std::vector<std::int32_t> presentKinds(std::int32_t index)
{
    std::vector<std::int32_t> present;
    for (std::int32_t effect = 0; effect < kEffectKinds; ++effect) {
        for (const QueryOutputPull& pull :
             pullQueryOutputs(*find("GetLayerEffectPresentByName"),
                              {{"name", std::string("Plain")}, {"effect", effect}, {"effect_index", index}})) {
            if (pull.editorRefusal != noErr || pull.pluginRefusal != noErr)
                continue; // no effect of that kind: no answer to read
            EXPECT_EQ(describeValue(pull.editorValue), describeValue(pull.pluginValue)) << effect;
            if (describeValue(pull.pluginValue) == describeValue(NodeValue(true)))
                present.push_back(effect);
        }
    }
    return present;
}

class WholeEffects : public ::testing::TestWithParam<bool>
{
protected:
    void load()
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kPlain, error)) << error;
    }
    AsynchronousHost session;
};

TEST_P(WholeEffects, EveryEffectASetterMakesIsPresentAndWhole)
{
    const std::regex setter("Set(.+)EffectByName");
    std::size_t walked = 0;
    for (const auto& [id, description] : described().descriptions) {
        std::smatch m;
        const std::string identifier = description->identifier;
        if (!std::regex_match(identifier, m, setter))
            continue;
        const NodeDescription* getter = find("Get" + m[1].str() + "EffectOptionsByName");
        if (!getter)
            continue;
        SCOPED_TRACE(identifier);
        ++walked;
        // The first of the getter's fields that the setter sets, ticked alone.
        std::string ticked;
        for (const OutputDeclaration& out : getter->outputs)
            for (const ParameterDeclaration& p : description->parameters)
                if (ticked.empty() && p.key == out.key)
                    ticked = p.key;
        ASSERT_FALSE(ticked.empty());
        load();
        EXPECT_EQ(runCommandWithInputs(*description, {{"layer_name", std::string("Plain")}}, {ticked}, GetParam()),
                  std::vector<OSErr>{noErr});
        EXPECT_EQ(presentKinds(1).size(), 1u) << "one kind of effect present after " << ticked;
        for (const QueryOutputPull& pull : pullQueryOutputs(*getter, {{"name", std::string("Plain")}})) {
            // A glow holds a colour or a gradient, never both: with its
            // colour, its gradient is not there to read.
            if (pull.key == "gradient" && m[1].str().find("Glow") != std::string::npos)
                continue;
            EXPECT_EQ(pull.pluginRefusal, noErr) << pull.key << " after " << ticked << ": " << pull.pluginReason;
            EXPECT_EQ(pull.editorRefusal, noErr) << pull.key << " after " << ticked;
            EXPECT_EQ(describeValue(pull.editorValue), describeValue(pull.pluginValue)) << pull.key;
        }
    }
    EXPECT_GE(walked, 12u);
}

// Two strokes: copies 1 and 2 are present, there is no copy 3; the second
// reads its own size, and a stroke set without a Position reads one.
TEST_P(WholeEffects, TwoStrokesAreBothPresent)
{
    load();
    // Copy 0, then one past the last: a second stroke.
    for (const auto& [copy, size] : {std::pair<std::int32_t, double>{0, 3.0}, {1, 7.0}})
        EXPECT_EQ(runCommandWithInputs(*find("SetStrokeEffectByName"),
                                       {{"layer_name", std::string("Plain")}, {"size", size}, {"index", copy}},
                                       {"size"}, GetParam()),
                  std::vector<OSErr>{noErr});
    EXPECT_EQ(presentKinds(1), std::vector<std::int32_t>{1});
    EXPECT_EQ(presentKinds(2), std::vector<std::int32_t>{1});
    EXPECT_TRUE(presentKinds(3).empty());
    for (const QueryOutputPull& pull : pullQueryOutputs(*find("GetStrokeEffectOptionsByName"),
                                                        {{"name", std::string("Plain")}, {"effect_index", 2}})) {
        EXPECT_EQ(pull.pluginRefusal, noErr) << pull.key << ": " << pull.pluginReason;
        if (pull.key == "size") {
            EXPECT_EQ(describeValue(pull.pluginValue), describeValue(NodeValue(7.0)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WholeEffects, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Plugin" : "Editor";
                         });

} // namespace wholeEffectsWalkTest
