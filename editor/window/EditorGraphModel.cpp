#include "editor/window/EditorGraphModel.h"

#include "canvas/NodeDelegateModelRegistry.h"
#include "model/nodes/StartModel.h"

namespace {

std::shared_ptr<QtNodes::NodeDelegateModelRegistry> makeRegistry()
{
    auto registry = std::make_shared<QtNodes::NodeDelegateModelRegistry>();
    registry->registerModel(StartModel::kIdentifier,
                            [](bool withWidgets) { return std::make_unique<StartModel>(withWidgets); });
    return registry;
}

} // namespace

EditorGraphModel::EditorGraphModel()
    : DataFlowGraphModel(makeRegistry())
{}

void EditorGraphModel::collectLinkedNodes(const QList<QtNodes::NodeId>&, bool) {}

const QImage& EditorGraphModel::captionButtonImage(int, QSize)
{
    return m_noImage;
}

QtNodes::NodeId EditorGraphModel::addNodeAt(const QString& nodeType, QPointF position)
{
    const QtNodes::NodeId id = addNode(nodeType);
    if (id != QtNodes::InvalidNodeId)
        setNodeData(id, QtNodes::NodeRole::Position, position);
    return id;
}
