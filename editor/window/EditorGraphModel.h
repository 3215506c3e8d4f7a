#pragma once
#include "canvas/DataFlowGraphModel.h"

#include <QImage>

#include <map>

// The graph model of an editor window: nodes made by identifier from the
// window's registry, with the Start node permanent. It answers what the
// data-flow model leaves to the application in the least way the window's
// shell needs (no library nodes, no caption buttons).
class EditorGraphModel : public QtNodes::DataFlowGraphModel
{
    Q_OBJECT
public:
    EditorGraphModel();

    void collectLinkedNodes(const QList<QtNodes::NodeId>& startNodes, bool alongOutPorts) override;
    bool isLibraryNode(QtNodes::NodeId) const override { return false; }
    int captionButtonCount() const override { return 0; }
    const QImage& captionButtonImage(int index, QSize size) override;
    void reservedUserNotification() override {}

    // Adds a node of the type at the position and returns its id.
    QtNodes::NodeId addNodeAt(const QString& nodeType, QPointF position);

private:
    QImage m_noImage;
};
