// Port tables, cloning and connection hooks of the node model kinds.
#include <gtest/gtest.h>

#include "base/catalogue/NodeDescription.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/nodes/StartModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace nodePortsTest {

using QtNodes::PortType;

namespace {
void reportOk(CatalogueNode& node, bool)
{
    node.reportExecuted(noErr);
}

// A command with a Boolean "a" (true) and an Integer "b" (7).
NodeDescription commandDescription(bool checkable)
{
    NodeDescription d = describeCommandNode(reportOk, "Command", "TestCommand", checkable);
    d.addParameter(booleanInput(0, "A", "a").byDefault(true));
    d.addParameter(integerInput(1, "B", "b").byDefault(7).range(0, 100).step(1));
    return d;
}

std::shared_ptr<BaseNodeDataModel> commandNode(bool checkable)
{
    return prototypeFromDescription(commandDescription(checkable))->clone(false);
}

class NodePorts : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};
} // namespace

TEST_F(NodePorts, SequenceNodesNameTheirPortsInOrder)
{
    const struct
    {
        bool checkable;
        QStringList inPorts;
        int sequenceIn;
    } cases[] = {
        {true, {"checkStatus", "sequence", "a", "b"}, 1},
        {false, {"sequence", "a", "b"}, 0},
    };
    for (const auto& c : cases) {
        const auto node = commandNode(c.checkable);
        QStringList names;
        for (int i = 0; i < c.inPorts.size(); ++i) {
            names.append(node->inPortName(i));
            EXPECT_EQ(node->inPortIndex(c.inPorts[i]), i);
        }
        EXPECT_EQ(names, c.inPorts);
        EXPECT_EQ(node->nPorts(PortType::In), 3u) << "checkStatus is not counted";
        EXPECT_EQ(node->nPorts(PortType::Out), 1u);
        EXPECT_EQ(node->outPortName(0), "sequence");
        EXPECT_EQ(node->parameterCount(), 3) << "the clone holds the flow input's definition first";
        EXPECT_EQ(node->parameterSettings(0)->id, "sequence");
        EXPECT_EQ(node->inputCount(), 2);
        EXPECT_EQ(node->inPortIndex("missing"), -1);
        EXPECT_EQ(node->firstPortOfValueType(PortType::In, -1), c.sequenceIn);
        EXPECT_EQ(node->firstPortOfValueType(PortType::Out, -1), 0);
        EXPECT_EQ(node->dataType(PortType::In, c.sequenceIn).id, SequenceNodeData::nodeDataType().id);
        EXPECT_EQ(node->inPortConnectionPolicy(c.sequenceIn), QtNodes::ConnectionPolicy::Many);
        EXPECT_EQ(node->inPortConnectionPolicy(c.sequenceIn + 1), QtNodes::ConnectionPolicy::One);
        EXPECT_EQ(node->outPortConnectionPolicy(0), QtNodes::ConnectionPolicy::One);
        EXPECT_EQ(node->dataType(PortType::In, c.sequenceIn + 1).id, BooleanNodeData::nodeDataType().id);
        EXPECT_EQ(node->dataType(PortType::In, c.sequenceIn + 2).id, IntegerNodeData::nodeDataType().id);
    }
}

TEST_F(NodePorts, PortValueTypesCountTheCheckStatusPort)
{
    const auto checkable = commandNode(true);
    const std::pair<int, int> inputs[] = {
        {0, 1}, {1, -1}, {2, 0}, {3, 1}, {4, kNoPortValueType}, {-1, kNoPortValueType}};
    for (const auto& [port, type] : inputs) {
        EXPECT_EQ(checkable->portValueType(PortType::In, port), type) << "in port " << port;
    }
    EXPECT_EQ(checkable->portValueType(PortType::Out, 0), -1);
    EXPECT_EQ(checkable->portValueType(PortType::Out, 1), kNoPortValueType);
    EXPECT_EQ(checkable->portValueType(PortType::None, 0), kNoPortValueType);
    EXPECT_EQ(checkable->firstPortOfValueType(PortType::In, 1), 3) << "b comes before checkStatus";
    EXPECT_EQ(checkable->firstPortOfValueType(PortType::In, 0), 2);
    EXPECT_EQ(checkable->firstPortOfValueType(PortType::In, 3), -1);
}

TEST_F(NodePorts, IntegerLookupsFallBackToCheckStatus)
{
    NodeDescription onlyBoolean = describeCommandNode(reportOk, "Flagged", "TestFlagged", true);
    onlyBoolean.addParameter(booleanInput(0, "A", "a").byDefault(true));
    const auto checkable = prototypeFromDescription(onlyBoolean);
    EXPECT_EQ(checkable->firstPortOfValueType(PortType::In, 1), 0);
    EXPECT_TRUE(checkable->hasPortOfValueType(PortType::In, 1));
    EXPECT_EQ(checkable->portValueType(PortType::In, 0), 1);

    NodeDescription pure = describePureNode([](CatalogueNode&, int) {}, "Not", "TestNot");
    pure.addParameter(booleanInput(0, "A", "a").byDefault(true));
    pure.addOutput(NeutralValueType::Boolean, "result", "Result");
    const auto plain = prototypeFromDescription(pure);
    EXPECT_EQ(plain->firstPortOfValueType(PortType::In, 1), -1);
    EXPECT_FALSE(plain->hasPortOfValueType(PortType::In, 1));
}

TEST_F(NodePorts, ClonesAnswerValueTypeLookupsAsTheirPrototypes)
{
    const struct
    {
        const char* name;
        NodeDescription description;
        PortType side;
        int type;
        bool expected;
    } cases[] = {
        {"pure Integer output", describeTestScaleIntegerNode(), PortType::Out, 1, true},
        {"pure String output", describeTestScaleIntegerNode(), PortType::Out, 3, true},
        {"pure no Boolean output", describeTestScaleIntegerNode(), PortType::Out, 0, false},
        {"pure Boolean input", describeTestScaleIntegerNode(), PortType::In, 0, true},
        {"pure Integer input", describeTestScaleIntegerNode(), PortType::In, 1, true},
        {"pure no String input", describeTestScaleIntegerNode(), PortType::In, 3, false},
        {"pure no other side", describeTestScaleIntegerNode(), PortType::None, 1, false},
        {"command Integer results", describeTestDivideIntegersNode(), PortType::Out, 1, true},
        {"command no String result", describeTestDivideIntegersNode(), PortType::Out, 3, false},
        {"command Integer input", describeTestDivideIntegersNode(), PortType::In, 1, true},
        {"command String input", describeTestTagCommandNode(), PortType::In, 3, true},
        {"command Color input", describeTestTagCommandNode(), PortType::In, 4, true},
        {"command no Decimal input", describeTestTagCommandNode(), PortType::In, 2, false},
        {"operands String output", describeTestSumIntegersNode(), PortType::Out, 3, true},
        {"operands no Color output", describeTestSumIntegersNode(), PortType::Out, 4, false},
    };
    for (const auto& c : cases) {
        const auto prototype = prototypeFromDescription(c.description);
        EXPECT_EQ(prototype->hasPortOfValueType(c.side, c.type), c.expected) << c.name;
        EXPECT_EQ(prototype->clone(false)->hasPortOfValueType(c.side, c.type), c.expected) << c.name;
        EXPECT_EQ(prototype->clone(true)->hasPortOfValueType(c.side, c.type), c.expected) << c.name;
    }
    const auto command = commandNode(false);
    EXPECT_TRUE(command->hasPortOfValueType(PortType::In, -1)) << "every sequence node has flow ports";
}

TEST_F(NodePorts, ClonesKeepValueTypeSetsOfTheirOwn)
{
    const auto prototype = prototypeFromDescription(describeTestScaleIntegerNode());
    const auto node = prototype->clone(false);
    // A node that replaces its outputs leaves its prototype's answers alone.
    node->clearOutputs();
    node->addOutput(0, QStringLiteral("flag"), QStringLiteral("Flag"));
    EXPECT_FALSE(node->hasPortOfValueType(PortType::Out, 1));
    EXPECT_TRUE(node->hasPortOfValueType(PortType::Out, 0));
    EXPECT_TRUE(prototype->hasPortOfValueType(PortType::Out, 1));
    EXPECT_FALSE(prototype->hasPortOfValueType(PortType::Out, 0));
    EXPECT_TRUE(prototype->clone(false)->hasPortOfValueType(PortType::Out, 1));
}

TEST_F(NodePorts, PureNodesExposeTheirParametersAndOutputs)
{
    const auto node = prototypeFromDescription(describeTestScaleIntegerNode())->clone(false);
    EXPECT_EQ(node->nPorts(PortType::In), 3u);
    EXPECT_EQ(node->nPorts(PortType::Out), 2u);
    EXPECT_EQ(node->inPortName(1), "percent");
    EXPECT_EQ(node->outPortIndex("text"), 1);
    EXPECT_EQ(node->outPortIndex("sequence"), -1);
    EXPECT_EQ(node->dataType(PortType::Out, 1).id, StringNodeData::nodeDataType().id);
    EXPECT_EQ(node->outPortConnectionPolicy(0), QtNodes::ConnectionPolicy::Many);
    EXPECT_EQ(node->name(), "TestScaleInteger");
    EXPECT_EQ(node->caption(), "Scale Integer");
    EXPECT_FALSE(node->isCheckable());
    EXPECT_FALSE(node->isSequenceNode());
    EXPECT_EQ(node->helpText().toStdString(), describeTestScaleIntegerNode().helpText);
}

TEST_F(NodePorts, CloningAliveNodeKeepsOneFlowDefinition)
{
    const auto prototype = prototypeFromDescription(commandDescription(true));
    const auto first = prototype->clone(false);
    const auto second = first->clone(false);
    EXPECT_EQ(prototype->parameterCount(), 2);
    ASSERT_EQ(second->parameterCount(), 3);
    EXPECT_EQ(second->parameterSettings(0)->id, "sequence");
    EXPECT_EQ(second->parameterSettings(1)->id, "a");
    EXPECT_EQ(second->inPortIndex("b"), 3);
    EXPECT_EQ(second->nPorts(PortType::In), 3u);
    EXPECT_EQ(second->outputCount(), 1) << "the clone does not add a second flow output";
    EXPECT_EQ(second->parameterSettings(1), prototype->parameterSettings(0)) << "definitions are shared";
}

TEST_F(NodePorts, CheckStatusFollowsItsLinkAndFallsBack)
{
    auto source = prototypeFromDescription(describeTestScaleIntegerNode())->clone(false);
    const auto node = commandNode(true);
    node->setCheckValue(1);
    RunContextDouble::connectNodes(source, 0, node, 0);
    EXPECT_TRUE(node->isCheckDisabled());
    EXPECT_EQ(node->checkStatusValue(), 6);
    source->parameter(0)->setValue<std::int32_t>(-2);
    EXPECT_EQ(node->dialogValue(), -4);
    // A String output is not an Integer: the caption check box answers.
    RunContextDouble::connectNodes(source, 1, node, 0);
    EXPECT_EQ(node->checkStatusValue(), 1);
    RunContextDouble::connectNodes(source, 0, node, 0);
    source.reset();
    EXPECT_EQ(node->checkStatusValue(), 1) << "a deleted source leaves the check value";
    auto other = prototypeFromDescription(describeTestScaleIntegerNode())->clone(false);
    RunContextDouble::connectNodes(other, 0, node, 0);
    RunContextDouble::disconnectNodes(other, 0, node, 0);
    EXPECT_FALSE(node->isCheckDisabled());
    EXPECT_EQ(node->checkStatusValue(), 1);
}

TEST_F(NodePorts, FlowLinksFollowTheHooks)
{
    const auto node = commandNode(false);
    const auto first = commandNode(false);
    const auto second = commandNode(true);
    RunContextDouble::connectNodes(first, 0, node, 0);
    RunContextDouble::connectNodes(second, 0, node, 0);
    EXPECT_EQ(node->previousNode().lock(), second);
    RunContextDouble::disconnectNodes(first, 0, node, 0);
    EXPECT_EQ(node->previousNode().lock(), nullptr);
    EXPECT_EQ(first->nextNodeToRun().lock(), nullptr);

    RunContextDouble::connectNodes(node, 0, second, 1);
    EXPECT_EQ(node->nextNodeToRun().lock(), second);
    EXPECT_EQ(node->nextNode(7).lock(), second) << "the out port is not looked at";
    EXPECT_EQ(node->nextNodeInPort(), 1);
    RunContextDouble::connectNodes(node, 0, first, 0);
    EXPECT_EQ(node->nextNodeToRun().lock(), first);
    EXPECT_EQ(node->nextNodeInPort(), 0);
    RunContextDouble::disconnectNodes(node, 0, first, 0);
    EXPECT_EQ(node->nextNodeToRun().lock(), nullptr);
    EXPECT_EQ(node->nextNodeInPort(), -1);
}

TEST_F(NodePorts, ParameterLinksPullUpstreamOutputs)
{
    const auto scale = prototypeFromDescription(describeTestScaleIntegerNode())->clone(false);
    const auto node = commandNode(true);
    std::int32_t b = 0;
    ASSERT_TRUE(node->input(1, b));
    EXPECT_EQ(b, 7);
    RunContextDouble::connectNodes(scale, 0, node, 3);
    ASSERT_TRUE(node->input(1, b));
    EXPECT_EQ(b, 6);
    RunContextDouble::connectNodes(scale, 1, node, 3);
    b = 99;
    EXPECT_FALSE(node->input(1, b)) << "a String output does not feed an Integer input";
    EXPECT_EQ(b, 99);
    RunContextDouble::disconnectNodes(scale, 1, node, 3);
    ASSERT_TRUE(node->input(1, b));
    EXPECT_EQ(b, 7);
    // Ports past the parameters are ignored.
    RunContextDouble::connectNodes(scale, 0, node, 9);
    ASSERT_TRUE(node->input(1, b));
    EXPECT_EQ(b, 7);
}

TEST_F(NodePorts, StartNodeIsFixed)
{
    StartModel prototype(false);
    const auto start = prototype.clone(true);
    EXPECT_EQ(start->name(), "StartNode");
    EXPECT_EQ(start->caption(), "Start");
    EXPECT_EQ(start->nPorts(PortType::In), 0u);
    EXPECT_EQ(start->nPorts(PortType::Out), 1u);
    EXPECT_EQ(start->outPortName(0), "start");
    EXPECT_EQ(start->outPortCaption(0), "Sequence");
    EXPECT_EQ(start->portValueType(PortType::Out, 0), -1);
    EXPECT_FALSE(start->userModifiable());
    EXPECT_FALSE(start->userCreatable());
    EXPECT_FALSE(start->isCheckable());
    EXPECT_EQ(start->embeddedWidget(), nullptr);
    EXPECT_EQ(start->widgetsList()->backgroundColor(),
              QtNodes::StyleSet::nodeStyle().PermanentNodeBackgroundColor);
    EXPECT_EQ(start->widgetsList()->itemCount() + start->widgetsList()->outputItemCount(), 0);
    EXPECT_NE(prototype.widgetsList()->backgroundColor(),
              QtNodes::StyleSet::nodeStyle().PermanentNodeBackgroundColor)
        << "the prototype is built without the style";
    EXPECT_EQ(start->sequenceOutputCount(), 1);
    EXPECT_EQ(start->outPortConnectionPolicy(0), QtNodes::ConnectionPolicy::One);
    EXPECT_TRUE(std::dynamic_pointer_cast<SequenceNodeData>(start->outData(0)));
    EXPECT_EQ(
        start->helpText(),
        "<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;Start</font></b><hr color='#4272a8'><font "
        "color='#c8cdd8'>The entry point of the action.<br>Execution begins here and continues with the "
        "node<br>connected to the <b>Sequence</b> output.</font>");
    const auto node = commandNode(false);
    RunContextDouble::connectNodes(start, 0, node, 0);
    EXPECT_EQ(start->nextNodeToRun().lock(), node);
    EXPECT_EQ(start->nextNodeInPort(), 0);
    const auto other = commandNode(true);
    RunContextDouble::connectNodes(start, 0, other, 1);
    EXPECT_EQ(start->nextNodeToRun().lock(), other);
    EXPECT_EQ(start->nextNodeInPort(), 1);
    RunContextDouble::disconnectNodes(start, 0, other, 1);
    EXPECT_EQ(start->nextNodeToRun().lock(), nullptr);
    EXPECT_EQ(start->nextNodeInPort(), -1);
}

} // namespace nodePortsTest
