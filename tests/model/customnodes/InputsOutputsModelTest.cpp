#include <gtest/gtest.h>

#include "canvas/NodeWidgetsList.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/types/NodeDataClasses.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

std::vector<PortInfo> samplePorts()
{
    return {{QStringLiteral("Go"), QStringLiteral("go"), -1, {}},
            {QStringLiteral("Flag"), QStringLiteral("flag"), 0, {}},
            {QStringLiteral("Text"), QStringLiteral("text"), 3, {}},
            {QStringLiteral("Again"), QStringLiteral("flag"), 1, {}}};
}

class InputsOutputsTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};

} // namespace

TEST_F(InputsOutputsTest, IdentityAndNoState)
{
    InputsModel inputs(false);
    OutputsModel outputs(false);
    EXPECT_EQ(inputs.name(), QStringLiteral("InputsNode"));
    EXPECT_EQ(inputs.caption(), QStringLiteral("Inputs"));
    EXPECT_EQ(outputs.name(), QStringLiteral("OutputsNode"));
    EXPECT_EQ(outputs.caption(), QStringLiteral("Outputs"));
    for (BaseNodeDataModel* node : std::initializer_list<BaseNodeDataModel*>{&inputs, &outputs}) {
        EXPECT_FALSE(node->userCreatable());
        EXPECT_FALSE(node->userModifiable());
        EXPECT_FALSE(node->isCheckable());
        EXPECT_EQ(node->parameter(0), nullptr);
        EXPECT_EQ(node->save(), (QJsonObject{{"name", node->name()}}));
        QByteArray bytes;
        node->writeBinary(bytes);
        EXPECT_TRUE(bytes.isEmpty());
    }
}

TEST_F(InputsOutputsTest, WithoutPortsEveryIndexIsNoPort)
{
    InputsModel inputs(false);
    EXPECT_EQ(inputs.nPorts(QtNodes::PortType::Out), 0u);
    EXPECT_EQ(inputs.nPorts(QtNodes::PortType::In), 0u);
    for (int index : {-1, 0, 1, 5})
        EXPECT_EQ(inputs.portValueType(QtNodes::PortType::Out, index), kNoPortValueType) << index;
    EXPECT_EQ(inputs.outPortIndex(QStringLiteral("any")), -1);
}

TEST_F(InputsOutputsTest, PortsPoliciesAndLookups)
{
    InputsModel inputs(false);
    OutputsModel outputs(false);
    inputs.setPorts(samplePorts());
    outputs.setPorts(samplePorts());

    EXPECT_EQ(inputs.nPorts(QtNodes::PortType::Out), 4u);
    EXPECT_EQ(inputs.nPorts(QtNodes::PortType::In), 0u);
    EXPECT_EQ(outputs.nPorts(QtNodes::PortType::In), 4u);
    EXPECT_EQ(outputs.nPorts(QtNodes::PortType::Out), 0u);

    EXPECT_EQ(inputs.portValueType(QtNodes::PortType::Out, 2), 3);
    EXPECT_EQ(inputs.portValueType(QtNodes::PortType::In, 2), kNoPortValueType);
    EXPECT_EQ(outputs.portValueType(QtNodes::PortType::In, 0), -1);
    EXPECT_EQ(outputs.portValueType(QtNodes::PortType::Out, 0), kNoPortValueType);

    using Policy = QtNodes::ConnectionPolicy;
    EXPECT_EQ(inputs.outPortConnectionPolicy(0), Policy::One);
    EXPECT_EQ(inputs.outPortConnectionPolicy(1), Policy::Many);
    EXPECT_EQ(inputs.outPortConnectionPolicy(9), Policy::Many);
    EXPECT_EQ(outputs.inPortConnectionPolicy(0), Policy::Many);
    EXPECT_EQ(outputs.inPortConnectionPolicy(1), Policy::One);
    EXPECT_EQ(outputs.inPortConnectionPolicy(9), Policy::Many);

    // The first port with a name wins; unknown names give -1.
    EXPECT_EQ(inputs.outPortIndex(QStringLiteral("flag")), 1);
    EXPECT_EQ(outputs.inPortIndex(QStringLiteral("flag")), 1);
    EXPECT_EQ(inputs.outPortIndex(QStringLiteral("Flag")), -1);
    EXPECT_EQ(inputs.outPortName(2), QStringLiteral("text"));
    EXPECT_EQ(outputs.inPortName(7), QString());

    EXPECT_EQ(inputs.dataType(QtNodes::PortType::Out, 2).id, StringNodeData::nodeDataType().id);
    EXPECT_EQ(inputs.dataType(QtNodes::PortType::Out, 9).id, BooleanNodeData::nodeDataType().id);
}

TEST_F(InputsOutputsTest, CloneHasNoPorts)
{
    InputsModel inputs(false);
    inputs.setPorts(samplePorts());
    auto copy = inputs.clone(false);
    EXPECT_EQ(copy->name(), QStringLiteral("InputsNode"));
    EXPECT_EQ(copy->nPorts(QtNodes::PortType::Out), 0u);
    OutputsModel outputs(false);
    outputs.setPorts(samplePorts());
    EXPECT_EQ(outputs.clone(false)->nPorts(QtNodes::PortType::In), 0u);
}

TEST_F(InputsOutputsTest, OutDataAsksTheConnectedReceiver)
{
    InputsModel inputs(false);
    inputs.setPorts(samplePorts());
    EXPECT_EQ(inputs.outData(1), nullptr);

    QList<QtNodes::PortIndex> asked;
    QObject::connect(&inputs, &InputsModel::getOutData, [&asked](QtNodes::PortIndex index) {
        asked.append(index);
        return std::static_pointer_cast<QtNodes::NodeData>(
            std::make_shared<IntegerNodeData>(int(index) * 10));
    });
    auto data = std::dynamic_pointer_cast<IntegerNodeData>(inputs.outData(2));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(), 20);
    inputs.outData(2);
    EXPECT_EQ(asked, (QList<QtNodes::PortIndex>{2, 2}));

    OutputsModel outputs(false);
    EXPECT_TRUE(std::dynamic_pointer_cast<SequenceNodeData>(outputs.outData(0)));
}

TEST_F(InputsOutputsTest, BodyHasOneRowPerPort)
{
    InputsModel inputs(true);
    inputs.setPorts(samplePorts());
    inputs.createEmbeddedWidget();
    EXPECT_EQ(inputs.widgetsList()->itemCount(), 4);
    inputs.setPorts({samplePorts()[0]});
    inputs.createEmbeddedWidget();
    EXPECT_EQ(inputs.widgetsList()->itemCount(), 1);
}
