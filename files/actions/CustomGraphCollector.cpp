#include "files/actions/CustomGraphCollector.h"

#include "model/customnodes/CustomNodeInfo.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

using QtNodes::NodeId;

const QSet<QString>& CustomGraphCollector::portNodeNames()
{
    static const QSet<QString> names{InputsModel::kIdentifier, OutputsModel::kIdentifier};
    return names;
}

CustomGraphCollector::CustomGraphCollector(BaseNodesFile& reader, const CustomNodeInfo& definition)
    : registry(reader.registry())
{
    QObject::connect(&reader, &BaseNodesFile::nodesLoaded,
                     [this, &definition](NodesMap& n, PositionsMap& p, SizesMap& s, SpecialNodesMap special,
                                         NodeId maxNodeId) {
                         nodes = n;
                         positions = p;
                         sizes = s;
                         complete(definition, special, maxNodeId);
                     });
    QObject::connect(&reader, &BaseNodesFile::connectionsLoaded,
                     [this](ConnectionsMap out, ConnectionsMap) { outConnections = out; });
    QObject::connect(&reader, &BaseNodesFile::waypointsLoaded, [this](WaypointsList w) { waypoints = w; });
    QObject::connect(&reader, &BaseNodesFile::commentsLoaded, [this](CommentsList c) { comments = c; });
}

std::shared_ptr<BaseNodeDataModel> CustomGraphCollector::ensureNode(const QString& name,
                                                                    const SpecialNodesMap& special, NodeId id,
                                                                    QPointF position)
{
    if (special.contains(name))
        return special.value(name).second;
    auto model = registry->createNode(false, name, false);
    if (!model)
        return nullptr;
    model->setNodeId(id);
    nodes.insert(id, model);
    positions.insert(id, position);
    sizes.insert(id, QSize(10, 10));
    return model;
}

void CustomGraphCollector::complete(const CustomNodeInfo& definition, const SpecialNodesMap& special,
                                    NodeId maxNodeId)
{
    const NodeId inputsId = maxNodeId + 1;
    const bool inputsAdded = !special.contains(InputsModel::kIdentifier);
    auto inputs = ensureNode(InputsModel::kIdentifier, special, inputsId, QPointF(0, 0));
    auto outputs = ensureNode(OutputsModel::kIdentifier, special, inputsAdded ? maxNodeId + 2 : maxNodeId + 1,
                              QPointF(100, 0));
    if (auto* model = dynamic_cast<InputsModel*>(inputs.get()))
        model->setPorts(definition.inputPortsInfo());
    if (auto* model = dynamic_cast<OutputsModel*>(outputs.get()))
        model->setPorts(definition.outputPortsInfo());
}
