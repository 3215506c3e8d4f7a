/*
 * Plays the connected node in a test: outData hands over the current output and notes which port
 * was asked for. The output is public and can be replaced between reads.
 */
#pragma once
#include "canvas/NodeDelegateModel.h"

#include <memory>

// A node whose output port answers whatever node data the test gives it.
class UpstreamNode : public QtNodes::NodeDelegateModel
{
public:
    explicit UpstreamNode(std::shared_ptr<QtNodes::NodeData> output = nullptr)
        : output(std::move(output))
    {}

    QString caption() const override { return QStringLiteral("Upstream"); }
    QString name() const override { return QStringLiteral("Upstream"); }
    unsigned nPorts(QtNodes::PortType) const override { return 2; }
    QtNodes::NodeDataType dataType(QtNodes::PortType, QtNodes::PortIndex) const override
    {
        // An empty output gives a default type, so the pointer is not dereferenced.
        return output ? output->type() : QtNodes::NodeDataType();
    }
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override
    {
        askedPort = static_cast<int>(index);
        return output;
    }
    QWidget* embeddedWidget() override { return nullptr; }

    std::shared_ptr<QtNodes::NodeData> output;
    // Stays -1 until the first outData call.
    int askedPort = -1;
};
