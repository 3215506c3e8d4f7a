// The value families in the editor's own node models: every type builds from
// its description and starts as the neutral node does; texts cross the
// editor's boundary (QString) with their UTF-16 units intact.
#include <gtest/gtest.h>

#include "catalogue/values/color/ColorNodeTypes.h"
#include "catalogue/values/comparison/ComparisonNodeTypes.h"
#include "catalogue/values/conversion/ConversionNodeTypes.h"
#include "catalogue/values/strings/StringNodeTypes.h"
#include "link/services/LocalValueServices.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {
// Sets up what the editor's models need outside a running editor: registered parameter types and
// the local value services. Its helpers collect the descriptions and read a model's result.
class ValueFamiliesInEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureParameterTypes();
        installLocalValueServices();
    }
    // Takes the text service out again, so that a later test in the same program does not inherit
    // it.
    void TearDown() override { installTextService(nullptr); }

    static std::vector<NodeDescription> allTypes()
    {
        std::vector<NodeDescription> all;
        for (auto family : {colorNodeTypes, comparisonNodeTypes, conversionNodeTypes, stringNodeTypes}) {
            // The reference is not const, so the descriptions can be moved out of the temporary
            // vector, which lives until this loop ends.
            for (NodeDescription& d : family()) {
                all.push_back(std::move(d));
            }
        }
        return all;
    }

    static std::shared_ptr<QtNodes::NodeData> result(BaseNodeDataModel& node)
    {
        // A model may have output ports ahead of those its description declares, so the index of
        // the first declared one is asked for and not assumed to be 0.
        return node.outData(static_cast<QtNodes::PortIndex>(node.firstDeclaredOutput()));
    }
};
} // namespace

TEST_F(ValueFamiliesInEditor, EveryTypeBuildsAndStartsLikeTheNeutralNode)
{
    const std::vector<NodeDescription> types = allTypes();
    // 7 colour, 5 comparison, 6 conversion and 27 string types, the last including the 11 for
    // characters. A new type in one of these families changes the number.
    ASSERT_EQ(types.size(), 45u);
    for (const NodeDescription& d : types) {
        // Fatal, unlike the checks below: no model is built from a description that has a fault.
        ASSERT_EQ(descriptionFault(d), "") << d.identifier;
        const auto prototype = prototypeFromDescription(d);
        EXPECT_EQ(prototype->name().toStdString(), d.identifier);
        EXPECT_EQ(prototype->helpText().toStdString(), d.helpText);
        // Commands are checked for name and help text but not for a starting value.
        if (d.isCommand()) {
            continue;
        }
        const auto fresh = prototype->clone(false);
        // The reference value: the same description evaluated by the neutral node on the editor's
        // side with no input set.
        const NodeValue neutral = evaluateOnSide(d, NodeSide::Editor, {});
        const auto data = result(*fresh);
        // The model's data class picks the comparison. NodeValue holds one of several types, and
        // values of different types are unequal, so a model that gives an integer where the
        // neutral node gives a boolean fails too.
        if (const auto text = std::dynamic_pointer_cast<StringNodeData>(data)) {
            EXPECT_EQ(NodeValue(text->value().toStdString()), neutral) << d.identifier;
        } else if (const auto boolean = std::dynamic_pointer_cast<BooleanNodeData>(data)) {
            EXPECT_EQ(NodeValue(boolean->value()), neutral) << d.identifier;
        } else if (const auto integer = std::dynamic_pointer_cast<IntegerNodeData>(data)) {
            EXPECT_EQ(NodeValue(integer->value()), neutral) << d.identifier;
        } else if (const auto decimal = std::dynamic_pointer_cast<DecimalNodeData>(data)) {
            EXPECT_TRUE(sameResult(decimal->value(), neutral, 0.0)) << d.identifier;
        } else {
            // For colours just the kind of data is checked, not its value. Missing data ends up
            // here as well and fails, as the cast of a null pointer is null.
            EXPECT_TRUE(std::dynamic_pointer_cast<ColorNodeData>(data)) << d.identifier;
        }
    }
}

TEST_F(ValueFamiliesInEditor, StringNodesCountTheEditorsUnits)
{
    const std::vector<NodeDescription> types = stringNodeTypes();
    // One character outside the basic plane, U+1F600: four bytes in UTF-8, but two units, D83D and
    // DE00, in UTF-16.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto length = prototypeFromDescription(describedType(types, "StringLength"))->clone(false);
    length->parameter(0)->setValue<QString>(QStringLiteral("a") + face);
    // One unit for "a" and two for the face. Counting characters would give 2, counting UTF-8
    // bytes 5.
    EXPECT_EQ(std::dynamic_pointer_cast<IntegerNodeData>(result(*length))->value(), 3);

    const auto find = prototypeFromDescription(describedType(types, "FindSubstring"))->clone(false);
    find->parameter(0)->setValue<QString>(face + QStringLiteral("xY"));
    find->parameter(1)->setValue<QString>(QStringLiteral("y"));
    find->parameter(2)->setValue<bool>(false);
    // The face takes units 0 and 1, x is 2 and Y is 3. The third parameter, false, lets "y" find
    // "Y".
    EXPECT_EQ(std::dynamic_pointer_cast<IntegerNodeData>(result(*find))->value(), 3);

    const auto upper = prototypeFromDescription(describedType(types, "ChangeStringCase"))->clone(false);
    // The sharp s becomes two letters, so the result is longer than the input and cannot be made
    // unit by unit. The literal is split because a hex escape would take the following "e" as
    // another digit.
    upper->parameter(0)->setValue<QString>(QString::fromUtf8("stra\xC3\x9F" "e"));
    EXPECT_EQ(std::dynamic_pointer_cast<StringNodeData>(result(*upper))->value(), QStringLiteral("STRASSE"));
}

TEST_F(ValueFamiliesInEditor, CharacterNodesTakeTheEditorsUnits)
{
    const std::vector<NodeDescription> types = characterNodeTypes();
    const auto code = prototypeFromDescription(describedType(types, "CodeToChar"))->clone(false);
    code->parameter(0)->setValue<int>(0xD800);
    // Half of a surrogate pair is no character, yet it must come through as that unit and not as a
    // replacement character.
    EXPECT_EQ(std::dynamic_pointer_cast<StringNodeData>(result(*code))->value(), QString(QChar(0xD800)));
    code->parameter(0)->setValue<int>(128512);
    // 128512 is 0x1F600; a unit has 16 bits, so the low ones remain: 0xF600.
    EXPECT_EQ(std::dynamic_pointer_cast<StringNodeData>(result(*code))->value(), QString(QChar(0xF600)));

    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto toCode = prototypeFromDescription(describedType(types, "CharToCode"))->clone(false);
    toCode->parameter(0)->setValue<QString>(face + QStringLiteral("x"));
    toCode->parameter(1)->setValue<int>(1);
    // Positions count units from 0, so 1 is the second half of the face and not the x after it.
    EXPECT_EQ(std::dynamic_pointer_cast<IntegerNodeData>(result(*toCode))->value(), 0xDE00);
    // A lone surrogate reaches the node as it stands.
    toCode->parameter(0)->setValue<QString>(QStringLiteral("a") + QChar(0xDC00));
    // The position is still 1 from before, now the unit after "a".
    EXPECT_EQ(std::dynamic_pointer_cast<IntegerNodeData>(result(*toCode))->value(), 0xDC00);

    const auto digit = prototypeFromDescription(describedType(types, "CharIsDigit"))->clone(false);
    digit->parameter(0)->setValue<QString>(QStringLiteral("a1"));
    digit->parameter(1)->setValue<int>(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<BooleanNodeData>(result(*digit))->value());
    // The text has units 0 and 1, so 2 lies past its end; the answer is false and not an error.
    digit->parameter(1)->setValue<int>(2);
    EXPECT_FALSE(std::dynamic_pointer_cast<BooleanNodeData>(result(*digit))->value());
}
