// The neutral test node types run unchanged in the editor's node models: the
// editor builds their prototypes from the descriptions and the callbacks read
// and write through the node models.
#include <gtest/gtest.h>

#include "base/catalogue/PullDepth.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/nodes/StartModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/PathNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace {
// The longest chain a test expects to run: the pull depth itself, less in a
// sanitizer build, whose larger frames reach the stack's reserve first (the
// pull is refused then as well, with the stack's reason).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kRunningChain = kMaxPullDepth / 4;
#else
constexpr int kRunningChain = kMaxPullDepth;
#endif

// Goes the way of description, prototype and clone, so the tests work on a clone and not on the
// prototype itself.
std::shared_ptr<BaseNodeDataModel> editorNode(const NodeDescription& description)
{
    return prototypeFromDescription(description)->clone(false);
}

// Reading an output computes it, pulling through linked inputs, so this call can throw
// PullTooDeep. Missing data or data of another type gives -99999, which no test expects, so it
// shows up as a failed comparison instead of a null access.
std::int32_t integerOut(BaseNodeDataModel& node, int port)
{
    const auto data =
        std::dynamic_pointer_cast<IntegerNodeData>(node.outData(static_cast<QtNodes::PortIndex>(port)));
    return data ? data->value() : -99999;
}

// The String counterpart of integerOut, with a marker text for missing data or data of another
// type.
QString stringOut(BaseNodeDataModel& node, int port)
{
    const auto data =
        std::dynamic_pointer_cast<StringNodeData>(node.outData(static_cast<QtNodes::PortIndex>(port)));
    return data ? data->value() : QStringLiteral("<none>");
}

class NeutralNodesInEditor : public ::testing::Test
{
protected:
    // Parameter types have to be in place before a test builds its first prototype. This runs
    // again for each test in the process.
    void SetUp() override { ensureParameterTypes(); }
};
} // namespace

TEST_F(NeutralNodesInEditor, PrototypesCarryTheDescriptions)
{
    for (const NodeDescription& d :
         {describeTestScaleIntegerNode(), describeTestSumIntegersNode(), describeTestDivideIntegersNode()}) {
        const auto prototype = prototypeFromDescription(d);
        EXPECT_EQ(prototype->name().toStdString(), d.identifier);
        EXPECT_EQ(prototype->caption().toStdString(), d.caption);
        EXPECT_EQ(prototype->helpText().toStdString(), d.helpText);
        EXPECT_EQ(prototype->declaredOutputCount(), static_cast<int>(d.outputs.size()));
        for (std::size_t i = 0; i < d.outputs.size(); ++i) {
            // Described outputs need not begin at port 0: a command node has its sequence output
            // there, so its first described output is at port 1.
            const int port = prototype->firstDeclaredOutput() + static_cast<int>(i);
            EXPECT_EQ(prototype->outPortName(port).toStdString(), d.outputs[i].key);
            EXPECT_EQ(prototype->outPortCaption(port).toStdString(), d.outputs[i].caption);
            EXPECT_EQ(prototype->portValueType(QtNodes::PortType::Out, port),
                      static_cast<int>(d.outputs[i].type));
        }
        for (std::size_t i = 0; i < d.parameters.size(); ++i) {
            const auto settings = prototype->parameterSettings(static_cast<int>(i));
            EXPECT_EQ(settings->id.toStdString(), d.parameters[i].key);
            EXPECT_EQ(settings->caption.toStdString(), d.parameters[i].caption);
            EXPECT_EQ(settings->tooltip.toStdString(), d.parameters[i].tooltip);
            EXPECT_EQ(settings->type(), static_cast<int>(d.parameters[i].type));
            EXPECT_EQ(settings->index, d.parameters[i].index);
        }
        const auto node = prototype->clone(false);
        for (int i = 0; i < node->inputCount(); ++i) {
            NeutralNodeDouble reference(d);
            // A description without parameters takes a variable number of operands instead, and
            // their defaults come from the operand declaration.
            NodeValue expected = reference.description().parameters.empty()
                                     ? operandDeclaration(d, i).defaultValue()
                                     : d.parameters[static_cast<std::size_t>(i)].defaultValue();
            // readInput fails when the type asked for differs from that of the input, so the
            // variable has to start as an empty value of the expected type.
            NodeValue read = emptyValueOf(valueTypeOf(expected));
            ASSERT_TRUE(node->readInput(i, read)) << d.identifier << " input " << i;
            EXPECT_EQ(read, expected) << d.identifier << " input " << i;
        }
    }
    const auto command = prototypeFromDescription(describeTestDivideIntegersNode());
    EXPECT_TRUE(command->flag());
    EXPECT_EQ(command->side(), NodeSide::Editor);
}

TEST_F(NeutralNodesInEditor, ScaleComputesLikeTheNeutralDouble)
{
    // Expected results come from the neutral double, not from the table. Several cases land on a
    // half, where rounding and sign matter: 5 at 50 % is 2.5, -5 at 50 % is -2.5 and 7 at -150 %
    // is -10.5.
    const struct
    {
        std::int32_t value;
        std::int32_t percent;
        bool round;
    } cases[] = {{3, 200, true}, {5, 50, true},   {5, 50, false},
                 {-5, 50, true}, {7, -150, true}, {0, 950, false}};
    for (const auto& c : cases) {
        const auto node = editorNode(describeTestScaleIntegerNode());
        node->parameter(0)->setValue<std::int32_t>(c.value);
        node->parameter(1)->setValue<std::int32_t>(c.percent);
        node->parameter(2)->setValue<bool>(c.round);
        NeutralNodeDouble reference(describeTestScaleIntegerNode());
        reference.setConstant(0, c.value);
        reference.setConstant(1, c.percent);
        reference.setConstant(2, c.round);
        EXPECT_EQ(NodeValue(integerOut(*node, 0)), reference.output(0)) << c.value << " " << c.percent;
        EXPECT_EQ(NodeValue(stringOut(*node, 1).toStdString()), reference.output(1));
    }
    // A node left at its defaults gives 6. With only the value changed to 8 it gives 16, since the
    // default of 200 % still applies.
    const auto node = editorNode(describeTestScaleIntegerNode());
    EXPECT_EQ(integerOut(*node, 0), 6);
    EXPECT_EQ(stringOut(*node, 1), "6");
    node->parameter(0)->setValue<std::int32_t>(8);
    EXPECT_EQ(integerOut(*node, 0), 16) << "outputs are computed on every read";
}

TEST_F(NeutralNodesInEditor, PureChainsPullThroughLinks)
{
    const auto scale = editorNode(describeTestScaleIntegerNode());
    const auto sum = editorNode(describeTestSumIntegersNode());
    auto* operands = dynamic_cast<VariableParamsCountNodeModel*>(sum.get());
    ASSERT_NE(operands, nullptr);
    // Has to come before the third operand is set, since that parameter exists only once there are
    // three operands.
    operands->setOperandCount(3);
    sum->parameter(0)->setValue<std::int32_t>(1);
    sum->parameter(2)->setValue<std::int32_t>(100);
    // Value nodes have no sequence port, so port and operand number agree here: the scale node's
    // default result of 6 becomes operand 1, and 1 + 6 + 100 is 107.
    RunContextDouble::connectNodes(scale, 0, sum, 1);
    EXPECT_EQ(integerOut(*sum, 0), 107);
    EXPECT_EQ(stringOut(*sum, 1), "1+6+100");
    // 21 at 200 % is 42, so the sum becomes 1 + 42 + 100 = 143 without anything telling the sum
    // node of the change.
    scale->parameter(0)->setValue<std::int32_t>(21);
    EXPECT_EQ(integerOut(*sum, 0), 143);
    // Output 1 is the String form of the result. The operand then counts as 0, which leaves 1 + 0
    // + 100 = 101.
    RunContextDouble::connectNodes(scale, 1, sum, 1);
    EXPECT_EQ(integerOut(*sum, 0), 101) << "a String output does not feed an Integer operand";
    RunContextDouble::disconnectNodes(scale, 1, sum, 1);
    EXPECT_EQ(integerOut(*sum, 0), 101) << "the unlinked operand is back at its constant 0";
}

// The editor keeps to the plug-in's pull depth: length value nodes (each
// scaling the one before by 100 %) read by one node more compute as deep as
// the depth allows; one more is refused with the error that names the node
// left uncomputed, and nothing recurses further.
TEST_F(NeutralNodesInEditor, ChainsOfValueNodesKeepToThePullDepth)
{
    for (const int length : {kRunningChain, kMaxPullDepth + 1}) {
        SCOPED_TRACE(length);
        std::vector<std::shared_ptr<BaseNodeDataModel>> chain;
        // Creates length + 1 nodes: the last one is the reader, and length nodes lie upstream of
        // it.
        for (int i = 0; i <= length; ++i) {
            chain.push_back(editorNode(describeTestScaleIntegerNode()));
            // At the default of 200 % the 7 would double at each node and leave the Integer range
            // within 30 nodes. At 100 % it arrives unchanged, however long the chain.
            chain.back()->parameter(1)->setValue<std::int32_t>(100);
            if (i == 0)
                chain.back()->parameter(0)->setValue<std::int32_t>(7);
            else
                RunContextDouble::connectNodes(chain[chain.size() - 2], 0, chain.back(), 0);
        }
        if (length <= kMaxPullDepth) {
            EXPECT_EQ(integerOut(*chain.back(), 0), 7);
        } else {
            // A plain EXPECT_THROW would not give access to the message, which is checked as well.
            try {
                integerOut(*chain.back(), 0);
                ADD_FAILURE() << "a pull deeper than the limit was not refused";
            } catch (const PullTooDeep& error) {
                const std::string expected = "The value of \"Scale Integer\" is not computed: it lies more than " +
                                             std::to_string(kMaxPullDepth) + " value nodes deep";
                // Searching backwards from position 0 finds the text only at the very start, so
                // this is a prefix test and whatever follows in the message is left open.
                EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << error.what();
            }
        }
        // The depth has to be back at 0 after a refused pull too, when the guards are unwound by
        // the exception. A leftover would shorten the chains that later pulls may read.
        EXPECT_EQ(PullDepthGuard::depth(), 0);
    }
}

// Each linked input holds its upstream node, so the node at the end of a
// chain is the last owner of all the others: releasing it lets them go one
// after the other, not one inside the other (which overflowed the stack).
TEST_F(NeutralNodesInEditor, ReleasingTheEndOfALongChainReleasesTheWholeChain)
{
    // No output is read in this test, so the pull depth does not limit the length and only the
    // releasing is exercised.
    std::vector<std::shared_ptr<BaseNodeDataModel>> chain;
    for (int i = 0; i < 30000; ++i) {
        chain.push_back(editorNode(describeTestScaleIntegerNode()));
        if (i > 0)
            RunContextDouble::connectNodes(chain[chain.size() - 2], 0, chain.back(), 0);
    }
    // A weak pointer watches the first node without owning it, so it cannot keep the chain alive
    // itself.
    const std::weak_ptr<BaseNodeDataModel> first = chain.front();
    std::shared_ptr<BaseNodeDataModel> last = chain.back();
    // Drops the vector's share of each node. From here on the first 29,999 nodes are each held
    // only by the input of the node after them.
    chain.clear();
    EXPECT_FALSE(first.expired()) << "the chain lives while its end does";
    last.reset();
    EXPECT_TRUE(first.expired());
}

// While a collector lives, a node that goes hands its upstream node to it
// rather than releasing it: the end of a chain then frees itself alone, and
// whoever holds the collector lets the rest go a node at a time.
TEST_F(NeutralNodesInEditor, ACollectorTakesWhatAGoingNodeHeldUpstream)
{
    std::vector<std::shared_ptr<BaseNodeDataModel>> chain;
    for (int i = 0; i < 3; ++i) {
        chain.push_back(editorNode(describeTestScaleIntegerNode()));
        if (i > 0)
            RunContextDouble::connectNodes(chain[chain.size() - 2], 0, chain.back(), 0);
    }
    const std::weak_ptr<BaseNodeDataModel> first = chain[0];
    const std::weak_ptr<BaseNodeDataModel> middle = chain[1];
    const std::weak_ptr<BaseNodeDataModel> end = chain[2];
    std::shared_ptr<BaseNodeDataModel> last = chain.back();
    chain.clear();

    // Declared outside the block because the collector refers to it and the last node collected is
    // still held after the collector has gone.
    std::vector<std::shared_ptr<QtNodes::NodeDelegateModel>> upstream;
    {
        const BaseNodeParameter::UpstreamCollector collect(upstream);
        // Releasing the end destroys it alone. Its hold on the middle node moves into the list, so
        // that one stays alive and is the only entry.
        last.reset();
        EXPECT_TRUE(end.expired());
        EXPECT_FALSE(middle.expired());
        ASSERT_EQ(upstream.size(), 1u);
        EXPECT_EQ(upstream.front().get(), middle.lock().get());

        // The node is moved out and its empty slot removed before it is released. Its release adds
        // the first node to the same list, which must not happen while pop_back is still changing
        // it.
        std::shared_ptr<QtNodes::NodeDelegateModel> next = std::move(upstream.back());
        upstream.pop_back();
        next.reset();
        EXPECT_TRUE(middle.expired());
        EXPECT_FALSE(first.expired());
        ASSERT_EQ(upstream.size(), 1u);
    }
    // With no collector, a release lets its chain go at once, as before.
    upstream.clear();
    EXPECT_TRUE(first.expired());
}

TEST_F(NeutralNodesInEditor, CommandWithResultsRunsThroughTheContext)
{
    const std::shared_ptr<BaseNodeDataModel> start = std::make_shared<StartModel>(false);
    const auto divide = editorNode(describeTestDivideIntegersNode());
    const auto after = editorNode(describeTestDivideIntegersNode());
    // A zero divisor makes the second command fail, so the run contains one success and one error.
    after->parameter(1)->setValue<std::int32_t>(0);
    RunContextDouble context;
    for (const auto& node : {start, divide, after}) {
        context.addNode(node);
    }
    RunContextDouble::connectNodes(start, 0, divide, 0);
    RunContextDouble::connectNodes(divide, 0, after, 0);
    EXPECT_EQ(integerOut(*divide, 1), 0) << "no result before the first execution";
    EXPECT_TRUE(std::dynamic_pointer_cast<SequenceNodeData>(divide->outData(0)));
    context.start(start);
    ASSERT_TRUE(context.runToEnd());
    // The steps are start, divide and after, in that order. The indexes below rely on it, so a
    // wrong count ends the test here.
    ASSERT_EQ(context.steps().size(), 3);
    EXPECT_EQ(context.steps()[1].result, noErr);
    // The division by zero is reported as the result of its step, while runToEnd still returns
    // true.
    EXPECT_EQ(context.steps()[2].result, kErrBWer);
    EXPECT_EQ(integerOut(*divide, 1), 3);
    EXPECT_EQ(integerOut(*divide, 2), 1);
    divide->parameter(0)->setValue<std::int32_t>(-17);
    divide->parameter(1)->setValue<std::int32_t>(5);
    // Unlike the scale node, whose outputs follow each change of a parameter, a command keeps the
    // results of its last execution.
    EXPECT_EQ(integerOut(*divide, 1), 3) << "results stay until the next execution";
    context.start(start);
    ASSERT_TRUE(context.runToEnd());
    // Division truncates towards zero and the remainder takes the sign of the dividend: -17 by 5
    // gives -3 and -2, as -3 * 5 - 2 = -17.
    EXPECT_EQ(integerOut(*divide, 1), -3);
    EXPECT_EQ(integerOut(*divide, 2), -2);
    // A value of another type is refused by the editor's node as by any.
    EXPECT_FALSE(divide->setOutput(0, "text"));
    // The type is right here, but setOutput counts described outputs from 0 without the sequence
    // port. The two results are 0 and 1, so 2 is out of range although port 2 exists.
    EXPECT_FALSE(divide->setOutput(2, std::int32_t(1)));
}

TEST_F(NeutralNodesInEditor, ReadsOfAnotherTypeFailInTheEditorToo)
{
    const auto node = editorNode(describeTestScaleIntegerNode());
    // A failed read has to leave the caller's variable untouched, so it starts with a value that
    // can be recognised afterwards.
    std::string text = "kept";
    EXPECT_FALSE(node->input(0, text));
    EXPECT_EQ(text, "kept");
    bool flag = false;
    // There is no conversion between types: an Integer input is not readable as a Boolean. Input 2
    // is a Boolean with default true, so the same variable changes there.
    EXPECT_FALSE(node->input(0, flag));
    EXPECT_TRUE(node->input(2, flag));
    EXPECT_TRUE(flag);
    std::int32_t missing = 5;
    // The node has inputs 0 to 2, so 3 is just past the end and -1 just before the start. Both are
    // refused without an exception.
    EXPECT_FALSE(node->input(3, missing));
    EXPECT_FALSE(node->input(-1, missing));
    EXPECT_EQ(missing, 5);
    EXPECT_FALSE(node->isInputChecked(0));
    // An index outside the inputs counts as not checked.
    EXPECT_FALSE(node->isInputChecked(9));
}

TEST_F(NeutralNodesInEditor, FaultyDescriptionsBuildNoPrototype)
{
    // A command described with a null callback has nothing to execute and is refused when the
    // prototype is built, not at its first run.
    NodeDescription silent = describeCommandNode(nullptr, "Silent", "TestSilent", false);
    EXPECT_THROW(prototypeFromDescription(silent), std::logic_error);
    NodeDescription unknown = describeTestScaleIntegerNode();
    // 42 stands for a parameter type without a settings class. The message must name the node type
    // and the parameter key, so that a faulty description can be found.
    unknown.parameters[1].type = static_cast<NeutralParameterType>(42);
    try {
        prototypeFromDescription(unknown);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "node type \"TestScaleInteger\": no settings class for parameter \"percent\"");
    }
    NodeDescription twice = describeTestScaleIntegerNode();
    // The description already has an output with the key "result". Keys identify outputs, so the
    // second one is refused even though its caption differs.
    twice.addOutput(NeutralValueType::Integer, "result", "Again");
    try {
        prototypeFromDescription(twice);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "node type \"TestScaleInteger\": output key \"result\" is used twice");
    }
}

TEST_F(NeutralNodesInEditor, DeclarationsMakeWhatTheAllocationFunctionsMake)
{
    // Pairs a declaration with the settings object expected from it. The shared pointers take over
    // the raw objects the allocation functions return. The cases include the extreme Integer
    // bounds and keys, captions and tooltips with umlauts, which must come through the UTF-8
    // conversion unchanged.
    const struct
    {
        const char* name;
        ParameterDeclaration declaration;
        QSharedPointer<BaseNodeParameterSettings> expected;
    } cases[] = {
        {"integer",
         integerInput(2, "Count:", "count")
             .byDefault(5)
             .range(-3, 40)
             .step(2)
             .units(" px")
             .specialValueText("Auto")
             .tooltip("How many")
             .checkable(),
         QSharedPointer<BaseNodeParameterSettings>(newIntegerNodeParameterSettings(
             2, "Count:", "count", 5, "How many", -3, 40, 2, " px", "Auto", true))},
        {"integer full range", integerInput(0, "", "n").byDefault(-1).range(INT32_MIN, INT32_MAX).step(1),
         QSharedPointer<BaseNodeParameterSettings>(
             newIntegerNodeParameterSettings(0, "", "n", -1, "", INT32_MIN, INT32_MAX, 1, "", "", false))},
        {"boolean", booleanInput(1, "Größe", "größe").byDefault(true).tooltip("Ä"),
         QSharedPointer<BaseNodeParameterSettings>(
             newBooleanNodeParameterSettings(1, "Größe", QString::fromUtf8("größe"), true, "Ä", false))},
        {"checkable boolean", booleanInput(3, "On", "on").checkable(),
         QSharedPointer<BaseNodeParameterSettings>(
             newBooleanNodeParameterSettings(3, "On", "on", false, "", true))},
    };
    for (const auto& c : cases) {
        const QSharedPointer<BaseNodeParameterSettings> made = settingsFromDeclaration(c.declaration);
        ASSERT_TRUE(made) << c.name;
        // Compared in both directions, so an equals that looks at only one side's type or fields
        // would be noticed.
        EXPECT_TRUE(made->equals(*c.expected)) << c.name;
        EXPECT_TRUE(c.expected->equals(*made)) << c.name;
    }
    // Relies on the first case being the Integer one. Step and units are checked by value here,
    // independently of what equals compares.
    const auto integer =
        settingsFromDeclaration(cases[0].declaration).dynamicCast<IntegerNodeParameterSettings>();
    ASSERT_TRUE(integer);
    EXPECT_EQ(integer->step, 2);
    EXPECT_EQ(integer->units, " px");
}
