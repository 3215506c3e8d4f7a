#include <gtest/gtest.h>

#include "model/registry/BrindlewickRegistry.h"
#include "tests/model/registry/RegistryTestNodes.h"

TEST(CatalogueRegistration, InstanceIsOneRegistryWithTheFlowAndVariableNodes)
{
    ensureParameterTypes();
    auto registry = BrindlewickRegistry::instance();
    EXPECT_EQ(BrindlewickRegistry::instance().get(), registry.get());

    // Created by id, whether listed or not.
    for (const char* id : {"StartNode", "Branch", "WhileLoop", "ForLoop", "LoopLayers", "LoopGroupLayers",
                           "LoopClipboardFileList", "InputsNode", "OutputsNode", "IntegerSwitch",
                           "StringSwitch", "SelectByInteger", "SelectByString", "SelectByBoolean", "GetValue",
                           "SetVariable", "GetIntegerValue", "SetSearchVariable"}) {
        auto node = registry->createNode(false, QString::fromLatin1(id), false);
        ASSERT_TRUE(node) << id;
        EXPECT_EQ(node->name(), QString::fromLatin1(id));
        EXPECT_FALSE(registry->caption(QString::fromLatin1(id)).isEmpty()) << id;
    }
    const auto& listed = registry->nodeCategories();
    for (const char* unlisted : {"StartNode", "InputsNode", "OutputsNode"})
        EXPECT_FALSE(listed.contains(QString::fromLatin1(unlisted))) << unlisted;
    EXPECT_FALSE(listed.contains(QStringLiteral("GetIntegerValue")));
    EXPECT_FALSE(listed.contains(QStringLiteral("SetBoolVariable")));
    EXPECT_EQ(listed.value(QStringLiteral("GetValue")), QStringLiteral("Get Value"));
    EXPECT_EQ(listed.value(QStringLiteral("SetVariable")), QStringLiteral("Set Variable"));
    EXPECT_EQ(listed.value(QStringLiteral("Branch")), QStringLiteral("Flow Control"));
    EXPECT_EQ(listed.value(QStringLiteral("SelectByBoolean")), QStringLiteral("Utilities"));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), QStringLiteral("Get Value")), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), QStringLiteral("Set Variable")), 1);
}
