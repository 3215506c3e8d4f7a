// The shared node-type families filed under the catalogue: each family's list
// is called once, every description it makes has its own catalogue entry,
// and no two descriptions claim one id.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/registration/DescribedCatalogue.h"

namespace {

int g_firstCalls = 0;
int g_secondCalls = 0;

NodeDescription pureNode(const std::string& identifier)
{
    NodeDescription description = describePureNode([](CatalogueNode&, int) {}, identifier, identifier);
    description.addResult(NeutralValueType::Integer);
    return description;
}

std::vector<NodeDescription> firstFamily()
{
    ++g_firstCalls;
    std::vector<NodeDescription> types;
    for (const char* id : {"AbsDecimal", "NotInTheCatalogue", "Sin", "AbsDecimal", "RunCEPfromText"}) {
        types.push_back(pureNode(id));
    }
    return types;
}

std::vector<NodeDescription> secondFamily()
{
    ++g_secondCalls;
    std::vector<NodeDescription> types;
    types.push_back(pureNode("Sin"));
    types.push_back(pureNode("CanvasSize"));
    return types;
}

std::atomic<int> g_laterCalls{0};

// Describes "Sin" again, under a caption of its own, and "Cos".
std::vector<NodeDescription> laterFamily()
{
    ++g_laterCalls;
    std::vector<NodeDescription> types;
    types.push_back(pureNode("Sin"));
    types.back().caption = "later Sin";
    types.push_back(pureNode("Cos"));
    return types;
}

std::vector<NodeDescription> failingFamily()
{
    throw std::runtime_error("no list");
}

// The caption made of each entry's description, by id; an entry without one is absent.
std::map<std::string, std::string> captionsById(const std::vector<std::optional<std::string>>& byEntry)
{
    std::map<std::string, std::string> captions;
    for (std::size_t position = 0; position < byEntry.size(); ++position) {
        if (byEntry[position])
            captions[catalogueEntries()[position].id] = *byEntry[position];
    }
    return captions;
}

} // namespace

// Made on one thread or several, the entries hold the descriptions
// DescribedCatalogue takes: the first of an id in the families' order, none
// the catalogue lacks or the program does not have, none where the caller
// fills the entry itself; each family's list is called once.
TEST(CatalogueFamilies, MadeByEntryTakesTheFirstDescriptionOfEachIdOnAnyNumberOfThreads)
{
    const std::vector<CatalogueFamily> families = {
        {"First", firstFamily}, {"Later", laterFamily}, {"Second", secondFamily}};
    std::vector<bool> own(catalogueEntries().size(), false);
    own[static_cast<std::size_t>(findCatalogueEntry("CanvasSize") - catalogueEntries().data())] = true;
    const auto caption = [](NodeDescription&& description) {
        return std::optional<std::string>(description.caption);
    };
    for (unsigned workers : {1U, 2U, 4U}) {
        g_firstCalls = 0;
        g_secondCalls = 0;
        g_laterCalls = 0;
        const auto editor = madeByEntry<std::optional<std::string>>(CatalogueProgram::Editor, families, own,
                                                                    caption, workers);
        EXPECT_EQ(g_firstCalls, 1) << workers;
        EXPECT_EQ(g_laterCalls, 1) << workers;
        EXPECT_EQ(g_secondCalls, 1) << workers;
        EXPECT_EQ(captionsById(editor),
                  (std::map<std::string, std::string>{{"AbsDecimal", "AbsDecimal"},
                                                      {"Sin", "Sin"},
                                                      {"RunCEPfromText", "RunCEPfromText"},
                                                      {"Cos", "Cos"}}))
            << workers;
        const auto plugin = madeByEntry<std::optional<std::string>>(
            CatalogueProgram::Plugin, families, std::vector<bool>(own.size(), false), caption, workers);
        EXPECT_EQ(
            captionsById(plugin),
            (std::map<std::string, std::string>{
                {"AbsDecimal", "AbsDecimal"}, {"Sin", "Sin"}, {"Cos", "Cos"}, {"CanvasSize", "CanvasSize"}}))
            << workers;
    }
}

// A family that throws does not keep the others from their lists, and the
// fill reports its exception.
TEST(CatalogueFamilies, MadeByEntryPassesOnAFamilysException)
{
    const std::vector<CatalogueFamily> families = {{"Failing", failingFamily}, {"Later", laterFamily}};
    for (unsigned workers : {1U, 3U}) {
        g_laterCalls = 0;
        EXPECT_THROW(
            madeByEntry<std::optional<std::string>>(
                CatalogueProgram::Editor, families, std::vector<bool>(catalogueEntries().size(), false),
                [](NodeDescription&& description) { return std::optional<std::string>(description.caption); },
                workers),
            std::runtime_error)
            << workers;
        EXPECT_EQ(g_laterCalls, 1) << workers;
    }
}

TEST(CatalogueFamilies, EveryDescriptionHasItsOwnEntryAndBuilds)
{
    for (const CatalogueProgram program : {CatalogueProgram::Editor, CatalogueProgram::Plugin}) {
        const DescribedCatalogue described(program);
        EXPECT_EQ(described.outsideCatalogue(), std::vector<std::string>());
        EXPECT_EQ(described.duplicates(), std::vector<std::string>());
        for (const std::string& id : described.ids()) {
            const NodeDescription* description = described.find(id);
            ASSERT_NE(description, nullptr) << id;
            EXPECT_EQ(description->identifier, id);
            EXPECT_EQ(descriptionFault(*description), "") << id;
            EXPECT_TRUE(findCatalogueEntry(id)->inProgram(program)) << id;
        }
    }
}

TEST(CatalogueFamilies, MathFillsItsPath)
{
    const DescribedCatalogue described(CatalogueProgram::Plugin);
    int math = 0;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        if (std::string(entry.path) == "Math") {
            ++math;
            EXPECT_EQ(described.familyOf(entry.id), "Math") << entry.id;
        }
    }
    EXPECT_EQ(math, 49);
    for (const std::string& id : described.ids()) {
        if (described.familyOf(id) == "Math") {
            EXPECT_STREQ(findCatalogueEntry(id)->path, "Math") << id;
        }
    }
}

TEST(CatalogueFamilies, FaultsOfAFamilyAreReportedAndNotFiled)
{
    g_firstCalls = 0;
    g_secondCalls = 0;
    const std::vector<CatalogueFamily> families = {{"First", firstFamily}, {"Second", secondFamily}};

    const DescribedCatalogue editor(CatalogueProgram::Editor, families);
    EXPECT_EQ(g_firstCalls, 1);
    EXPECT_EQ(g_secondCalls, 1);
    EXPECT_EQ(editor.outsideCatalogue(), std::vector<std::string>{"First: NotInTheCatalogue"});
    EXPECT_EQ(editor.duplicates(), (std::vector<std::string>{"First: AbsDecimal", "Second: Sin"}));
    // The first description of an id is kept, in the catalogue's order.
    EXPECT_EQ(editor.ids(), (std::vector<std::string>{"CanvasSize", "AbsDecimal", "Sin", "RunCEPfromText"}));
    EXPECT_EQ(editor.familyOf("Sin"), "First");
    EXPECT_EQ(editor.familyOf("CanvasSize"), "Second");
    EXPECT_EQ(editor.find("NotInTheCatalogue"), nullptr);

    // The plug-in drops what its catalogue lacks.
    const DescribedCatalogue plugin(CatalogueProgram::Plugin, families);
    EXPECT_EQ(plugin.find("RunCEPfromText"), nullptr);
    EXPECT_NE(plugin.find("AbsDecimal"), nullptr);
    EXPECT_EQ(plugin.familyOf("RunCEPfromText"), "");
}
