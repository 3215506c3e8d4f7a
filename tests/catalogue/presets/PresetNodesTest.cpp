// The contour, pattern and font nodes: their descriptions against the
// folder's fixture, and every node read in both programs from one fixture:
// the plug-in's lists read from the in-memory host's "presetManager" and
// "fontList", the editor's from the link's lists, which come from
// "CachedPhotoshopInfo.json" when no plug-in answers (this test's link
// session may not link, so no socket is made).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "catalogue/presets/PresetNodeTypes.h"
#include "catalogue/presets/editor/EditorPhotoshopLists.h"
#include "catalogue/presets/plugin/PluginPhotoshopLists.h"
#include "link/core/PhotoshopInfo.h"
#include "model/pickers/FontLists.h"
#include "model/pickers/PhotoshopListsProvider.h"
#include "platform/memhost/HostFixture.h"
#include "plugin/engine/PhotoshopInformationLists.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"

namespace {

const QStringList kContours = {"Linear", "Cone", "Ring", "Cone"};
const QStringList kPatterns = {"Bubbles", "Wood"};
// Families in the order the plug-in groups the host's parallel lists.
const QList<PhotoshopFontFamily> kFonts = {
    {"Arial", {{"Regular", "ArialMT"}, {"Bold", "Arial-BoldMT"}}},
    {"Tahoma", {{"Regular", "Tahoma"}}},
};

const char kFixture[] = R"({"documents": [{"name": "Poster"}],
  "fonts": [{"family": "Arial", "style": "Regular", "postScript": "ArialMT"},
            {"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"},
            {"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}],
  "presets": {"patterns": ["Bubbles", "Wood"], "contours": ["Linear", "Cone", "Ring", "Cone"]}})";

// The editor's font source in this test: the link client's fonts (here the
// cached copy), as the running editor's provider gives them.
class ClientFontsProvider : public PhotoshopListsProvider
{
public:
    explicit ClientFontsProvider(std::shared_ptr<PhotoshopInfoClient> client)
        : m_client(std::move(client))
    {}
    bool fetchActionSets(QList<ActionSetInfoClass>&) override { return false; }
    bool fetchFonts(QList<FontFamilyInfo>& out) override
    {
        QList<PhotoshopFontFamily> fonts;
        if (m_client->fetchFonts(fonts) == PhotoshopInfoClient::Source::Nothing)
            return false;
        for (const PhotoshopFontFamily& family : fonts) {
            FontFamilyInfo info{family.name, {}};
            for (const auto& style : family.styles)
                info.styles.push_back({style.first, style.second});
            out.push_back(info);
        }
        return true;
    }

private:
    std::shared_ptr<PhotoshopInfoClient> m_client;
};

// Both programs' sources over one state: the host loaded from the fixture
// for the plug-in, the cache file written with the same lists for the editor.
class PresetNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_cachePath = m_folder.filePath("CachedPhotoshopInfo.json");
        m_link = std::make_unique<LinkSession>(LinkSide::Editor, std::nullopt, "this test makes no socket", 0);
        m_client = std::make_shared<PhotoshopInfoClient>(*m_link, m_cachePath);
        setPhotoshopInfoClient(m_client);
        setPhotoshopListsProvider(std::make_shared<ClientFontsProvider>(m_client));
        clearPresetLists();
        clearFontLists();
        installPhotoshopLists(NodeSide::Editor, std::make_shared<EditorPhotoshopLists>(m_cachePath));

        setInformationLists(std::make_unique<plugin::PhotoshopInformationLists>());
        installPluginPhotoshopLists();
    }
    void TearDown() override
    {
        installPhotoshopLists(NodeSide::Editor, nullptr);
        installPhotoshopLists(NodeSide::Plugin, nullptr);
        setInformationLists(nullptr);
        clearPresetLists();
        clearFontLists();
        setPhotoshopListsProvider(nullptr);
        setPhotoshopInfoClient(nullptr);
    }

    void loadBoth(const char* fixture, bool cache = true)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(m_session.host(), fixture, error)) << error;
        if (!cache)
            return;
        const std::pair<PhotoshopInfoKind, QJsonValue> lists[] = {
            {PhotoshopInfoKind::Contours, namesToJson(kContours)},
            {PhotoshopInfoKind::Patterns, namesToJson(kPatterns)},
            {PhotoshopInfoKind::Fonts, fontsToJson(kFonts)},
        };
        for (const auto& [kind, json] : lists) {
            ASSERT_TRUE(writeCachedPhotoshopInfo(m_cachePath, photoshopInfoKey(kind), [json = json](QJsonValue& value) {
                value = json;
                return true;
            }));
        }
    }

    QTemporaryDir m_folder;
    QString m_cachePath;
    std::unique_ptr<LinkSession> m_link;
    std::shared_ptr<PhotoshopInfoClient> m_client;
    AsynchronousHost m_session;
};

// A list source that fails as a broken link does.
class ThrowingLists : public PhotoshopListsSource
{
public:
    std::optional<std::vector<std::string>> contours() override { throw std::runtime_error("link failure"); }
    std::optional<std::vector<std::string>> patterns() override { throw 11; }
    std::optional<std::vector<FontFamilyEntry>> fonts() override { throw std::runtime_error("link failure"); }
    std::vector<std::string> heldContours() override { throw std::runtime_error("link failure"); }
};

} // namespace

TEST(PresetNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(presetNodeTypes(), "presets");
}

TEST_F(PresetNodes, ContourAndPatternNodesGiveTheSameValuesInBothPrograms)
{
    loadBoth(kFixture);
    expectQueryNodeCases(presetNodeTypes(),
                         {
                             {"GetContourName", {{"contour_index", I(2)}}, {{"contour_name", S("Cone")}}},
                             {"GetContourName", {{"contour_index", I(3)}}, {{"contour_name", S("Ring")}}},
                             refusedQueryCase("GetContourName", {{"contour_index", I(5)}}, {{"contour_name", S("")}}),
                             // The first of two equal names; the same name in other case is none.
                             {"GetContourIndex", {{"contour_name", S("Cone")}}, {{"contour_index", I(2)}}},
                             refusedQueryCase("GetContourIndex", {{"contour_name", S("cone")}}, {{"contour_index", I(0)}}),
                             refusedQueryCase("GetContourIndex", {{"contour_name", S("Ring ")}}, {{"contour_index", I(0)}}),
                             refusedQueryCase("GetContourIndex", {}, {{"contour_index", I(0)}}),
                             {"GetContoursCount", {}, {{"count", I(4)}}},
                             {"GetPatternName", {{"pattern_index", I(2)}}, {{"pattern_name", S("Wood")}}},
                             refusedQueryCase("GetPatternName", {{"pattern_index", I(3)}}, {{"pattern_name", S("")}}),
                             {"GetPatternIndex", {{"pattern_name", S("Bubbles")}}, {{"pattern_index", I(1)}}},
                             {"GetPatternsCount", {}, {{"count", I(2)}}},
                         });
}

TEST_F(PresetNodes, FontNodesGiveTheSameValuesInBothPrograms)
{
    loadBoth(kFixture);
    expectQueryNodeCases(presetNodeTypes(),
                         {
                             {"GetFontsCount", {}, {{"count", I(2)}}},
                             {"GetFontFamilyName", {{"font_index", I(2)}}, {{"family_name", S("Tahoma")}}},
                             refusedQueryCase("GetFontFamilyName", {{"font_index", I(3)}}, {{"family_name", S("")}}),
                             {"GetFontStyleName", {{"font_index", I(1)}, {"style_index", I(2)}},
                              {{"font_style", S("Bold")}}},
                             refusedQueryCase("GetFontStyleName", {{"font_index", I(2)}, {"style_index", I(2)}},
                                              {{"font_style", S("")}}),
                             {"GetFontName", {{"font_index", I(1)}, {"style_index", I(2)}},
                              {{"font_name", S("Arial Bold")}}},
                             refusedQueryCase("GetFontName", {{"font_index", I(1)}, {"style_index", I(3)}}, {{"font_name", S("")}}),
                             refusedQueryCase("GetFontName", {{"font_index", I(3)}, {"style_index", I(1)}}, {{"font_name", S("")}}),
                             {"FindFontByName", {{"font_name", S("Tahoma Regular")}}, {{"font_index", I(2)}}},
                             {"FindFontByName", {{"font_name", S("Arial Bold")}}, {{"font_index", I(1)}}},
                             // Case, a bare family name and a PostScript name find nothing.
                             {"FindFontByName", {{"font_name", S("arial bold")}}, {{"font_index", I(0)}}},
                             {"FindFontByName", {{"font_name", S("Arial")}}, {{"font_index", I(0)}}},
                             {"FindFontByName", {{"font_name", S("Arial-BoldMT")}}, {{"font_index", I(0)}}},
                         });
}

// Indexes below the inputs' minimum reach a node only through a link; one
// outside the list finds nothing and is refused, in both programs.
TEST_F(PresetNodes, IndexesOutsideTheListsAreRefused)
{
    loadBoth(kFixture);
    const struct
    {
        const char* identifier;
        std::vector<NodeValue> inputs;
        NodeValue value; // when not refused
        bool refused;
    } cases[] = {
        {"GetContourName", {I(0)}, S(""), true},
        {"GetContourName", {I(-1)}, S(""), true},
        {"GetPatternName", {I(0)}, S(""), true},
        {"GetPatternName", {I(1)}, S("Bubbles"), false},
        {"GetFontFamilyName", {I(0)}, S(""), true},
        {"GetFontFamilyName", {I(-3)}, S(""), true},
        {"GetFontStyleName", {I(1), I(0)}, S(""), true},
        {"GetFontName", {I(2), I(-1)}, S(""), true},
        {"GetFontName", {I(2), I(1)}, S("Tahoma Regular"), false},
    };
    const std::vector<NodeDescription> types = presetNodeTypes();
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        for (const auto& c : cases) {
            NeutralNodeDouble node(describedType(types, c.identifier));
            node.setSide(side);
            for (std::size_t i = 0; i < c.inputs.size(); ++i)
                ASSERT_TRUE(node.setConstant(static_cast<int>(i), c.inputs[i])) << c.identifier;
            EXPECT_EQ(node.output(0), c.refused ? NodeValue(std::monostate()) : c.value) << c.identifier;
            EXPECT_EQ(node.refusal() != noErr, c.refused) << c.identifier;
        }
    }
}

TEST_F(PresetNodes, AFontNameFedBackFindsItsFontIndex)
{
    loadBoth(kFixture);
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        const std::vector<NodeDescription> types = presetNodeTypes();
        for (std::int32_t font = 1; font <= 2; ++font) {
            for (std::int32_t style = 1; style <= 2; ++style) {
                const NodeValue name = evaluateOnSide(describedType(types, "GetFontName"), side, {I(font), I(style)});
                // A style past the family's last is refused: no name to feed back.
                if (std::holds_alternative<std::monostate>(name))
                    continue;
                EXPECT_EQ(evaluateOnSide(describedType(types, "FindFontByName"), side, {name}), I(font))
                    << describeValue(name);
            }
        }
    }
}

// No lists at all: nothing cached for the editor, and a host whose
// application answers no Get. Every node refuses, the counts and the search
// by name too: a list that could not be read has no count.
TEST_F(PresetNodes, WithoutListsEveryNodeRefuses)
{
    setInformationLists(std::make_unique<plugin::PhotoshopInformationLists>());
    m_session.host().application() = HostApplication();
    loadBoth(R"({"documents": [], "applicationAnswers": false})", false);
    expectQueryNodeCases(presetNodeTypes(),
                         {
                             refusedQueryCase("GetContoursCount", {}, {{"count", I(0)}}),
                             refusedQueryCase("GetPatternsCount", {}, {{"count", I(0)}}),
                             refusedQueryCase("GetContourName", {}, {{"contour_name", S("")}}),
                             refusedQueryCase("GetPatternIndex", {{"pattern_name", S("")}}, {{"pattern_index", I(0)}}),
                             refusedQueryCase("GetFontsCount", {}, {{"count", I(0)}}),
                             refusedQueryCase("FindFontByName", {{"font_name", S("Arial Bold")}}, {{"font_index", I(0)}}),
                             refusedQueryCase("GetFontName", {}, {{"font_name", S("")}}),
                             refusedQueryCase("GetFontStyleName", {}, {{"font_style", S("")}}),
                             refusedQueryCase("GetFontFamilyName", {}, {{"family_name", S("")}}),
                         });
}

// Lists the host gave empty were read: their counts are 0 and the search by
// name answers 0; a lookup by position finds nothing and is refused. (The
// editor keeps no empty list, so only the plug-in reads one.)
TEST_F(PresetNodes, EmptyListsCountZeroAndTheSearchAnswersZero)
{
    setInformationLists(std::make_unique<plugin::PhotoshopInformationLists>());
    m_session.host().application() = HostApplication();
    loadBoth(R"({"documents": [], "presets": {"contours": [], "patterns": []}, "fonts": []})", false);
    const std::vector<NodeDescription> types = presetNodeTypes();
    const std::pair<const char*, std::vector<NodeValue>> answered[] = {
        {"GetContoursCount", {}}, {"GetPatternsCount", {}}, {"GetFontsCount", {}}, {"FindFontByName", {S("Arial Bold")}}};
    for (const auto& [identifier, inputs] : answered)
        EXPECT_EQ(evaluateOnSide(describedType(types, identifier), NodeSide::Plugin, inputs), I(0)) << identifier;
    const std::pair<const char*, std::vector<NodeValue>> refused[] = {
        {"GetContourName", {I(1)}}, {"GetPatternIndex", {S("Wood")}}, {"GetFontName", {I(1), I(1)}}};
    for (const auto& [identifier, inputs] : refused)
        EXPECT_EQ(evaluateOnSide(describedType(types, identifier), NodeSide::Plugin, inputs), NodeValue(std::monostate()))
            << identifier;
}

// Every refusal says what was missing, in the words the run's line gives
// after the code's meaning.
TEST_F(PresetNodes, ARefusalSaysWhatWasMissing)
{
    loadBoth(kFixture);
    const std::vector<NodeDescription> types = presetNodeTypes();
    const struct
    {
        const char* identifier;
        std::vector<std::pair<std::string, NodeValue>> inputs;
        const char* reason;
    } cases[] = {
        {"GetContourName", {{"contour_index", I(7)}}, "no contour 7 (the list has 4)"},
        {"GetPatternIndex", {{"pattern_name", S("Stone")}}, "no pattern named \"Stone\""},
        {"GetFontFamilyName", {{"font_index", I(3)}}, "no font 3 (the list has 2)"},
        {"GetFontStyleName", {{"font_index", I(2)}, {"style_index", I(2)}},
         "no style 2 in the font family \"Tahoma\" (it has 1)"},
    };
    for (const auto& c : cases) {
        const std::vector<QueryOutputPull> pulls = pullQueryOutputs(describedType(types, c.identifier), c.inputs);
        ASSERT_EQ(pulls.size(), 1u) << c.identifier;
        EXPECT_NE(pulls[0].pluginRefusal, noErr) << c.identifier;
        EXPECT_EQ(pulls[0].pluginReason, c.reason) << c.identifier;
    }
    installPhotoshopLists(NodeSide::Plugin, nullptr);
    const std::vector<QueryOutputPull> unread = pullQueryOutputs(describedType(types, "GetFontsCount"), {});
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_EQ(unread[0].pluginReason, "the font list could not be read");
}

// A host that reports ZStrings 0 units long (not even the terminator) gives
// empty names, read without running past any buffer.
TEST_F(PresetNodes, ZeroLengthNamesFromTheHostAreEmptyTexts)
{
    loadBoth(kFixture, false);
    m_session.host().setZeroStringLengths(true);
    const std::vector<NodeDescription> types = presetNodeTypes();
    EXPECT_EQ(evaluateOnSide(describedType(types, "GetContoursCount"), NodeSide::Plugin, {}), I(4));
    EXPECT_EQ(evaluateOnSide(describedType(types, "GetContourName"), NodeSide::Plugin, {I(1)}), S(""));
    EXPECT_EQ(evaluateOnSide(describedType(types, "GetContourIndex"), NodeSide::Plugin, {S("")}), I(1));
    m_session.host().setZeroStringLengths(false);
}

// A list source that throws (a socket failure behind the editor's lists)
// gives lists that could not be read: every node refuses, the count too;
// nothing escapes the output callbacks.
TEST_F(PresetNodes, AFailingListSourceRefusesAndThrowsNothing)
{
    installPhotoshopLists(NodeSide::Editor, std::make_shared<ThrowingLists>());
    const std::vector<NodeDescription> types = presetNodeTypes();
    const std::pair<const char*, std::vector<NodeValue>> reads[] = {
        {"GetContoursCount", {}}, {"GetPatternName", {I(1)}}, {"FindFontByName", {S("Arial Bold")}},
        {"GetFontName", {I(1), I(1)}}};
    for (const auto& [identifier, inputs] : reads) {
        NodeValue value;
        EXPECT_NO_THROW(value = evaluateOnSide(describedType(types, identifier), NodeSide::Editor, inputs))
            << identifier;
        EXPECT_EQ(value, NodeValue(std::monostate())) << identifier << " " << describeValue(value);
    }
    EXPECT_TRUE(heldContourNames().empty());
}

// What factories may list: the editor's cached copy, read without asking.
TEST_F(PresetNodes, HeldNamesAreTheEditorsCachedCopy)
{
    loadBoth(kFixture);
    EXPECT_EQ(heldContourNames(), (std::vector<std::string>{"Linear", "Cone", "Ring", "Cone"}));
    EXPECT_EQ(heldPatternNames(), (std::vector<std::string>{"Bubbles", "Wood"}));
    installPhotoshopLists(NodeSide::Editor, nullptr);
    EXPECT_TRUE(heldContourNames().empty()) << "the plug-in's factories list no names";
}
