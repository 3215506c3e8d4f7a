/*
 * Pins down how port data holders keep a value and how it gets in and out: through typed getValue
 * and setValue, through node data shared with a connection, and through QVariant. The typed calls
 * throw on a wrong class, the node data calls return false, and the variant calls convert what
 * they can. Holders made by the registry are checked for their starting values, and the last tests
 * fix what counts as equal and what a stored search shares with its source.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(PortDataValues, DefaultsOfTheRegistryFactories)
{
    const auto registry = TypesRegistry::instance();
    auto value = [&](NodePortType t) {
        // The factory hands over a raw owning pointer. The temporary holder lives to the end of
        // the calling statement, which is enough because getValue writes into the caller's
        // variable.
        return std::unique_ptr<BaseNodePortData>(registry->createPortData(t));
    };
    // The variables start with something other than the expected default, as with true here and 5
    // below, so a getValue that wrote nothing would fail the check.
    bool b = true;
    value(NodePortType::Boolean)->getValue(b);
    EXPECT_FALSE(b);
    int32_t i = 5;
    value(NodePortType::Integer)->getValue(i);
    EXPECT_EQ(i, 0);
    double d = 5;
    value(NodePortType::Decimal)->getValue(d);
    EXPECT_EQ(d, 0.0);
    QString s = "x";
    value(NodePortType::String)->getValue(s);
    EXPECT_TRUE(s.isEmpty());
    QColor c;
    value(NodePortType::Color)->getValue(c);
    // The default is opaque black. A default-constructed QColor is invalid and does not compare
    // equal to it.
    EXPECT_EQ(c, QColor(0, 0, 0, 255));
    GradientData g;
    value(NodePortType::Gradient)->getValue(g);
    EXPECT_EQ(g, GradientData::makeDefault());
    ActionSelector a("x", "y", 4, 5);
    value(NodePortType::Action)->getValue(a);
    EXPECT_EQ(a, ActionSelector("", "", 0, 0));
    Searcher searcher;
    value(NodePortType::Search)->getValue(searcher);
    EXPECT_FALSE(searcher.iterator());
    EXPECT_EQ(value(NodePortType::Sequence)->typeId(), -1);
}

TEST(PortDataValues, WrongValueClassFailsLoudly)
{
    IntegerNodePortData integer;
    double d = 0;
    // An int32_t is not widened to double: the variable's class has to be the holder's own.
    EXPECT_THROW(integer.getValue(d), std::logic_error);
    EXPECT_THROW(integer.setValue(QString("5")), std::logic_error);
    SequenceNodePortData sequence;
    bool b = false;
    EXPECT_THROW(sequence.getValue(b), std::logic_error);
}

TEST(PortDataValues, CopyValueFromNeedsTheSameType)
{
    IntegerNodePortData integer;
    integer.setValue(int32_t(3));
    DecimalNodePortData decimal;
    decimal.setValue(2.5);
    // A type mismatch is reported by false here, not by an exception, and both holders keep what
    // they had: 3 and 2.5.
    EXPECT_FALSE(integer.copyValueFrom(decimal));
    EXPECT_FALSE(decimal.copyValueFrom(integer));
    int32_t i = 0;
    double d = 0;
    integer.getValue(i);
    decimal.getValue(d);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(d, 2.5);

    IntegerNodePortData other;
    ASSERT_TRUE(other.copyValueFrom(integer));
    other.getValue(i);
    EXPECT_EQ(i, 3);
}

TEST(PortDataValues, NodeDataConversions)
{
    IntegerNodePortData integer;
    integer.setValue(int32_t(42));
    const auto data = integer.toNodeData();
    ASSERT_TRUE(std::dynamic_pointer_cast<IntegerNodeData>(data));
    EXPECT_EQ(std::dynamic_pointer_cast<IntegerNodeData>(data)->value(), 42);

    int32_t out = -1;
    EXPECT_TRUE(integer.valueFromNodeData(std::make_shared<IntegerNodeData>(7), out));
    EXPECT_EQ(out, 7);
    EXPECT_FALSE(integer.valueFromNodeData(std::make_shared<DecimalNodeData>(1.0), out));
    EXPECT_FALSE(integer.valueFromNodeData(nullptr, out));
    // The two refused calls left the output alone: it still holds the 7 from the successful one.
    EXPECT_EQ(out, 7);

    EXPECT_FALSE(integer.setFromNodeData(std::make_shared<DecimalNodeData>(1.0)));
    EXPECT_TRUE(integer.setFromNodeData(std::make_shared<IntegerNodeData>(8)));
    integer.getValue(out);
    EXPECT_EQ(out, 8);

    QVariant v;
    EXPECT_TRUE(integer.nodeDataToVariant(v, std::make_shared<IntegerNodeData>(9)));
    EXPECT_EQ(v.toInt(), 9);
    // The class of the node data decides, not its content: the text "9" is refused although it
    // reads as a number.
    EXPECT_FALSE(integer.nodeDataToVariant(v, std::make_shared<StringNodeData>("9")));

    SequenceNodePortData sequence;
    // A sequence holder accepts integer node data, where the integer holder above refuses decimal
    // data.
    EXPECT_TRUE(sequence.setFromNodeData(std::make_shared<IntegerNodeData>(1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<SequenceNodeData>(sequence.toNodeData()));
}

TEST(PortDataValues, NodeDataIsAnIndependentCopy)
{
    GradientNodePortData gradient;
    const auto data = std::dynamic_pointer_cast<GradientNodeData>(gradient.toNodeData());
    // The holder changes after the conversion, so node data that referred to the holder's gradient
    // would change with it.
    gradient.setValue(GradientData());
    EXPECT_EQ(data->value(), GradientData::makeDefault());
}

TEST(PortDataValues, Variants)
{
    IntegerNodePortData integer;
    // Variants are converted, unlike setValue, which throws when an integer holder is given a
    // string.
    integer.setFromVariant(QVariant(QStringLiteral("12")));
    EXPECT_EQ(integer.variant().toInt(), 12);
    BooleanNodePortData boolean;
    boolean.setFromVariant(QVariant(1));
    EXPECT_TRUE(boolean.variant().toBool());

    ActionNodePortData action;
    action.setFromVariant(QVariant::fromValue(ActionSelector("Set", "Act", 1, 2)));
    EXPECT_EQ(action.variant().value<ActionSelector>(), ActionSelector("Set", "Act", 1, 2));
    // A variant of another meta-type converts into a default value.
    action.setFromVariant(QVariant(5));
    // The earlier "Set"/"Act" value is overwritten, not kept, when the conversion fails.
    EXPECT_EQ(action.variant().value<ActionSelector>(), ActionSelector());

    ColorNodePortData color;
    color.setFromVariant(QVariant::fromValue(QColor(1, 2, 3)));
    EXPECT_EQ(color.variant().value<QColor>(), QColor(1, 2, 3));
}

TEST(PortDataValues, Equality)
{
    DecimalNodePortData nan1;
    nan1.setValue(std::nan(""));
    DecimalNodePortData nan2;
    nan2.setValue(std::nan(""));
    // NaN differs from itself, so a holder with NaN equals no other holder.
    EXPECT_FALSE(nan1.equals(nan2));

    ActionNodePortData a;
    a.setValue(ActionSelector("Set", "Action", 1, 2));
    ActionNodePortData b;
    // Names compare without case but the numbers compare exactly: "SET"/"action" with 1, 2 still
    // matches, while 1, 3 below does not.
    b.setValue(ActionSelector("SET", "action", 1, 2));
    EXPECT_TRUE(a.equals(b));
    b.setValue(ActionSelector("Set", "Action", 1, 3));
    EXPECT_FALSE(a.equals(b));

    SearchNodePortData s1;
    SearchNodePortData s2;
    Searcher started;
    started.startSearch(QStringLiteral("/nonexistent"), QString(), false, false, false, true, true, true,
                        false, true);
    s2.setValue(started);
    // One holder has a default searcher and the other a started one, yet they are equal: having
    // begun a search makes no difference.
    EXPECT_TRUE(s1.equals(s2));

    IntegerNodePortData zero;
    BooleanNodePortData falseValue;
    // The type counts before the value: integer 0 and false stay different.
    EXPECT_FALSE(zero.equals(falseValue));
    SequenceNodePortData seq;
    EXPECT_TRUE(seq.equals(SequenceNodePortData()));
    EXPECT_FALSE(seq.equals(zero));
}

TEST(PortDataValues, SearchSharesTheIteration)
{
    SearchNodePortData holder;
    Searcher started;
    started.startSearch(QStringLiteral(BW_TEST_DATA_DIR "/types"), QStringLiteral("*.json"), false, false,
                        false, true, true, true, false, true);
    holder.setValue(started);
    Searcher copy;
    holder.getValue(copy);
    // These are pointer comparisons: the copy refers to the same iterator and flag as the started
    // search, so advancing one moves the other.
    EXPECT_EQ(copy.iterator(), started.iterator());
    EXPECT_EQ(copy.currentEntryFlag(), started.currentEntryFlag());
}

} // namespace
