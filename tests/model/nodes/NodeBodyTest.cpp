// The node body rows of nodes shown in an editor, and the embedded widget.
#include <gtest/gtest.h>

#include "canvas/NodeWidgetsList.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/StartModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/nodes/WidgetWithResizeSignal.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {
QStringList rowKeys(BaseNodeDataModel& node)
{
    QStringList keys;
    for (const auto& item : node.widgetsList()->items()) {
        const auto* row = qobject_cast<BaseNodeWidgetItem*>(item.data());
        keys.append(row ? row->settings()->id : QStringLiteral("<other>"));
    }
    return keys;
}

class NodeBody : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};
} // namespace

TEST_F(NodeBody, NodesShownInAnEditorHaveOneRowPerInput)
{
    const struct
    {
        NodeDescription description;
        QStringList rows;
    } cases[] = {
        {describeTestScaleIntegerNode(), {"value", "percent", "round"}},
        {describeTestDivideIntegersNode(), {"sequence", "dividend", "divisor"}},
        {describeTestSumIntegersNode(), {"op1", "op2"}},
    };
    for (const auto& c : cases) {
        const auto prototype = prototypeFromDescription(c.description);
        EXPECT_EQ(prototype->widgetsList()->itemCount(), 0) << "prototypes have no rows";
        EXPECT_EQ(rowKeys(*prototype->clone(true)), c.rows) << c.description.identifier;
        EXPECT_EQ(prototype->clone(false)->widgetsList()->itemCount(), 0)
            << "nodes that only run have no rows";
    }
}

TEST_F(NodeBody, OperandRowsFollowTheOperandsOnEveryPath)
{
    const auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(true));
    ASSERT_TRUE(node);
    node->onAddOption();
    node->onAddOption();
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3", "op4"}));
    node->onDeleteOption(node->operand(1));
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3"}));
    // A read that lowers the count takes the rows of the removed operands.
    node->load(QJsonObject{{"dyn_count", 1}, {"dyn_parameters", QJsonObject()}});
    EXPECT_EQ(rowKeys(*node), QStringList{"op1"});
    node->setOperandCount(3);
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2", "op3"}));
    // The remove button of a row removes its own operand.
    node->operand(2)->setValue<std::int32_t>(33);
    const auto row = node->operand(1)->bodyItem();
    Q_EMIT row->removeButtonPressed(row.data());
    EXPECT_EQ(rowKeys(*node), (QStringList{"op1", "op2"}));
    EXPECT_EQ(node->inputOr(1, std::int32_t(0)), 33);
}

TEST_F(NodeBody, EmbeddedWidgetReportsItsResizes)
{
    StartModel start(false);
    start.BaseNodeDataModel::createEmbeddedWidget();
    auto* widget = qobject_cast<WidgetWithResizeSignal*>(start.BaseNodeDataModel::embeddedWidget());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->toolTip(), StartModel::startHelpText());
    EXPECT_EQ(widget->minimumHeight(), 22);
    std::vector<qint32> changes;
    QObject::connect(&start, &BaseNodeDataModel::nodeWidgetChanged,
                     [&changes](BaseNodeDataModel*, qint32 data) { changes.push_back(data); });
    widget->show();
    widget->resize(120, 40);
    EXPECT_TRUE(changes.empty()) << "resizes are followed once the node is in a context";
    start.attachContext(nullptr);
    widget->resize(140, 44);
    start.updateNodeGeometry();
    EXPECT_EQ(changes, (std::vector<qint32>{0, 0}));
}

TEST_F(NodeBody, ParameterAndRowSignalsReachTheNode)
{
    const struct
    {
        const char* name;
        NodeDescription description;
        int parameter;
        qint32 index;
    } cases[] = {
        {"pure", describeTestScaleIntegerNode(), 1, 1},
        {"command", describeTestDivideIntegersNode(), 1, 1},
        {"operands", describeTestSumIntegersNode(), 1, 1},
    };
    for (const auto& c : cases) {
        const auto node = prototypeFromDescription(c.description)->clone(true);
        node->setNodeId(17);
        std::vector<std::pair<BaseNodeDataModel*, qint32>> properties;
        std::vector<QtNodes::NodeId> updates;
        QObject::connect(
            node.get(), &BaseNodeDataModel::propertyChanged,
            [&properties](BaseNodeDataModel* n, qint32 index) { properties.emplace_back(n, index); });
        QObject::connect(node.get(), &QtNodes::NodeDelegateModel::needUpdateNode,
                         [&updates](QtNodes::NodeId id) { updates.push_back(id); });
        const QSharedPointer<BaseNodeParameter> parameter = node->parameter(c.parameter);
        ASSERT_EQ(parameter->settings()->index, c.index) << c.name;
        parameter->notifyPropertyChanged(parameter->settings()->index);
        Q_EMIT parameter->nodePropertyCheckedChanged(parameter->settings()->index);
        Q_EMIT parameter->bodyItem()->needUpdateNode();
        const std::vector<std::pair<BaseNodeDataModel*, qint32>> expected{{node.get(), c.index},
                                                                          {node.get(), c.index}};
        EXPECT_EQ(properties, expected) << c.name;
        EXPECT_EQ(updates, std::vector<QtNodes::NodeId>{17}) << c.name;
    }
}
