// The plug-in's registry filled from the catalogue: its own models and the
// shared families, each under its entry's path, and nothing the catalogue
// does not hold for the plug-in.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "catalogue/registration/DescribedCatalogue.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/catalogue/registration/CatalogueListing.h"

TEST(PluginCatalogue, OwnModelsAreNamedByTheirIdsAndNotAlsoDescribed)
{
    const DescribedCatalogue described(CatalogueProgram::Plugin);
    std::set<std::string> ids;
    for (const auto& [id, factory] : plugin::pluginNodeFactories()) {
        EXPECT_TRUE(ids.insert(id).second) << "twice: " << id;
        const auto model = factory();
        ASSERT_TRUE(model) << id;
        EXPECT_EQ(model->name(), id);
        const CatalogueEntry* entry = findCatalogueEntry(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_TRUE(entry->inProgram(CatalogueProgram::Plugin)) << id;
        EXPECT_EQ(described.find(id), nullptr) << "described as well: " << id;
    }
}

TEST(PluginCatalogue, RegistryHoldsExactlyTheEntriesThatHaveANodeType)
{
    const auto registry = plugin::BrindlewickRegistry::instance();
    EXPECT_EQ(plugin::BrindlewickRegistry::instance().get(), registry.get());

    const DescribedCatalogue described(CatalogueProgram::Plugin);
    std::set<std::string> existing;
    for (const auto& factory : plugin::pluginNodeFactories()) {
        existing.insert(factory.first);
    }
    for (const std::string& id : described.ids()) {
        existing.insert(id);
    }

    // Everything registered is a plug-in entry of the catalogue, under its path.
    std::set<std::string> registered;
    for (const std::string& id : registry->nodeTypeIds()) {
        EXPECT_TRUE(registered.insert(id).second) << "twice: " << id;
        const CatalogueEntry* entry = findCatalogueEntry(id);
        ASSERT_NE(entry, nullptr) << "not in the catalogue: " << id;
        EXPECT_TRUE(entry->inProgram(CatalogueProgram::Plugin)) << id;
        EXPECT_EQ(registry->categoryOf(id), entry->path) << id;
        const auto node = registry->createNode(id, false);
        ASSERT_TRUE(node) << id;
        EXPECT_EQ(node->name(), id);
    }
    EXPECT_EQ(registered, existing);
    for (const char* absent : {"GetIntegerValue", "SetBoolVariable", "RunCEPfromText", "NoSuchNode"}) {
        EXPECT_FALSE(registry->hasNodeType(absent)) << absent;
    }
    // The whole list of families leaves no entry without its node type.
    EXPECT_EQ(entriesWithoutNodeType(CatalogueProgram::Plugin, registered), "");
    std::cout << "Plug-in catalogue: " << registered.size() << " of 1129 node types\n"
              << entriesWithoutNodeType(CatalogueProgram::Plugin, registered);
}

TEST(PluginCatalogue, RegistryFilesItsNodeTypesInTheCataloguesOrder)
{
    // The prototypes are made family by family, yet registered in the
    // table's order: own models and described ones interleave as the table
    // lists them.
    const auto registry = plugin::BrindlewickRegistry::instance();
    std::vector<std::string> expected;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        if (registry->hasNodeType(entry.id)) {
            expected.emplace_back(entry.id);
        }
    }
    EXPECT_EQ(registry->nodeTypeIds(), expected);
}
