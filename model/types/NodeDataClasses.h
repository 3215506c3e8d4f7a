#pragma once

#include "base/values/ActionSelector.h"
#include "base/values/GradientData.h"
#include "canvas/NodeData.h"
#include "model/types/Searcher.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <utility>

// The values handed from an output port to the nodes connected to it: one
// class per value type, made with std::make_shared and held by
// std::shared_ptr<QtNodes::NodeData>. Receivers tell them apart by their
// dynamic class and copy the value out. `type` never depends on the value.
//
// Each class's static `nodeDataType` is the description that its `type`
// answers; the registry and the out-port settings use the same one.

// A node data class holding one value of type T.
template<typename T> class ValueNodeData : public QtNodes::NodeData
{
public:
    using Value = T;

    explicit ValueNodeData(T value)
        : m_value(std::move(value))
    {}

    const T& value() const { return m_value; }

private:
    T m_value;
};

class BooleanNodeData : public ValueNodeData<bool>
{
public:
    explicit BooleanNodeData(bool value = false)
        : ValueNodeData(value)
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
    virtual QString typeName() const { return QString(); }
};

class IntegerNodeData : public ValueNodeData<int32_t>
{
public:
    explicit IntegerNodeData(int32_t value = 0)
        : ValueNodeData(value)
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
    virtual QString typeName() const { return QString(); }
};

class DecimalNodeData : public ValueNodeData<double>
{
public:
    explicit DecimalNodeData(double value = 0.0)
        : ValueNodeData(value)
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
    virtual QString typeName() const { return QString(); }
};

class StringNodeData : public ValueNodeData<QString>
{
public:
    explicit StringNodeData(QString value = QString())
        : ValueNodeData(std::move(value))
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
    virtual QString typeName() const { return QString(); }
};

class ColorNodeData : public ValueNodeData<QColor>
{
public:
    explicit ColorNodeData(QColor value = QColor(0, 0, 0))
        : ValueNodeData(value)
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
    virtual QString typeName() const { return QString(); }
};

class GradientNodeData : public ValueNodeData<GradientData>
{
public:
    explicit GradientNodeData(GradientData value = GradientData())
        : ValueNodeData(std::move(value))
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
    virtual QString typeName() const { return QString(); }
};

// Holds a copy of the Search value, which shares the running iteration.
class SearchNodeData : public ValueNodeData<Searcher>
{
public:
    explicit SearchNodeData(Searcher value = Searcher())
        : ValueNodeData(std::move(value))
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
    virtual QString typeName() const { return QString(); }
};

class ActionSelectorNodeData : public ValueNodeData<ActionSelector>
{
public:
    explicit ActionSelectorNodeData(ActionSelector value = ActionSelector())
        : ValueNodeData(std::move(value))
    {}
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
};

// The flow of execution: no value.
class SequenceNodeData : public QtNodes::NodeData
{
public:
    static QtNodes::NodeDataType nodeDataType();
    QtNodes::NodeDataType type() const override { return nodeDataType(); }
};
