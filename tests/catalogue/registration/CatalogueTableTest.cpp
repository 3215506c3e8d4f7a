// The catalogue table as data: its counts, paths and folders, and which of
// its entries are hidden, not listed or absent from the plug-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/registration/CatalogueTable.h"

namespace {

// Checks the catalogue table purely as data: the entries from catalogueEntries(), the distinct
// paths from catalogueCategoryPaths(), and the two lookups findCatalogueEntry and categoryFolders.
// The tests share no state, but their numbers depend on each other, so adding, moving or hiding
// one entry usually means changing several of them. idsWhere gathers the ids that pass a test into
// a set, so its results compare without regard to table order and a repeated id would count once.
// It takes a plain function pointer, so the lambdas passed to it cannot capture anything.
std::set<std::string> idsWhere(bool (*keep)(const CatalogueEntry&))
{
    std::set<std::string> ids;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        if (keep(entry)) {
            ids.insert(entry.id);
        }
    }
    return ids;
}

std::string topFolder(const std::string& path)
{
    // A path without '>' makes find return npos, and substr then keeps the whole string: "Math"
    // stays "Math", while "Photoshop>Layer>Check" gives "Photoshop".
    return path.substr(0, path.find('>'));
}

} // namespace

TEST(CatalogueTable, HoldsEveryNodeTypeOnceInNinetySixPaths)
{
    const auto& entries = catalogueEntries();
    EXPECT_EQ(entries.size(), 1149u);

    std::set<std::string> ids;
    for (const CatalogueEntry& entry : entries) {
        // insert reports false in second when the id is already in the set, so a duplicate is
        // named at its second appearance.
        EXPECT_TRUE(ids.insert(entry.id).second) << "twice: " << entry.id;
        const std::string id = entry.id;
        // An id starts with a capital and holds only letters and digits. The casts matter because
        // the cctype functions are undefined for a negative char.
        EXPECT_TRUE(!id.empty() && std::isupper(static_cast<unsigned char>(id[0])) &&
                    std::all_of(id.begin(), id.end(),
                                [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            << id;
    }

    const std::vector<std::string> paths = catalogueCategoryPaths();
    EXPECT_EQ(paths.size(), 96u);
    for (const std::string& path : paths) {
        const std::vector<std::string> folders = categoryFolders(path);
        // Without this lower bound, a path that split into nothing would pass the loop below
        // unchecked.
        EXPECT_GE(folders.size(), 1u) << path;
        EXPECT_LE(folders.size(), 4u) << path;
        for (const std::string& folder : folders) {
            EXPECT_FALSE(folder.empty()) << path;
            EXPECT_NE(folder.front(), ' ') << path;
            EXPECT_NE(folder.back(), ' ') << path;
        }
    }
}

TEST(CatalogueTable, TopLevelFoldersHoldThePartsCounts)
{
    // Summed from the per-path counts: Photoshop holds every command node type.
    const std::map<std::string, int> expected = {
        {"Flow Control", 11}, {"Photoshop", 987}, {"Math", 49},      {"String Functions", 27},
        {"Conversion", 6},    {"Color", 7},       {"Comparison", 5}, {"File", 18},
        {"Set Variable", 9},  {"Gradient", 7},    {"Get Value", 9},  {"Utilities", 8},
        {"Clipboard", 6},
    };
    std::map<std::string, int> counted;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        ++counted[topFolder(entry.path)];
    }
    // Comparing whole maps also catches a top-level folder that is missing from the expected list.
    // The thirteen counts add up to the 1149 entries of the first test.
    EXPECT_EQ(counted, expected);
}

TEST(CatalogueTable, PathsWithTheirCounts)
{
    // A sample of paths across the depths, with the number of node types
    // each holds.
    const std::map<std::string, int> expected = {
        {"Flow Control", 11},
        {"Photoshop", 1},
        {"Photoshop>Layer", 25},
        {"Photoshop>Layer>Check", 97},
        {"Photoshop>Layer>Set>Adjustment Layer", 36},
        {"Photoshop>Timeline>Move & Trim", 4},
        {"Photoshop>Frame Animation>Timeline>Set", 3},
        {"Photoshop>Filters>Filter Gallery>Stylize", 1},
        {"Photoshop>Image", 9},
        {"Math", 49},
        {"String Functions>Chars", 11},
        {"File>Name", 11},
        {"Utilities", 8},
    };
    std::map<std::string, int> counted;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        // Only exact paths count, so the 25 of "Photoshop>Layer" leave out the 97 of
        // "Photoshop>Layer>Check". A sampled path with no entries never gets a key in counted, and
        // the comparison then fails.
        if (expected.count(entry.path) != 0) {
            ++counted[entry.path];
        }
    }
    EXPECT_EQ(counted, expected);
}

TEST(CatalogueTable, FoldersThatAreOnlyPrefixes)
{
    const std::vector<std::string> paths = catalogueCategoryPaths();
    for (const std::string folder :
         {"File", "Photoshop>Filters>Filter Gallery", "Photoshop>Layer>Shape", "Photoshop>View"}) {
        // No entry sits directly in these folders; they exist only as the beginning of longer
        // paths.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), folder), 0) << folder;
        EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
            // rfind with position 0 can match only at the start, which makes it a prefix test. The
            // added ">" keeps a folder from matching a sibling whose name merely begins the same
            // way.
            return path.rfind(folder + ">", 0) == 0;
        })) << folder;
    }
}

TEST(CatalogueTable, HiddenNotListedAndEditorOnlyEntries)
{
    const std::set<std::string> typedVariables = {
        "GetBooleanValue",  "GetIntegerValue",     "GetDecimalValue",    "GetStringValue",
        "GetColorValue",    "GetGradientValue",    "GetActionValue",     "GetSearchValue",
        "SetBoolVariable",  "SetIntegerVariable",  "SetDecimalVariable", "SetStringVariable",
        "SetColorVariable", "SetGradientVariable", "SetActionVariable",  "SetSearchVariable",
    };
    EXPECT_EQ(idsWhere([](const CatalogueEntry& e) { return e.hidden(); }), typedVariables);
    // These three are not listed although they are not hidden, so listed() cannot be replaced by
    // !hidden().
    EXPECT_EQ(idsWhere([](const CatalogueEntry& e) { return !e.hidden() && !e.listed(); }),
              (std::set<std::string>{"StartNode", "InputsNode", "OutputsNode"}));

    // The 16 typed variable entries and the four added below make 20 entries outside the plug-in,
    // which gives the 1129 checked further down: 1149 - 20.
    std::set<std::string> editorOnly = typedVariables;
    editorOnly.insert({"RunCEPfromText", "RunCEPfromFile", "RunUPXfromFile", "RunUPXfromText"});
    EXPECT_EQ(idsWhere([](const CatalogueEntry& e) { return !e.inProgram(CatalogueProgram::Plugin); }),
              editorOnly);
    EXPECT_EQ(idsWhere([](const CatalogueEntry& e) { return e.inProgram(CatalogueProgram::Editor); }).size(),
              1149u);
    EXPECT_EQ(idsWhere([](const CatalogueEntry& e) { return e.inProgram(CatalogueProgram::Plugin); }).size(),
              1129u);
    // 1149 less the 16 hidden entries and the three unlisted ones. The four Run entries are
    // listed, though the plug-in does not have them.
    EXPECT_EQ(idsWhere([](const CatalogueEntry& e) { return e.listed(); }).size(), 1130u);
}

TEST(CatalogueTable, EveryPathListsANodeTypeInBothPrograms)
{
    std::map<std::string, int> listed;
    std::set<std::string> pluginPaths;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        // Adding 0 still creates the key, so a path with no listed entry stays in the map and
        // fails the check below instead of going unnoticed.
        listed[entry.path] += entry.listed() ? 1 : 0;
        if (entry.inProgram(CatalogueProgram::Plugin)) {
            pluginPaths.insert(entry.path);
        }
    }
    for (const auto& [path, count] : listed) {
        EXPECT_GT(count, 0) << path;
    }
    // Nine entries have this path and eight of them are unlisted; the one left is GetValue, looked
    // up in the next test.
    EXPECT_EQ(listed.at("Get Value"), 1);
    EXPECT_EQ(listed.at("Set Variable"), 1);
    EXPECT_EQ(listed.at("Flow Control"), 8);
    // The plug-in keeps every path (its catalogue loses no whole folder).
    EXPECT_EQ(pluginPaths.size(), 96u);
}

TEST(CatalogueTable, FindsEntriesById)
{
    const CatalogueEntry* value = findCatalogueEntry("GetValue");
    // ASSERT ends the test here on a null result, before the pointer is used below.
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value->path, "Get Value");
    EXPECT_TRUE(value->listed());
    const CatalogueEntry* canvas = findCatalogueEntry("CanvasSize");
    ASSERT_NE(canvas, nullptr);
    EXPECT_STREQ(canvas->path, "Photoshop>Image");
    EXPECT_EQ(findCatalogueEntry("NoSuchNode"), nullptr);
    EXPECT_EQ(findCatalogueEntry(""), nullptr);
    // Ids are matched whole and with their case.
    EXPECT_EQ(findCatalogueEntry("getvalue"), nullptr);
    EXPECT_EQ(findCatalogueEntry("GetValu"), nullptr);
}

TEST(CatalogueTable, SplitsPathsIntoFolders)
{
    EXPECT_EQ(categoryFolders("Math"), (std::vector<std::string>{"Math"}));
    // Only '>' separates folders, so the spaces and the '&' stay inside "Move & Trim". Folders
    // come outermost first.
    EXPECT_EQ(categoryFolders("Photoshop>Timeline>Move & Trim"),
              (std::vector<std::string>{"Photoshop", "Timeline", "Move & Trim"}));
    EXPECT_EQ(categoryFolders("Photoshop>Frame Animation>Timeline>Get"),
              (std::vector<std::string>{"Photoshop", "Frame Animation", "Timeline", "Get"}));
}
