// What the graph model answers a node item in one lookup of the node: the
// roles the item lays its node out from, as the node roles give them, for a
// node of every registered type.
#include "canvas/NodeWidgetsList.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <gtest/gtest.h>

using QtNodes::NodeId;
using QtNodes::NodeLayoutData;
using QtNodes::NodeRole;

namespace {

// Compares each field of one nodeLayoutData answer with the matching role of the same node, so the
// two ways of asking cannot drift apart. A mismatch prints the type name, which tells a failing
// type from the others in the caller's loop.
void expectAsTheRoles(const BrindlewickGraphModel& model, NodeId id, const QString& type)
{
    const std::string name = type.toStdString();
    // The widget list is given only on request, so both settings are tried; the other fields must
    // come out the same either way.
    for (bool withList : {false, true}) {
        const NodeLayoutData data = model.nodeLayoutData(id, withList);
        EXPECT_EQ(data.size, model.nodeData(id, NodeRole::Size).toSize()) << name;
        EXPECT_EQ(data.numberOfInPorts, model.nodeData(id, NodeRole::NumberOfInPorts).toUInt()) << name;
        EXPECT_EQ(data.numberOfOutPorts, model.nodeData(id, NodeRole::NumberOfOutPorts).toUInt()) << name;
        EXPECT_EQ(data.captionVisible, model.nodeData(id, NodeRole::CaptionVisible).toBool()) << name;
        EXPECT_EQ(data.nodeCheckable, model.nodeData(id, NodeRole::NodeCheckable).toBool()) << name;
        // A hidden caption is answered as an empty string, even where the Caption role has text.
        EXPECT_EQ(data.caption,
                  data.captionVisible ? model.nodeData(id, NodeRole::Caption).toString() : QString())
            << name;
        const auto list = model.nodeData(id, NodeRole::WidgetsList).value<QSharedPointer<QtNodes::NodeWidgetsList>>();
        // Without the request the list must be null, also for a node that has one.
        EXPECT_EQ(data.widgetsList, withList ? list : nullptr) << name;
    }
}

TEST(NodeLayoutData, EveryRegisteredTypeAnswersAsItsRoles)
{
    const auto registry = BrindlewickRegistry::instance();
    BrindlewickGraphModel model(registry);
    const QStringList types = registry->nodeCategories().keys();
    // With no types the loop below would pass without testing anything.
    ASSERT_FALSE(types.isEmpty());
    int sizeStep = 0;
    for (const QString& type : types) {
        const NodeId id = model.addNode(type, true, QtNodes::AbstractGraphModel::RegularNode, QString());
        ASSERT_NE(id, QtNodes::InvalidNodeId) << type.toStdString();
        // Before and after the node has a size of its own.
        expectAsTheRoles(model, id, type);
        ++sizeStep;
        // Each type gets a width of its own: the first node becomes 101 by 41, the seventh 107 by
        // 40, because 7 % 7 adds nothing to the height.
        model.setNodeData(id, NodeRole::Size, QSize(100 + sizeStep, 40 + sizeStep % 7));
        expectAsTheRoles(model, id, type);
    }
}

TEST(NodeLayoutData, AnAbsentOrRemovedNodeAnswersAsAnInvalidRole)
{
    BrindlewickGraphModel model(BrindlewickRegistry::instance());
    const NodeId id = model.addNode(QStringLiteral("Branch"), true, QtNodes::AbstractGraphModel::RegularNode,
                                    QString());
    ASSERT_NE(id, QtNodes::InvalidNodeId);
    model.setNodeData(id, NodeRole::Size, QSize(80, 60));
    // Shows that the node did answer with its own size, so the defaults checked below come from
    // its removal.
    EXPECT_EQ(model.nodeLayoutData(id, true).size, QSize(80, 60));
    ASSERT_TRUE(model.deleteNode(id));
    // A removed id, an id far from the single one handed out, and the invalid id must all give the
    // same defaults.
    for (NodeId absent : {id, id + 100, QtNodes::InvalidNodeId}) {
        const NodeLayoutData data = model.nodeLayoutData(absent, true);
        // This is the size of a default-constructed QSize, not an empty size of 0 by 0.
        EXPECT_EQ(data.size, QSize(-1, -1)) << absent;
        EXPECT_EQ(data.numberOfInPorts, 0u) << absent;
        EXPECT_EQ(data.numberOfOutPorts, 0u) << absent;
        EXPECT_FALSE(data.captionVisible) << absent;
        EXPECT_FALSE(data.nodeCheckable) << absent;
        EXPECT_TRUE(data.caption.isEmpty()) << absent;
        EXPECT_FALSE(data.widgetsList) << absent;
    }
}

} // namespace
