#pragma once

#include "canvas/DataFlowGraphModel.h"

#include <QtGui/QImage>

#include <map>
#include <utility>

namespace canvastest {

// A concrete data-flow model over the placeholder registry: it supplies what
// the data-flow model leaves to the application (linked nodes, library nodes,
// two caption buttons) in the least way the canvas needs.
class TestGraphModel : public QtNodes::DataFlowGraphModel
{
    Q_OBJECT

public:
    TestGraphModel();

    void collectLinkedNodes(const QList<QtNodes::NodeId>& startNodes, bool alongOutPorts) override;
    bool isLibraryNode(QtNodes::NodeId nodeId) const override { return m_libraryNodes.count(nodeId) != 0; }
    bool isCustomNode(QtNodes::NodeId nodeId) const override { return m_customNodes.count(nodeId) != 0; }
    bool nodeUserModifiable(QtNodes::NodeId nodeId) const override
    {
        return m_permanentNodes.count(nodeId) == 0;
    }
    int captionButtonCount() const override { return 2; }
    const QImage& captionButtonImage(int index, QSize size) override;
    QString captionButtonToolTip(QtNodes::NodeId nodeId, int index, bool nodeSelected) const override;
    void reservedUserNotification() override {}
    // Adds the WidgetsList and Tooltip roles, which the data-flow model leaves
    // to the application's model.
    QVariant nodeData(QtNodes::NodeId nodeId, QtNodes::NodeRole role) const override;
    void setTooltip(QtNodes::NodeId nodeId, const QString& text) { m_tooltips[nodeId] = text; }

    // In replacing mode the model answers like the editor's model: matching
    // types on two different nodes are possible, and the connections already at
    // the connected port are listed for replacement when that port takes one
    // connection or the replacement is forced.
    void setReplacing(bool on) { m_replacing = on; }
    bool connectionPossible(QtNodes::ConnectionId connectionId,
                            QtNodes::PortType connectingEnd = QtNodes::PortType::None,
                            bool forceReplace = false, QList<QtNodes::ConnectionId>* replaced = nullptr,
                            bool checkLoops = false) const override;

    void markLibrary(QtNodes::NodeId nodeId) { m_libraryNodes.insert(nodeId); }
    void markCustom(QtNodes::NodeId nodeId) { m_customNodes.insert(nodeId); }
    void markPermanent(QtNodes::NodeId nodeId) { m_permanentNodes.insert(nodeId); }

    const QtNodes::NodeIdSet& linkedNodes() const { return m_linked; }

    // Adds a node of the type at the position (Position role) and returns its id.
    QtNodes::NodeId addNodeAt(const QString& type, QPointF position);
    // Moves a connection to other ports as a model that renumbers its ports
    // does: its tables changed first, then one connectionUpdated.
    void moveConnection(QtNodes::ConnectionId from, QtNodes::ConnectionId to);

private:
    QtNodes::NodeIdSet m_linked;
    QtNodes::NodeIdSet m_libraryNodes;
    QtNodes::NodeIdSet m_customNodes;
    QtNodes::NodeIdSet m_permanentNodes;
    std::map<std::pair<int, std::pair<int, int>>, QImage> m_buttonImages;
    std::map<QtNodes::NodeId, QString> m_tooltips;
    bool m_replacing = false;
};

} // namespace canvastest
