// The state pshost starts from in scripts/run.sh (tools/pshost/start.json),
// and the fixture example its help shows: both are fixtures it reads, the
// first with every font the node types start with and no document open.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/registration/DescribedCatalogue.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tools/pshost/PsHostOptions.h"

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The full names ("Tahoma Regular") of the fonts a fixture lists.
std::set<std::string> fixtureFonts(const std::string& json)
{
    rapidjson::Document root;
    root.Parse(json.c_str());
    std::set<std::string> names;
    if (root.HasParseError() || !root.IsObject() || !root.HasMember("fonts") || !root["fonts"].IsArray())
        return names;
    for (const auto& font : root["fonts"].GetArray())
        if (font.IsObject() && font.HasMember("family") && font.HasMember("style"))
            names.insert(std::string(font["family"].GetString()) + " " + font["style"].GetString());
    return names;
}

// The fonts that the node types' font inputs start with, by node id.
std::set<std::pair<std::string, std::string>> catalogueDefaultFonts()
{
    std::set<std::pair<std::string, std::string>> fonts;
    for (const CatalogueProgram program : {CatalogueProgram::Editor, CatalogueProgram::Plugin})
        forEachDescribed(program, catalogueFamilies(), [&](std::size_t, const CatalogueFamily&, NodeDescription& d) {
            for (const ParameterDeclaration& parameter : d.parameters)
                if (parameter.type == NeutralParameterType::FontList && !parameter.textDefault.empty())
                    fonts.emplace(parameter.textDefault, d.identifier);
        });
    return fonts;
}

} // namespace

TEST(PsHostStartState, OpensNoDocumentAndHoldsEveryFontTheNodeTypesStartWith)
{
    const std::string json = fileText(BW_PSHOST_START_FIXTURE);
    ASSERT_FALSE(json.empty()) << BW_PSHOST_START_FIXTURE;
    MemHost host;
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, json, error)) << error;
    EXPECT_TRUE(host.documents().documents().empty()) << "no document until the user makes or opens one";
    EXPECT_FALSE(host.documents().files.empty()) << "a file the user can open";

    const std::set<std::string> listed = fixtureFonts(json);
    EXPECT_GE(listed.size(), 5u);
    const auto defaults = catalogueDefaultFonts();
    ASSERT_FALSE(defaults.empty()) << "New Text Layer starts with a font";
    for (const auto& [font, node] : defaults)
        EXPECT_EQ(listed.count(font), 1u) << node << " starts with " << font;

    // The preset lists and the default action set that lists and getters show.
    rapidjson::Document root;
    root.Parse(json.c_str());
    for (const char* list : {"contours", "patterns", "gradients", "customShapes"})
        EXPECT_GT(root["presets"][list].Size(), 0u) << list;
    EXPECT_EQ(host.application().actionSets.size(), 1u);
}

TEST(PsHostStartState, TheHelpsFixtureExampleIsOneItReads)
{
    const std::string help = psHostHelp();
    const std::size_t start = help.find("{\"documents\"");
    ASSERT_NE(start, std::string::npos) << help;
    const std::size_t end = help.find("}}\n", start);
    ASSERT_NE(end, std::string::npos) << help;
    const std::string example = help.substr(start, end + 2 - start);
    MemHost host;
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, example, error)) << error << "\n" << example;
    ASSERT_EQ(host.documents().documents().size(), 1u);
    EXPECT_EQ(host.documents().documents().front().layers.size(), 2u);
    EXPECT_EQ(host.documents().files.size(), 1u);
    EXPECT_EQ(fixtureFonts(example), (std::set<std::string>{"Tahoma Regular"}));
    EXPECT_EQ(host.application().actionSets.size(), 1u);
}
