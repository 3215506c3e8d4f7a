#pragma once

#include "canvas/NodeDelegateModel.h"

#include <QtCore/QList>

#include <memory>

namespace QtNodes {
class NodeDelegateModelRegistry;
}

namespace canvastest {

// Data types of the placeholder ports.
QtNodes::NodeDataType integerType();
QtNodes::NodeDataType stringType();
QtNodes::NodeDataType sequenceType();
// A two-tone type, for painting tests.
QtNodes::NodeDataType twoToneType();

// What a placeholder node type looks like.
struct PlaceholderLook
{
    QString name;
    QString caption;
    QList<QtNodes::NodeDataType> inTypes;
    QList<QtNodes::NodeDataType> outTypes;
    QtNodes::ConnectionPolicy outPolicy = QtNodes::ConnectionPolicy::Many;
    bool checkable = false;
    bool resizable = false;
    bool captionVisible = true;
};

// A node model that answers from its look.
class PlaceholderNodeModel : public QtNodes::NodeDelegateModel
{
    Q_OBJECT

public:
    PlaceholderNodeModel(PlaceholderLook look, bool withWidgets);

    QString caption() const override { return m_look.caption; }
    QString name() const override { return m_look.name; }
    bool captionVisible() const override { return m_look.captionVisible; }
    bool isCheckable() const override { return m_look.checkable; }
    bool resizable() const override { return m_look.resizable; }
    bool portCaptionVisible(QtNodes::PortType, QtNodes::PortIndex) const override { return true; }
    QString portCaption(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex) const override
    {
        return m_look.outPolicy;
    }
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex) override { return nullptr; }
    QWidget* embeddedWidget() override { return nullptr; }

    bool builtWithWidgets() const { return m_withWidgets; }

private:
    PlaceholderLook m_look;
    bool m_withWidgets;
};

// The placeholder types, by name:
//   "Source"     no input; outputs Integer, String (policy Many)
//   "OneSource"  no input; output Integer (policy One)
//   "Sink"       inputs Integer, String; no output
//   "Relay"      inputs Integer, Integer; output Integer (policy Many)
//   "Pass"       input Integer; output Integer; checkable
//   "Sizable"    input String; output String; resizable
//   "Bare"       input Integer; output Integer; caption hidden
QList<PlaceholderLook> placeholderSpecs();

std::shared_ptr<QtNodes::NodeDelegateModelRegistry> makePlaceholderRegistry();

} // namespace canvastest
