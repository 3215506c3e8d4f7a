/*
 * Pins down what ActionSceneContext changes and what it announces when custom nodes are added,
 * removed, modified or cleared. Each test builds its own context and attaches signal logs before
 * the calls it measures, then compares return values, stored state and recorded signal arguments.
 * Nodes are compared by pointer where it matters which object was kept or passed on.
 */
#include <gtest/gtest.h>

#include "model/actioncontext/ActionSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "tests/files/support/SignalLog.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

using filefixtures::SignalLog;

namespace {

// Each call makes a new object, so two nodes named "A" share a name but not a pointer.
QSharedPointer<CustomNodeInfo> node(const QString& name, const QString& description = QString())
{
    auto info = QSharedPointer<CustomNodeInfo>::create();
    info->name = name;
    info->description = description;
    info->variablesParsed = true;
    return info;
}

class ActionSceneContextTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};

} // namespace

TEST_F(ActionSceneContextTest, AddCustomNodeRefusesNullEmptyAndTakenNames)
{
    ActionSceneContext context;
    SignalLog<QSharedPointer<CustomNodeInfo>, bool> added(&context, &ActionSceneContext::customNodeAdded);
    auto first = node(QStringLiteral("A"));
    EXPECT_TRUE(context.addCustomNode(first));
    EXPECT_FALSE(context.addCustomNode({}));
    EXPECT_FALSE(context.addCustomNode(node(QString())));
    // A different object under a taken name. The list size and the pointer check below show that
    // it neither joins nor replaces the first.
    EXPECT_FALSE(context.addCustomNode(node(QStringLiteral("A"))));
    EXPECT_EQ(context.customNodesList().size(), 1);
    EXPECT_EQ(context.customNode(QStringLiteral("A")).data(), first.data());
    // The plain add reports through its return value alone: one success and three refusals have
    // emitted nothing.
    EXPECT_EQ(added.size(), 0u);

    context.addCustomNodeAndNotify(node(QStringLiteral("B")), true);
    context.addCustomNodeAndNotify(node(QStringLiteral("B")), true);
    // The second "B" is refused and so not announced. ASSERT leaves the test here if nothing was
    // logged, before arg reads entry 0.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(added.arg<1>(0));
}

TEST_F(ActionSceneContextTest, RemoveCustomNodeAnnouncesWhileTheNodeIsStillThere)
{
    ActionSceneContext context;
    context.addCustomNode(node(QStringLiteral("A")));
    QSharedPointer<CustomNodeInfo> seen;
    // The lambda runs inside removeCustomNode, at the moment of the signal, and looks the node up
    // by name. Were the node taken out before the signal, seen would stay null.
    QObject::connect(&context, &ActionSceneContext::customNodeDeleted,
                     [&](QString name, bool) { seen = context.customNode(name); });
    SignalLog<QString, bool> deleted(&context, &ActionSceneContext::customNodeDeleted);
    EXPECT_FALSE(context.removeCustomNode(QStringLiteral("absent"), true));
    EXPECT_EQ(deleted.size(), 0u);
    EXPECT_TRUE(context.removeCustomNode(QStringLiteral("A"), false));
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_FALSE(deleted.arg<1>(0));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(context.customNode(QStringLiteral("A")));
    EXPECT_TRUE(context.customNodesList().isEmpty());
}

TEST_F(ActionSceneContextTest, ModifyCustomNodeComputesTheFlagsAndStoresNothing)
{
    ActionSceneContext context;
    auto stored = node(QStringLiteral("A"), QStringLiteral("old"));
    context.addCustomNode(stored);
    SignalLog<QString, QSharedPointer<CustomNodeInfo>, CustomNodeInfo::ModificationTypes, bool> modified(
        &context, &ActionSceneContext::customNodeModified);
    auto edited = node(QStringLiteral("A"), QStringLiteral("new"));
    // Empty flags ask the context to work out the difference itself: the names match and the
    // descriptions differ, "old" against "new", so DescriptionModified alone is expected.
    context.modifyCustomNode(QStringLiteral("A"), edited, true, {});
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(int(modified.arg<2>(0)), int(CustomNodeInfo::DescriptionModified));
    EXPECT_EQ(modified.arg<1>(0).data(), edited.data());
    // The stored node keeps its old text: the signal hands over the edited node, and applying it
    // is left to whoever listens.
    EXPECT_EQ(stored->description, QStringLiteral("old"));

    // Flags that are given are passed on as they are. The descriptions still differ, yet
    // CaptionModified alone arrives.
    context.modifyCustomNode(QStringLiteral("A"), edited, false, CustomNodeInfo::CaptionModified);
    EXPECT_EQ(int(modified.arg<2>(1)), int(CustomNodeInfo::CaptionModified));
    context.modifyCustomNode(QStringLiteral("absent"), edited, false, {});
    // Still the two earlier signals: an unknown name is not announced.
    EXPECT_EQ(modified.size(), 2u);
}

TEST_F(ActionSceneContextTest, ClearEmptiesEverythingQuietlyThenAnnounces)
{
    ActionSceneContext context;
    context.setName(QStringLiteral("n"));
    context.setTags(QStringLiteral("t"));
    context.addCustomNode(node(QStringLiteral("A")));
    // Both objects live on this stack and are handed over by address, so clearing the context must
    // let go of them without deleting them.
    VariableData variable(NodePortType::Integer);
    ParameterData input(NodeParameterType::Integer);
    context.addVariable(&variable);
    context.addInput(&input);
    SignalLog<> cleared(&context, &ActionSceneContext::customNodesCleared);
    // Attached after the variable and the input were added, so it counts only list changes that
    // clear itself would announce, and none is expected.
    SignalLog<BaseSceneContext*, NodePortType> lists(&context, &BaseSceneContext::variablesListChanged);
    context.clear();
    EXPECT_EQ(cleared.size(), 1u);
    EXPECT_EQ(lists.size(), 0u);
    EXPECT_TRUE(context.name().isEmpty());
    EXPECT_TRUE(context.tags().isEmpty());
    EXPECT_TRUE(context.customNodes().isEmpty());
    EXPECT_TRUE(context.variableIds(NodePortType::Integer).isEmpty());
    EXPECT_TRUE(context.inputIds(NodePortType::Integer).isEmpty());
}
