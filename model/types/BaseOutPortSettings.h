#pragma once

#include "canvas/NodeDataType.h"
#include "model/types/NodePortType.h"

#include <QString>

// Describes one output of a node: its value type, its name (the node keeps a
// name-to-index table of its outputs by it) and the caption shown next to
// the port. Made only by TypesRegistry::createOutPortSettings.
class BaseOutPortSettings
{
public:
    BaseOutPortSettings(NodePortType type, const QString& name, const QString& caption)
        : m_type(toInt(type))
        , m_name(name)
        , m_caption(caption)
    {}
    virtual ~BaseOutPortSettings() = default;

    virtual int typeId() const { return m_type; }
    virtual const QString& name() const { return m_name; }
    virtual const QString& caption() const { return m_caption; }
    // The description the canvas paints on the port.
    virtual QtNodes::NodeDataType dataType() const = 0;

private:
    int m_type;
    QString m_name;
    QString m_caption;
};

// The out-port settings of one value type whose node data class is Data.
template<typename Data, NodePortType Type> class TypedOutPortSettings : public BaseOutPortSettings
{
public:
    TypedOutPortSettings(const QString& name, const QString& caption)
        : BaseOutPortSettings(Type, name, caption)
    {}
    QtNodes::NodeDataType dataType() const override { return Data::nodeDataType(); }
};
