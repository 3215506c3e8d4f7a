#include "model/types/NodeDataClasses.h"

namespace {

// Every type of this system has an empty display name; colours are opaque.
// The ids are literals, so that describing a type (once per port a load
// resolves) allocates nothing.
QtNodes::NodeDataType describe(const QString& id, QColor color, bool twoTone = false,
                               QColor secondColor = QColor(0, 0, 0))
{
    QtNodes::NodeDataType type;
    type.id = id;
    type.twoTone = twoTone;
    type.color = color;
    type.secondColor = secondColor;
    return type;
}

} // namespace

QtNodes::NodeDataType BooleanNodeData::nodeDataType()
{
    return describe(QStringLiteral("BooleanNodeData"), QColor(229, 76, 76));
}

QtNodes::NodeDataType IntegerNodeData::nodeDataType()
{
    return describe(QStringLiteral("IntegerNodeData"), QColor(99, 189, 83));
}

QtNodes::NodeDataType DecimalNodeData::nodeDataType()
{
    return describe(QStringLiteral("DecimalNodeData"), QColor(79, 143, 240));
}

QtNodes::NodeDataType StringNodeData::nodeDataType()
{
    return describe(QStringLiteral("StringNodeData"), QColor(214, 217, 74));
}

QtNodes::NodeDataType ColorNodeData::nodeDataType()
{
    return describe(QStringLiteral("ColorNodeData"), QColor(205, 102, 217));
}

QtNodes::NodeDataType GradientNodeData::nodeDataType()
{
    return describe(QStringLiteral("GradientNodeData"), QColor(40, 187, 171));
}

QtNodes::NodeDataType SearchNodeData::nodeDataType()
{
    return describe(QStringLiteral("SearchNodeData"), QColor(10, 125, 180), true, QColor(170, 170, 0));
}

QtNodes::NodeDataType ActionSelectorNodeData::nodeDataType()
{
    return describe(QStringLiteral("ActionSelectorNodeData"), QColor(23, 175, 62), true, QColor(235, 15, 15));
}

QtNodes::NodeDataType SequenceNodeData::nodeDataType()
{
    return describe(QStringLiteral("SequenceNodeData"), QColor(255, 255, 255));
}
