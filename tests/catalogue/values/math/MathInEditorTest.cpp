// The Math node types in the editor's own node models: prototypes built from
// the descriptions, inputs read through the live parameters (a linked List
// input clamped as the editor clamps it), results handed out as node data.
#include <gtest/gtest.h>

#include <QEasingCurve>

#include <cmath>
#include <limits>

#include "catalogue/values/math/MathNodeTypes.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace mathInEditorTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Shared steps for the tests below: node() builds an editor model from a description, link() feeds
// one of its inputs from a source node, and result() turns its output back into a NodeValue that
// can be compared with D() and I(). GoogleTest creates a new fixture for each test.
class MathInEditor : public ::testing::Test
{
protected:
    // Runs after m_types is filled but before the test body, so the parameter types are in place
    // when the first prototype is built.
    void SetUp() override { ensureParameterTypes(); }

    std::shared_ptr<BaseNodeDataModel> node(const std::string& identifier)
    {
        return prototypeFromDescription(describedType(m_types, identifier))->clone(false);
    }

    // Output 0 as a neutral value.
    static NodeValue result(BaseNodeDataModel& node)
    {
        // The port index comes from the model, as the declared output need not be port 0.
        const auto data = node.outData(static_cast<QtNodes::PortIndex>(node.firstDeclaredOutput()));
        if (const auto decimal = std::dynamic_pointer_cast<DecimalNodeData>(data)) {
            return decimal->value();
        }
        if (const auto integer = std::dynamic_pointer_cast<IntegerNodeData>(data)) {
            return integer->value();
        }
        if (const auto boolean = std::dynamic_pointer_cast<BooleanNodeData>(data)) {
            return boolean->value();
        }
        // Reached for missing data too, because casting a null pointer gives null. The empty value
        // equals no number, so the caller's comparison fails rather than crashes.
        return std::monostate();
    }

    // Links input of node to output 0 of a source yielding value.
    std::shared_ptr<BaseNodeDataModel> link(const std::shared_ptr<BaseNodeDataModel>& node, int input,
                                            const NodeValue& value, int* reads = nullptr)
    {
        // A counter passed as reads has to outlive the source. The callers keep the returned
        // source in a local variable while they read the node.
        auto source = prototypeFromDescription(describeTestSourceNode(value, reads))->clone(false);
        RunContextDouble::connectNodes(source, source->firstDeclaredOutput(), node, input);
        return source;
    }

    std::vector<NodeDescription> m_types = mathNodeTypes();
};
} // namespace

TEST_F(MathInEditor, EveryTypeBuildsAndStartsLikeTheNeutralNode)
{
    // Matches the number of rows in the factory test; both change when a node type is added.
    ASSERT_EQ(m_types.size(), 49u);
    for (const NodeDescription& d : m_types) {
        const auto prototype = prototypeFromDescription(d);
        EXPECT_EQ(prototype->name().toStdString(), d.identifier);
        EXPECT_EQ(prototype->helpText().toStdString(), d.helpText);
        // A prefix test that skips RandomDecimal and RandomInteger: two separate draws need not
        // agree. Their name and help text have been checked by then.
        if (d.identifier.rfind("Random", 0) == 0) {
            continue;
        }
        const auto fresh = prototype->clone(false);
        EXPECT_TRUE(sameResult(result(*fresh), evaluateOnSide(d, NodeSide::Editor, {}), 0.0)) << d.identifier;
    }
}

TEST_F(MathInEditor, VariadicOperandsFoldInTheEditorModel)
{
    const auto subtract = node("SubtractIntegers");
    auto* operands = dynamic_cast<VariableParamsCountNodeModel*>(subtract.get());
    ASSERT_NE(operands, nullptr);
    operands->setOperandCount(3);
    EXPECT_EQ(subtract->inPortName(2), "op3");
    subtract->parameter(0)->setValue<std::int32_t>(std::numeric_limits<std::int32_t>::min());
    subtract->parameter(1)->setValue<std::int32_t>(1);
    subtract->parameter(2)->setValue<std::int32_t>(-5);
    // The fold wraps around: the minimum less 1 becomes the maximum, and taking away -5 wraps back
    // to the minimum plus 4. Saturating at the limit would give the minimum plus 5.
    EXPECT_EQ(result(*subtract), I(std::numeric_limits<std::int32_t>::min() + 4));

    const auto divide = node("DivideDecimals");
    divide->parameter(0)->setValue<double>(1.0);
    // A divisor this close to zero counts as zero, so the result is 0 and not 1e12.
    divide->parameter(1)->setValue<double>(1e-12);
    EXPECT_EQ(result(*divide), D(0.0));
}

TEST_F(MathInEditor, SingleValuesKeepTheEditorsRules)
{
    const auto abs = node("AbsDecimal");
    abs->parameter(0)->setValue<double>(-0.0);
    const double absolute = std::get<double>(result(*abs));
    EXPECT_EQ(absolute, 0.0);
    // 0.0 and -0.0 compare equal, so only the sign bit shows that the node keeps the negative
    // zero, which std::fabs would not.
    EXPECT_TRUE(std::signbit(absolute));
    const auto absInteger = node("AbsInteger");
    // The positive counterpart does not fit in 32 bits, so the value comes back unchanged.
    absInteger->parameter(0)->setValue<std::int32_t>(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(result(*absInteger), I(std::numeric_limits<std::int32_t>::min()));
    const auto random = node("RandomInteger");
    // The bounds are given in reverse, and draws must still fall within 1 to 10, both ends
    // included.
    random->parameter(0)->setValue<std::int32_t>(10);
    random->parameter(1)->setValue<std::int32_t>(1);
    for (int i = 0; i < 50; ++i) {
        const std::int32_t drawn = std::get<std::int32_t>(result(*random));
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 10);
    }
}

TEST_F(MathInEditor, ALinkedUnitsValueIsClampedToTheList)
{
    const struct
    {
        std::int32_t linked;
        double expected;
    } cases[] = {{5, 1.0}, {-3, std::sin(90.0)}, {0, std::sin(90.0)}, {1, 1.0}};
    for (const auto& c : cases) {
        const auto sin = node("Sin");
        sin->parameter(0)->setValue<double>(90.0);
        const auto source = link(sin, 1, I(c.linked));
        EXPECT_EQ(result(*sin), D(c.expected)) << c.linked;
    }
}

TEST_F(MathInEditor, ExponentialsFollowTheLibrary)
{
    const auto ln = node("Ln");
    EXPECT_EQ(result(*ln), D(-std::numeric_limits<double>::infinity()));
    const auto log = node("Log");
    // Only the value is set, so a result of 3 also confirms the default base of 2.
    log->parameter(0)->setValue<double>(8.0);
    EXPECT_EQ(result(*log), D(3.0));
}

TEST_F(MathInEditor, EasingMatchesQtsCurvesAndClampsALinkedType)
{
    // The editor's curves are Qt's: every type over progress in and beyond 0 .. 1.
    for (int type = 0; type < 41; ++type) {
        // The cast relies on the node's numbers 0 to 40 being those of QEasingCurve::Type.
        const QEasingCurve curve(static_cast<QEasingCurve::Type>(type));
        // Qt bounds progress to 0 .. 1, so -0.5 and 1.5 must ease like the two ends.
        for (double t : {-0.5, 0.0, 0.05, 0.2, 0.3, 0.45, 0.5, 0.62, 0.75, 0.9, 1.0, 1.5}) {
            const auto easing = node("Easing");
            easing->parameter(0)->setValue<std::int32_t>(type);
            easing->parameter(1)->setValue<double>(t);
            const double value = std::get<double>(result(*easing));
            EXPECT_NEAR(value, curve.valueForProgress(t), 1e-12) << "type " << type << " t " << t;
        }
    }
    const auto easing = node("Easing");
    const auto source = link(easing, 0, I(50));
    easing->parameter(1)->setValue<double>(0.25);
    // The linked 50 is clamped to 40, the last curve in the list.
    const QEasingCurve last(QEasingCurve::OutInBounce);
    EXPECT_NEAR(std::get<double>(result(*easing)), last.valueForProgress(0.25), 1e-12);
}

TEST_F(MathInEditor, RangesClampAndSelectInTheEditorModel)
{
    const auto clamp = node("ClampDecimal");
    // NaN is neither below nor above a bound, yet the node must return the lower one, 2, and not
    // pass it on.
    clamp->parameter(0)->setValue<double>(kNaN);
    clamp->parameter(1)->setValue<double>(2.0);
    clamp->parameter(2)->setValue<double>(4.0);
    EXPECT_EQ(result(*clamp), D(2.0));

    // Counts how often the linked source is evaluated, to show that the node reads only the input
    // it selects.
    int readsOfA = 0;
    const auto select = node("SelectInteger");
    const auto a = link(select, 0, I(7), &readsOfA);
    select->parameter(1)->setValue<std::int32_t>(9);
    select->parameter(2)->setValue<bool>(false);
    EXPECT_EQ(result(*select), I(9));
    // Checked before the switch to true, while neither linking nor the other choice should have
    // touched the source.
    EXPECT_EQ(readsOfA, 0);
    select->parameter(2)->setValue<bool>(true);
    EXPECT_EQ(result(*select), I(7));
    EXPECT_EQ(readsOfA, 1);
}

} // namespace mathInEditorTest
