/*
 * Checks what a node model answers when it overrides nothing beyond the required methods, and how
 * it keeps its state, widgets list and style. The style tests edit the style held by StyleSet,
 * which all nodes built afterwards start from, so each saves it first and puts it back at the end.
 * They tell a shared copy from an equal one by comparing addresses in the first case and contents
 * with sameAs() in the second.
 */
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include <QtCore/QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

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

// A change to one of these defaults alters every model that does not override the method. Outputs
// accept many connections and inputs one, and the id stays invalid until setNodeId() is called.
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
    // The value 2 shows that the check state is kept as a number and not reduced to on or off.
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
    // The compact text is compared as a whole, so an additional key in the saved object would fail
    // the test.
    EXPECT_EQ(QJsonDocument(saved).toJson(QJsonDocument::Compact), QByteArray(R"({"name":"MinimalType"})"));
    // load() accepts an object that lacks even the name, so its result does not tell whether the
    // data belonged to this type.
    EXPECT_TRUE(m.load(QJsonObject{{"anything", 1}}));
}

TEST(CanvasNodeDelegateModel, NeedUpdateCarriesTheNodeId)
{
    MinimalModel m;
    m.setNodeId(5);
    QList<NodeId> seen;
    // The lambda is called directly while onNodeNeedUpdate() runs, so the list is already filled
    // on the next line without an event loop.
    QObject::connect(&m, &NodeDelegateModel::needUpdateNode, [&](NodeId id) { seen.append(id); });
    m.onNodeNeedUpdate();
    EXPECT_EQ(seen, QList<NodeId>{5});
}

TEST(CanvasNodeDelegateModel, WidgetsListIsShared)
{
    // Held by pointer so that the model can be destroyed in the middle of the test while both list
    // handles live on.
    auto m = std::make_unique<MinimalModel>();
    QSharedPointer<NodeWidgetsList> a = m->widgetsList();
    QSharedPointer<NodeWidgetsList> b = m->widgetsList();
    EXPECT_EQ(a.data(), b.data());
    // A copy held past the model stays usable and is freed by its last holder.
    m.reset();
    EXPECT_EQ(a->itemCount(), 0);
    a->setLeftColumnWidth(12);
    EXPECT_EQ(b->leftColumnWidth(), 12);
}

TEST(CanvasNodeDelegateModel, CopiesTheNodeStyleOfTheSetWhenBuilt)
{
    const NodeStyle saved = StyleSet::nodeStyle();
    // The first colour is set before the model is built and the second after, so reading the first
    // one back shows that the model does not look at the set again later.
    StyleSet::nodeStyle().FontColor = QColor(1, 2, 3);
    MinimalModel m;
    StyleSet::nodeStyle().FontColor = QColor(4, 5, 6);
    EXPECT_EQ(m.nodeStyle().FontColor, QColor(1, 2, 3));
    // The checks above are EXPECT and not ASSERT, so this line is reached after a failure too and
    // later tests see the old style.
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
    // The field is edited through the returned reference without a call of setNodeStyle(), so
    // noticing the change cannot depend on that setter.
    StyleSet::nodeStyle().ConnectionPointDiameter += 1.0f;
    MinimalModel third;
    EXPECT_NE(&third.nodeStyle(), &first.nodeStyle());
    EXPECT_EQ(third.nodeStyle().ConnectionPointDiameter, saved.ConnectionPointDiameter + 1.0f);
    EXPECT_EQ(first.nodeStyle().ConnectionPointDiameter, saved.ConnectionPointDiameter);
    StyleSet::setNodeStyle(saved);
    // The style is back to its old contents, but third was built in between. Equal contents are
    // required here; whether fourth gets the very copy that first holds is left open.
    MinimalModel fourth;
    EXPECT_TRUE(fourth.nodeStyle().sameAs(first.nodeStyle()));
    EXPECT_FALSE(fourth.nodeStyle().sameAs(third.nodeStyle()));
}

// Any one field of the set's style changed, the first and last colour, a
// size and the last field among them, gives the next node a copy with it;
// the same style set again keeps the shared copy.
TEST(CanvasNodeDelegateModel, AChangeOfAnyFieldGivesNewNodesTheirOwnCopy)
{
    const NodeStyle saved = StyleSet::nodeStyle();
    // Each entry pairs an edit with a test for it, and the name tells in a failure message which
    // field was not noticed.
    const struct
    {
        const char* name;
        std::function<void(NodeStyle&)> change;
        std::function<bool(const NodeStyle&)> changed;
    } fields[] = {
        {"GradientColor0", [](NodeStyle& s) { s.GradientColor0 = QColor(9, 8, 7); },
         [](const NodeStyle& s) { return s.GradientColor0 == QColor(9, 8, 7); }},
        {"ErrorColor", [](NodeStyle& s) { s.ErrorColor = QColor(1, 2, 3, 4); },
         [](const NodeStyle& s) { return s.ErrorColor == QColor(1, 2, 3, 4); }},
        {"Opacity", [](NodeStyle& s) { s.Opacity += 0.25f; },
         [&](const NodeStyle& s) { return s.Opacity == saved.Opacity + 0.25f; }},
        {"DefaultWidgetHeight", [](NodeStyle& s) { s.DefaultWidgetHeight += 3; },
         [&](const NodeStyle& s) { return s.DefaultWidgetHeight == saved.DefaultWidgetHeight + 3; }},
    };
    for (const auto& field : fields) {
        MinimalModel before;
        field.change(StyleSet::nodeStyle());
        MinimalModel after;
        EXPECT_NE(&after.nodeStyle(), &before.nodeStyle()) << field.name;
        EXPECT_TRUE(field.changed(after.nodeStyle())) << field.name;
        // The earlier node must not see the edit, which would happen if the shared copy were
        // changed in place.
        EXPECT_FALSE(field.changed(before.nodeStyle())) << field.name;
        // Restored within the loop, so each field is tried as the single difference from the saved
        // style.
        StyleSet::setNodeStyle(saved);
    }
    MinimalModel first;
    // The set is written with equal contents between the two models, so sharing has to rest on
    // comparing the style and not on whether the setter ran.
    StyleSet::setNodeStyle(saved);
    MinimalModel second;
    EXPECT_TRUE(second.nodeStyle().sameAs(first.nodeStyle()));
    EXPECT_EQ(&second.nodeStyle(), &first.nodeStyle());
    StyleSet::setNodeStyle(saved);
}

} // namespace
