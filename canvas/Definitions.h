#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <limits>

// Identifiers and enumerations shared by every part of the canvas. The
// enumerations are registered with Qt's meta-object system so that they print
// by name in logs and test failures.
namespace QtNodes {
Q_NAMESPACE

using NodeId = std::uint32_t;
using PortIndex = std::uint32_t;
using CommentId = std::uint32_t;

constexpr NodeId InvalidNodeId = std::numeric_limits<NodeId>::max();
constexpr PortIndex InvalidPortIndex = std::numeric_limits<PortIndex>::max();
// As the id argument of AbstractGraphModel::addComment it asks the model to
// choose the id.
constexpr CommentId InvalidCommentId = std::numeric_limits<CommentId>::max();

enum class NodeRole
{
    Type = 0,
    Position = 1,
    Size = 2,
    CaptionVisible = 3,
    Caption = 4,
    Style = 5,
    NumberOfInPorts = 6,
    NumberOfOutPorts = 7,
    Widget = 8,
    NodeCheckable = 9,
    NodeChecked = 10,
    NodeCheckDisabled = 11,
    SetPositionInfo = 12,
    WidgetsList = 13,
    Tooltip = 14,
};
Q_ENUM_NS(NodeRole)

enum NodeFlag
{
    NoFlags = 0,
    Resizable = 1,
};
Q_DECLARE_FLAGS(NodeFlags, NodeFlag)
Q_FLAG_NS(NodeFlags)

enum class PortRole
{
    DataType = 0,
    ConnectionPolicyRole = 1,
    CaptionVisible = 2,
    Caption = 3,
};
Q_ENUM_NS(PortRole)

enum class ConnectionPolicy
{
    One = 0,
    Many = 1,
};
Q_ENUM_NS(ConnectionPolicy)

enum class PortType
{
    In = 0,
    Out = 1,
    None = 2,
};
Q_ENUM_NS(PortType)

// The side opposite to the given one; None stays None.
inline PortType oppositePort(PortType port)
{
    switch (port) {
    case PortType::In:
        return PortType::Out;
    case PortType::Out:
        return PortType::In;
    case PortType::None:
        break;
    }
    return PortType::None;
}

} // namespace QtNodes

Q_DECLARE_OPERATORS_FOR_FLAGS(QtNodes::NodeFlags)
