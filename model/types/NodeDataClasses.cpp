#include "model/types/NodeDataClasses.h"

namespace {

// Every type of this system has an empty display name; colours are opaque.
QtNodes::NodeDataType describe(const char* id, QColor color, bool twoTone = false,
                               QColor secondColor = QColor(0, 0, 0))
{
    QtNodes::NodeDataType type;
    type.id = QString::fromLatin1(id);
    type.twoTone = twoTone;
    type.color = color;
    type.secondColor = secondColor;
    return type;
}

} // namespace

QtNodes::NodeDataType BooleanNodeData::nodeDataType()
{
    return describe("BooleanNodeData", QColor(229, 76, 76));
}

QtNodes::NodeDataType IntegerNodeData::nodeDataType()
{
    return describe("IntegerNodeData", QColor(99, 189, 83));
}

QtNodes::NodeDataType DecimalNodeData::nodeDataType()
{
    return describe("DecimalNodeData", QColor(79, 143, 240));
}

QtNodes::NodeDataType StringNodeData::nodeDataType()
{
    return describe("StringNodeData", QColor(214, 217, 74));
}

QtNodes::NodeDataType ColorNodeData::nodeDataType()
{
    return describe("ColorNodeData", QColor(205, 102, 217));
}

QtNodes::NodeDataType GradientNodeData::nodeDataType()
{
    return describe("GradientNodeData", QColor(40, 187, 171));
}

QtNodes::NodeDataType SearchNodeData::nodeDataType()
{
    return describe("SearchNodeData", QColor(10, 125, 180), true, QColor(170, 170, 0));
}

QtNodes::NodeDataType ActionSelectorNodeData::nodeDataType()
{
    return describe("ActionSelectorNodeData", QColor(23, 175, 62), true, QColor(235, 15, 15));
}

QtNodes::NodeDataType SequenceNodeData::nodeDataType()
{
    return describe("SequenceNodeData", QColor(255, 255, 255));
}
