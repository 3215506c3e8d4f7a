// The custom-node commands over a context that acts as the editor window's
// handlers do: registering the type, and force-deleting its nodes when the
// type goes. Custom node models here are small pure nodes made from the
// definition's name (the real custom node model is not needed for what the
// commands keep).
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"
#include "tests/editor/undo/support/UndoTestSupport.h"

#include "editor/undo/CreateCustomNodeCommand.h"
#include "editor/undo/CustomNodeEditContext.h"
#include "editor/undo/DeleteCustomNodeCommand.h"
#include "editor/undo/ModifyCustomNodeCommand.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

using namespace QtNodes;
using undotest::Editor;

namespace {

constexpr auto Custom = AbstractGraphModel::CustomNode;

// A custom node: Integer input "a", Integer output "out".
class TestCustomNodeModel : public NonSequenceNodeDataModel
{
public:
    explicit TestCustomNodeModel(const QString& name)
        : NonSequenceNodeDataModel(nullptr, name, name)
    {}

    bool isCustomNode() const override { return true; }
    // The constructor sets just the name; parameters, values and outputs have to come over through
    // copyFrom().
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override
    {
        auto node = std::make_shared<TestCustomNodeModel>(name());
        node->copyFrom(*this, withWidgets);
        return node;
    }
};

// The factory the fixture installs. Of the definition it uses the name alone, so nodes of
// different types have the same ports. It reads the definition without a null check and must be
// given one.
std::shared_ptr<BaseNodeDataModel> makeCustomModel(bool, QSharedPointer<CustomNodeInfo> definition)
{
    auto node = std::make_shared<TestCustomNodeModel>(definition->name);
    ParameterDeclaration a;
    a.type = NeutralParameterType::Integer;
    a.index = 0;
    a.key = "a";
    // Leaves room for the values the tests set: 10, 11, 12 and 77.
    a.intMaximum = 1000;
    node->addParameter(settingsFromDeclaration(a));
    node->addOutput(static_cast<int>(NeutralValueType::Integer), QStringLiteral("out"),
                    QStringLiteral("Out"));
    // Runs last, when the input and the output have been declared.
    node->createParameters(false);
    return node;
}

// The context with the window's handlers folded in.
class WindowLikeContext : public CustomNodeEditContext
{
public:
    explicit WindowLikeContext(BrindlewickGraphModel& model)
        : m_model(model)
    {}

    // Gives a null pointer for an unknown name, which the tests use to ask whether a type exists.
    QSharedPointer<CustomNodeInfo> customNode(const QString& name) const override
    {
        return m_nodes.value(name);
    }
    bool addCustomNode(const QSharedPointer<CustomNodeInfo>& node) override
    {
        // Refuses null, an empty name and a name already taken, so an existing definition is not
        // overwritten.
        if (!node || node->name.isEmpty() || m_nodes.contains(node->name))
            return false;
        // Keeps the caller's pointer, not a copy. The tests rely on this when they compare
        // pointers to tell the original definition from a clone.
        m_nodes.insert(node->name, node);
        return true;
    }
    // Separate from adding: the definition is stored first and the registry learns of it here.
    // Tests that create nodes of the type have to call both, in that order.
    void announceCustomNodeAdded(const QSharedPointer<CustomNodeInfo>& node, bool) override
    {
        m_model.registry()->registerCustomNode(node);
    }
    bool removeCustomNode(const QString& name, bool) override
    {
        if (!m_nodes.contains(name))
            return false;
        // The nodes go while their type is still known, and the definition is dropped after them.
        // An unknown name has returned false before this point, with no node touched.
        for (NodeId id : m_model.customNodeIdsOfType(name))
            m_model.forceDeleteNode(id);
        m_nodes.remove(name);
        return true;
    }
    // Only records the call and changes neither definitions nor nodes. Whatever a test finds
    // restored after an undo has therefore been restored by the command itself.
    void modifyCustomNode(const QString& name, const QSharedPointer<CustomNodeInfo>& parts, bool,
                          CustomNodeInfo::ModificationTypes flags) override
    {
        modified.append({name, parts ? parts->name : QString(), int(flags)});
    }

    // One recorded call: the name the type was looked up by, the name in the parts handed over
    // (empty when there were none), and the flags as a number.
    struct Modification
    {
        QString name;
        QString partsName;
        int flags;
    };
    QList<Modification> modified;

private:
    BrindlewickGraphModel& m_model;
    QMap<QString, QSharedPointer<CustomNodeInfo>> m_nodes;
};

QSharedPointer<CustomNodeInfo> definitionNamed(const QString& name)
{
    QSharedPointer<CustomNodeInfo> definition(new CustomNodeInfo);
    definition->name = name;
    definition->caption = name + QStringLiteral(" caption");
    return definition;
}

class CustomNodeCommands : public ::testing::Test
{
protected:
    // The registry is shared between tests, so the factory is installed for each test and taken
    // out after it, also when the test fails.
    void SetUp() override { graphtest::testRegistry()->setCustomNodeModelFactory(makeCustomModel); }
    void TearDown() override { graphtest::testRegistry()->setCustomNodeModelFactory({}); }
};

TEST_F(CustomNodeCommands, DeletingATypeUsedByThreeNodesUndoesWithIdsValuesPositionsAndConnections)
{
    Editor e;
    WindowLikeContext context(*e.model);
    const QString type = QStringLiteral("Tripled \u2606");
    const auto definition = definitionNamed(type);
    ASSERT_TRUE(context.addCustomNode(definition));
    context.announceCustomNodeAdded(definition, true);

    const NodeId source = e.add("TestScaleInteger", QPointF(-300, 0));
    const NodeId sink = e.add("TestFourIntegers", QPointF(300, 0));
    QList<NodeId> nodes;
    for (int i = 0; i < 3; ++i) {
        const NodeId id = e.model->addNode(type, false, Custom, QString());
        ASSERT_NE(id, InvalidNodeId);
        e.model->setNodeData(id, NodeRole::Position, QPointF(0, i * 120.0));
        // The three nodes get 10, 11 and 12, different values, so that an undo that mixes them up
        // changes the graph text.
        e.model->nodeModel(id)->parameter(0)->setValueFromVariant(10 + i);
        e.model->addConnection({source, 0, id, 0});
        // The nodes share one source but feed different sink ports, 0 to 2, so each has a
        // connection on both sides to lose and regain.
        e.model->addConnection({id, 0, sink, PortIndex(i)});
        nodes.append(id);
    }
    e.model->setConnectionWaypoints({nodes[1], 0, sink, 1}, {QPointF(150, 60)});
    e.stack.clear();
    const QString before = graphtest::graphText(*e.model);

    // The window pushes the command, then removes the type and its nodes.
    e.stack.push(new DeleteCustomNodeCommand(e.model->customNodeIdsOfType(type), e.model.get(), &context,
                                             context.customNode(type)));
    // Follows the push because the command needs the node ids and the definition while they exist;
    // after this call the lookup gives null and the id set is empty.
    context.removeCustomNode(type, true);
    const QString after = graphtest::graphText(*e.model);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("delete custom node"));
    EXPECT_TRUE(e.model->customNodeIdsOfType(type).empty());

    e.stack.undo();
    EXPECT_TRUE(context.customNode(type));
    // The type comes back as another object: the command adds a copy and not the pointer the
    // context once held.
    EXPECT_NE(context.customNode(type), definition);
    EXPECT_EQ(graphtest::graphText(*e.model), before);
    // The same ids as before, not just three nodes of the type. Connections name nodes by id and
    // could not be restored otherwise.
    EXPECT_EQ(e.model->customNodeIdsOfType(type), (NodeIdSet{nodes[0], nodes[1], nodes[2]}));
    e.stack.redo();
    EXPECT_EQ(graphtest::graphText(*e.model), after);
    EXPECT_FALSE(context.customNode(type));
    e.stack.undo();
    EXPECT_EQ(graphtest::graphText(*e.model), before);
}

TEST_F(CustomNodeCommands, CreatingATypeUndoesAndRedoesWithAFreshCopy)
{
    Editor e;
    WindowLikeContext context(*e.model);
    const auto definition = definitionNamed(QStringLiteral("Fresh"));
    ASSERT_TRUE(context.addCustomNode(definition));
    e.stack.push(
        new CreateCustomNodeCommand(QSharedPointer<CustomNodeInfo>(definition->clone(
                                        CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts))),
                                    &context));
    EXPECT_EQ(e.stack.text(0), QStringLiteral("create custom node"));
    // push() runs redo() once, but the type is already there. That first run must leave the
    // context's own definition in place.
    EXPECT_EQ(context.customNode(QStringLiteral("Fresh")), definition);
    e.stack.undo();
    EXPECT_FALSE(context.customNode(QStringLiteral("Fresh")));
    e.stack.redo();
    const auto back = context.customNode(QStringLiteral("Fresh"));
    ASSERT_TRUE(back);
    // A different object with the same content: after the redo the context holds a copy, so later
    // changes to it do not reach the first definition.
    EXPECT_NE(back, definition);
    EXPECT_EQ(back->caption, definition->caption);
}

TEST_F(CustomNodeCommands, UndoingARenameLooksTheTypeUpByItsNewName)
{
    Editor e;
    WindowLikeContext context(*e.model);
    ASSERT_TRUE(context.addCustomNode(definitionNamed(QStringLiteral("Old"))));
    const auto renamed = definitionNamed(QStringLiteral("New"));
    e.stack.push(new ModifyCustomNodeCommand(QStringLiteral("Old"), CustomNodeInfo::NameModified, &context,
                                             e.model.get(), renamed));
    EXPECT_EQ(e.stack.text(0), QStringLiteral("modify custom node"));
    // The window has made the change by the time the command is pushed, so the redo() that push()
    // runs must not ask for it again.
    EXPECT_TRUE(context.modified.isEmpty());
    e.stack.undo();
    e.stack.redo();
    // Has to be an ASSERT, since the lines below index the list and would run past its end if a
    // call were missing.
    ASSERT_EQ(context.modified.size(), 2);
    // While the rename is in force the type is known as "New", so undo looks up "New" and hands
    // over parts named "Old". Redo finds it as "Old" again and does the reverse.
    EXPECT_EQ(context.modified[0].name, QStringLiteral("New"));
    EXPECT_EQ(context.modified[0].partsName, QStringLiteral("Old"));
    EXPECT_EQ(context.modified[1].name, QStringLiteral("Old"));
    EXPECT_EQ(context.modified[1].partsName, QStringLiteral("New"));
}

TEST_F(CustomNodeCommands, UndoingAPortChangeBringsBackConnectionsAndValues)
{
    Editor e;
    WindowLikeContext context(*e.model);
    const QString type = QStringLiteral("Ported");
    const auto definition = definitionNamed(type);
    ASSERT_TRUE(context.addCustomNode(definition));
    context.announceCustomNodeAdded(definition, true);
    const NodeId source = e.add("TestScaleInteger");
    const NodeId node = e.model->addNode(type, false, Custom, QString());
    // A value set by hand, to be told apart from the 0 written further down.
    e.model->nodeModel(node)->parameter(0)->setValueFromVariant(77);
    const ConnectionId in{source, 0, node, 0};
    e.model->addConnection(in);

    // Pushed while the connection and the value are still there, which is the command's chance to
    // save them.
    e.stack.push(new ModifyCustomNodeCommand(type, CustomNodeInfo::InputsModified, &context, e.model.get(),
                                             definitionNamed(type)));
    // What the window's rebuild would do to a node whose input went away.
    e.model->deleteConnection(in);
    // Overwrites the 77, so that finding it again after the undo can only be the command's work.
    e.model->nodeModel(node)->parameter(0)->setValueFromVariant(0);

    e.stack.undo();
    EXPECT_TRUE(e.model->connectionExists(in));
    QVariant value;
    e.model->nodeModel(node)->parameter(0)->valueToVariant(&value, false);
    EXPECT_EQ(value.toInt(), 77);
}

} // namespace
