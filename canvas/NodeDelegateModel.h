#pragma once

#include "canvas/ConnectionId.h"
#include "canvas/Definitions.h"
#include "canvas/NodeData.h"
#include "canvas/NodeDataType.h"
#include "canvas/NodeStyle.h"
#include "canvas/Serializable.h"

#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <memory>

class QWidget;

namespace QtNodes {

class NodeWidgetsList;

// What a node is to the canvas: caption, type name, ports with their data types
// and connection policies, caption check box, embedded widget and the list of
// body items. Graph models hold one per node and answer node and port roles
// from it.
class NodeDelegateModel : public QObject, public Serializable
{
    Q_OBJECT

public:
    NodeDelegateModel();
    ~NodeDelegateModel() override;

    virtual bool captionVisible() const;
    // The caption shows a check box, counted as an extra first input port.
    virtual bool isCheckable() const;
    virtual int checkValue() const;
    virtual void setCheckValue(int value);
    virtual bool isCheckDisabled() const;
    virtual void setCheckDisabled(bool disabled);
    virtual QString caption() const = 0;
    virtual bool portCaptionVisible(PortType portType, PortIndex index) const;
    virtual QString portCaption(PortType portType, PortIndex index) const;
    // The node type name (the Type role).
    virtual QString name() const = 0;
    virtual bool isCustomNode() const;
    virtual QSharedPointer<NodeWidgetsList> widgetsList() const;
    virtual unsigned nPorts(PortType portType) const = 0;
    virtual NodeDataType dataType(PortType portType, PortIndex index) const = 0;
    // The user may resize, delete, cut, copy and duplicate the node.
    virtual bool userModifiable() const;
    virtual bool userCreatable() const;
    virtual ConnectionPolicy outPortConnectionPolicy(PortIndex index) const;
    virtual ConnectionPolicy inPortConnectionPolicy(PortIndex index) const;
    virtual std::shared_ptr<NodeData> outData(PortIndex index) = 0;
    virtual QWidget* embeddedWidget() = 0;
    virtual bool resizable() const;

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    const NodeId& nodeId() const { return m_nodeId; }
    void setNodeId(NodeId nodeId) { m_nodeId = nodeId; }

    const NodeStyle& nodeStyle() const { return *m_nodeStyle; }

public slots:
    virtual void inputConnectionCreated(QtNodes::ConnectionId connectionId);
    virtual void inputConnectionDeleted(QtNodes::ConnectionId connectionId);
    virtual void outputConnectionCreated(QtNodes::ConnectionId connectionId);
    virtual void outputConnectionDeleted(QtNodes::ConnectionId connectionId);
    virtual void onNodeNeedUpdate();

signals:
    void needUpdateNode(QtNodes::NodeId nodeId);

protected:
    int m_checkValue = 0;
    bool m_checkDisabled = false;

private:
    // The style set's node style as it was when the node was made; nodes made
    // while it stays the same share one copy (a style is 30 fields, and a
    // large graph holds tens of thousands of nodes).
    std::shared_ptr<const NodeStyle> m_nodeStyle;
    NodeId m_nodeId = InvalidNodeId;
    // Made by the first widgetsList().
    mutable QSharedPointer<NodeWidgetsList> m_widgetsList;
};

} // namespace QtNodes
