/*
 * Pins the type descriptions that node data and output port settings hand to the node editor. Data
 * of one class must describe the same type whatever value it holds, and the settings of a port
 * must describe the same type as the data sent through it. Ids and colours are compared with
 * literal values, so changing one means changing it here as well.
 */
#include "model/types/NodeDataClasses.h"
#include "model/types/OutPortSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(NodeData, SameTypeComparesIdsOnly)
{
    EXPECT_TRUE(IntegerNodeData(1).sameType(IntegerNodeData(2)));
    EXPECT_FALSE(IntegerNodeData(1).sameType(DecimalNodeData(1.0)));
    EXPECT_TRUE(SequenceNodeData().sameType(SequenceNodeData()));
}

TEST(NodeData, TypeDoesNotDependOnTheValue)
{
    // The red value must not leak into the type's colour, which is fixed for the class.
    EXPECT_EQ(ColorNodeData(QColor(255, 0, 0)).type().color, QColor(205, 102, 217));
    EXPECT_EQ(ColorNodeData(QColor(255, 0, 0)).type(), ColorNodeData().type());
    EXPECT_EQ(GradientNodeData(GradientData::makeDefault()).type(), GradientNodeData().type());
}

TEST(NodeData, EveryTypeHasAnEmptyName)
{
    // The list is kept by hand; a new data class is covered once it is added here.
    const std::shared_ptr<QtNodes::NodeData> all[] = {
        std::make_shared<BooleanNodeData>(true),
        std::make_shared<IntegerNodeData>(3),
        std::make_shared<DecimalNodeData>(1.0),
        std::make_shared<StringNodeData>("x"),
        std::make_shared<ColorNodeData>(Qt::red),
        std::make_shared<GradientNodeData>(GradientData()),
        std::make_shared<SearchNodeData>(Searcher()),
        std::make_shared<ActionSelectorNodeData>(ActionSelector()),
        std::make_shared<SequenceNodeData>()};
    for (const auto& data : all) {
        EXPECT_TRUE(data->type().name.isEmpty()) << data->type().id.toStdString();
        EXPECT_FALSE(data->type().id.isEmpty());
    }
    EXPECT_TRUE(StringNodeData("x").typeName().isEmpty());
}

TEST(NodeData, HoldsItsValue)
{
    EXPECT_EQ(StringNodeData("abc").value(), "abc");
    EXPECT_EQ(ActionSelectorNodeData(ActionSelector("s", "a", 1, 2)).value().actionIndex, 2);
    // The default gradient has two colour stops, which other tests rely on when they count them.
    EXPECT_EQ(GradientNodeData(GradientData::makeDefault()).value().colorPoints().size(), 2u);
}

TEST(OutPortSettings, TypedSettings)
{
    SearchOutPortSettings search("search", "Search");
    EXPECT_EQ(search.typeId(), 7);
    EXPECT_TRUE(search.dataType().twoTone);
    EXPECT_EQ(search.dataType().secondColor, QColor(170, 170, 0));

    SequenceOutPortSettings sequence("next", "");
    // Sequence ports carry the id -1, so an id below zero is not by itself a sign of an error.
    EXPECT_EQ(sequence.typeId(), -1);
    EXPECT_EQ(sequence.dataType().color, QColor(Qt::white));

    DecimalOutPortSettings decimal("result", "Result");
    EXPECT_EQ(decimal.typeId(), 2);
    EXPECT_EQ(decimal.name(), "result");
    EXPECT_EQ(decimal.caption(), "Result");
    EXPECT_EQ(decimal.dataType(), DecimalNodeData(0.0).type());
}

} // namespace
