// The shared node-type families filed under the catalogue: each family's list
// is called once, every description it makes has its own catalogue entry,
// and no two descriptions claim one id.
#include <gtest/gtest.h>

#include <map>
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

} // namespace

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
