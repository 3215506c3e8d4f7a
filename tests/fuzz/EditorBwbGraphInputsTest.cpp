// What the editor makes of the damaged graph blocks kept for the
// editor_bwb_graph target: the sound result, beyond the target's checks.
#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <vector>

#include "editor/graph/BrindlewickGraphModel.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

namespace {

using QtNodes::InvalidNodeId;
using QtNodes::NodeId;

// The graph block of a kept input (its first byte is the target's selector).
QByteArray keptBlock(const char* name)
{
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/fuzz/editor_bwb_graph/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().mid(1);
}

std::unique_ptr<BrindlewickGraphModel> opened(const QByteArray& block)
{
    auto model = std::make_unique<BrindlewickGraphModel>(BrindlewickRegistry::instance());
    EXPECT_TRUE(model->loadFromBinary(block, {}, BinaryNodesFileNew::kCurrentVersion)) << model->loadError().toStdString();
    return model;
}

std::map<NodeId, QString> typesOf(const BrindlewickGraphModel& model)
{
    std::map<NodeId, QString> types;
    for (const NodeId id : model.allNodeIds())
        types[id] = model.nodeModel(id)->name();
    return types;
}

} // namespace

// Nodes 0 and 4294967294 and no Start node: the Start node takes the lowest
// free id, not the id that means no node, and is there again once saved.
TEST(EditorBwbGraphInputs, ANodeAtTheTopOfTheRangeLeavesTheStartNodeAnId)
{
    auto model = opened(keptBlock("node-id-at-invalid"));
    const std::map<NodeId, QString> expected = {{0, QStringLiteral("GetLayerColorMarkByID")},
                                                {1, QStringLiteral("StartNode")},
                                                {4294967294u, QStringLiteral("GetLayerColorMarkByIndex")}};
    EXPECT_EQ(typesOf(*model), expected);
    QByteArray saved;
    ASSERT_TRUE(model->saveToBinary(saved));
    auto reopened = opened(saved);
    EXPECT_EQ(typesOf(*reopened), expected);
    EXPECT_TRUE(reopened->loadWarnings().isEmpty());
}

// One node whose output feeds its own input: the connection is left out
// with a warning, and the node is freed with its graph.
TEST(EditorBwbGraphInputs, ANodeFedByItselfIsReadWithoutThatConnection)
{
    std::weak_ptr<BaseNodeDataModel> node;
    {
        auto model = opened(keptBlock("self-connection-leak"));
        ASSERT_EQ(model->allNodeIds().size(), 2u);
        node = model->nodeModel(0);
        ASSERT_FALSE(node.expired());
        EXPECT_TRUE(model->allConnectionIds(0).empty());
        EXPECT_EQ(model->loadWarnings(),
                  QStringList{QStringLiteral("Left out the connection from \"color_mark\" of GetLayerColorMarkByID "
                                             "(node 0) to \"id\" of GetLayerColorMarkByID (node 0): it would close a cycle")});
        QByteArray saved;
        ASSERT_TRUE(model->saveToBinary(saved));
        auto reopened = opened(saved);
        EXPECT_EQ(typesOf(*reopened), typesOf(*model));
        EXPECT_TRUE(reopened->loadWarnings().isEmpty());
    }
    EXPECT_TRUE(node.expired());
}
