#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include <QtCore/QJsonDocument>

#include <gtest/gtest.h>

using namespace QtNodes;

namespace {

// Overrides only what a node model must.
class MinimalModel : public NodeDelegateModel
{
public:
    QString caption() const override { return QStringLiteral("Minimal"); }
    QString name() const override { return QStringLiteral("MinimalType"); }
    unsigned nPorts(PortType) const override { return 1; }
    NodeDataType dataType(PortType, PortIndex) const override { return {}; }
    std::shared_ptr<NodeData> outData(PortIndex) override { return nullptr; }
    QWidget* embeddedWidget() override { return nullptr; }
};

TEST(CanvasNodeDelegateModel, BaseAnswers)
{
    MinimalModel m;
    EXPECT_TRUE(m.captionVisible());
    EXPECT_FALSE(m.isCheckable());
    EXPECT_EQ(m.checkValue(), 0);
    EXPECT_FALSE(m.isCheckDisabled());
    EXPECT_FALSE(m.portCaptionVisible(PortType::In, 0));
    EXPECT_TRUE(m.portCaption(PortType::Out, 0).isEmpty());
    EXPECT_FALSE(m.isCustomNode());
    EXPECT_TRUE(m.userModifiable());
    EXPECT_TRUE(m.userCreatable());
    EXPECT_EQ(m.outPortConnectionPolicy(0), ConnectionPolicy::Many);
    EXPECT_EQ(m.inPortConnectionPolicy(0), ConnectionPolicy::One);
    EXPECT_FALSE(m.resizable());
    EXPECT_EQ(m.nodeId(), InvalidNodeId);
}

TEST(CanvasNodeDelegateModel, StoresCheckStateAndId)
{
    MinimalModel m;
    m.setCheckValue(2);
    m.setCheckDisabled(true);
    m.setNodeId(17);
    EXPECT_EQ(m.checkValue(), 2);
    EXPECT_TRUE(m.isCheckDisabled());
    EXPECT_EQ(m.nodeId(), 17U);
}

TEST(CanvasNodeDelegateModel, SaveWritesOnlyTheName)
{
    MinimalModel m;
    const QJsonObject saved = m.save();
    EXPECT_EQ(QJsonDocument(saved).toJson(QJsonDocument::Compact), QByteArray(R"({"name":"MinimalType"})"));
    EXPECT_TRUE(m.load(QJsonObject{{"anything", 1}}));
}

TEST(CanvasNodeDelegateModel, NeedUpdateCarriesTheNodeId)
{
    MinimalModel m;
    m.setNodeId(5);
    QList<NodeId> seen;
    QObject::connect(&m, &NodeDelegateModel::needUpdateNode, [&](NodeId id) { seen.append(id); });
    m.onNodeNeedUpdate();
    EXPECT_EQ(seen, QList<NodeId>{5});
}

TEST(CanvasNodeDelegateModel, WidgetsListIsSharedAndParented)
{
    auto m = std::make_unique<MinimalModel>();
    QSharedPointer<NodeWidgetsList> a = m->widgetsList();
    QSharedPointer<NodeWidgetsList> b = m->widgetsList();
    EXPECT_EQ(a.data(), b.data());
    EXPECT_EQ(a->parent(), m.get());
    // A copy held past the model stays usable and is freed by its last holder.
    m.reset();
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->itemCount(), 0);
}

TEST(CanvasNodeDelegateModel, CopiesTheNodeStyleOfTheSetWhenBuilt)
{
    const NodeStyle saved = StyleSet::nodeStyle();
    StyleSet::nodeStyle().FontColor = QColor(1, 2, 3);
    MinimalModel m;
    StyleSet::nodeStyle().FontColor = QColor(4, 5, 6);
    EXPECT_EQ(m.nodeStyle().FontColor, QColor(1, 2, 3));
    StyleSet::setNodeStyle(saved);
}

// Nodes made while the set's style stays the same share one copy of it; a
// change of the set gives the nodes made afterwards a copy of their own and
// leaves the earlier nodes' copy as it was.
TEST(CanvasNodeDelegateModel, NodesMadeUnderTheSameStyleShareOneCopy)
{
    const NodeStyle saved = StyleSet::nodeStyle();
    MinimalModel first;
    MinimalModel second;
    EXPECT_EQ(&first.nodeStyle(), &second.nodeStyle());
    StyleSet::nodeStyle().ConnectionPointDiameter += 1.0f;
    MinimalModel third;
    EXPECT_NE(&third.nodeStyle(), &first.nodeStyle());
    EXPECT_EQ(third.nodeStyle().ConnectionPointDiameter, saved.ConnectionPointDiameter + 1.0f);
    EXPECT_EQ(first.nodeStyle().ConnectionPointDiameter, saved.ConnectionPointDiameter);
    StyleSet::setNodeStyle(saved);
    MinimalModel fourth;
    EXPECT_TRUE(fourth.nodeStyle().sameAs(first.nodeStyle()));
    EXPECT_FALSE(fourth.nodeStyle().sameAs(third.nodeStyle()));
}

} // namespace
