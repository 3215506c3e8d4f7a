#include "editor/main/ActionExport.h"

#include "files/actions/ActionFiles.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/CustomGraphCollector.h"
#include "files/stream/FileSaving.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/run/CustomNodeModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace {

bool holdsLibraryNode(const NodesMap& nodes)
{
    return std::any_of(nodes.cbegin(), nodes.cend(),
                       [](const std::shared_ptr<BaseNodeDataModel>& node) { return node && node->isLibraryNode(); });
}

// Turns library nodes into custom nodes over definitions of their own, one
// definition per (library id, node name), shared by every such node of the
// action at any depth.
class LibraryNodeIntegration
{
public:
    LibraryNodeIntegration(std::shared_ptr<BrindlewickRegistry> registry, const CustomNodesMap& customNodes)
        : m_registry(std::move(registry))
        , m_namesInUse(customNodes.keyBegin(), customNodes.keyEnd())
    {}

    // Converts the library nodes of the table; true when any was.
    bool convert(const NodesMap& nodes)
    {
        bool converted = false;
        for (const auto& node : nodes) {
            if (!node || !node->isLibraryNode())
                continue;
            auto* custom = dynamic_cast<CustomNodeModel*>(node.get());
            const QSharedPointer<CustomNodeInfo> definition =
                custom ? definitionFor(node->libraryNodeId(), node->name()) : nullptr;
            if (!definition) {
                const QString missing = QStringLiteral("%1 (%2)").arg(node->name(), node->libraryNodeId());
                if (!m_missing.contains(missing))
                    m_missing.append(missing);
                continue;
            }
            custom->setCustomNodeInfo(definition);
            converted = true;
        }
        return converted;
    }

    // Definitions made so far whose graphs were not looked into yet; each
    // is handed out once.
    bool hasPending() const { return m_next < m_made.size(); }
    QSharedPointer<CustomNodeInfo> takePending() { return m_made.at(m_next++); }

    const QList<QSharedPointer<CustomNodeInfo>>& made() const { return m_made; }
    const QStringList& missing() const { return m_missing; }

private:
    QSharedPointer<CustomNodeInfo> definitionFor(const QString& libraryId, const QString& nodeName)
    {
        const auto key = qMakePair(libraryId, nodeName);
        if (const auto found = m_byLibraryNode.constFind(key); found != m_byLibraryNode.constEnd())
            return *found;
        const QSharedPointer<CustomNodeInfo> library = m_registry->libraryNode(libraryId, nodeName);
        if (!library)
            return nullptr;
        QSharedPointer<CustomNodeInfo> own(library->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts)));
        own->isLibraryNode = false;
        own->libraryId.clear();
        do
            own->name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        while (m_namesInUse.contains(own->name));
        m_namesInUse.insert(own->name);
        m_byLibraryNode.insert(key, own);
        m_made.append(own);
        return own;
    }

    std::shared_ptr<BrindlewickRegistry> m_registry;
    QSet<QString> m_namesInUse;
    QMap<QPair<QString, QString>, QSharedPointer<CustomNodeInfo>> m_byLibraryNode;
    QList<QSharedPointer<CustomNodeInfo>> m_made;
    qsizetype m_next = 0;
    QStringList m_missing;
};

// Reads a definition's graph block with its port nodes, positions and sizes
// (all that writing it again needs); null with the reader's reason when it
// does not read. What the registry could not make is added to unknown.
std::unique_ptr<CustomGraphCollector> readGraph(const CustomNodeInfo& definition, const CustomNodesMap& customNodes,
                                                const std::shared_ptr<BrindlewickRegistry>& registry,
                                                QString& error, QStringList& unknown)
{
    BinaryNodesFileNew reader;
    reader.setRegistry(registry);
    auto graph = std::make_unique<CustomGraphCollector>(reader, definition);
    if (!reader.loadAlgorithm(definition.algorithm, customNodes, false, true, true,
                              CustomGraphCollector::portNodeNames())) {
        error = reader.errorString();
        return nullptr;
    }
    unknown += reader.unknownNodes();
    return graph;
}

// Converts the library nodes of one definition's graph and, when any was,
// stores the graph again in the current binary form.
void integrateGraph(CustomNodeInfo& definition, const CustomGraphCollector& graph,
                    LibraryNodeIntegration& integration)
{
    if (!integration.convert(graph.nodes))
        return;
    BinaryNodesFileNew writer;
    writer.setWaypoints(graph.waypoints);
    writer.setComments(graph.comments);
    QByteArray block;
    if (writer.saveAlgorithm(block, true, true, graph.nodes, graph.positions, graph.sizes, graph.outConnections))
        definition.algorithm = block;
}

} // namespace

ActionExport::ActionExport() = default;
ActionExport::~ActionExport() = default;

bool ActionExport::load(const QString& path, QString& error)
{
    // Read as Play reads it: a FIFO, device or folder, or a file far larger
    // than any action, is refused with the reason before it is read.
    QByteArray bytes;
    const FileReading reading = readActionFileBytes(path, bytes);
    if (!reading.read()) {
        error = reading.reason;
        return false;
    }

    m_source = actionFileForReading(path);
    BaseActionFile& file = *m_source;
    QObject::connect(&file, &BaseActionFile::parameterLoaded,
                     [this](QSharedPointer<ParameterData> parameter) { m_parameters.append(parameter); });
    QObject::connect(&file, &BaseActionFile::variableLoaded,
                     [this](QSharedPointer<VariableData> variable) { m_variables.append(variable); });
    QObject::connect(&file, &BaseActionFile::customNodeLoaded, [this](QSharedPointer<CustomNodeInfo> definition) {
        m_customNodes.insert(definition->name, definition);
    });
    QObject::connect(&file, &BaseNodesFile::nodesLoaded,
                     [this](NodesMap& nodes, PositionsMap& positions, SizesMap& sizes, SpecialNodesMap,
                            QtNodes::NodeId) {
                         m_nodes = nodes;
                         m_positions = positions;
                         m_sizes = sizes;
                     });
    QObject::connect(&file, &BaseNodesFile::connectionsLoaded,
                     [this](ConnectionsMap outConnections, ConnectionsMap) { m_connections = outConnections; });
    QObject::connect(&file, &BaseNodesFile::waypointsLoaded,
                     [this](WaypointsList waypoints) { m_waypoints = waypoints; });
    QObject::connect(&file, &BaseNodesFile::commentsLoaded,
                     [this](CommentsList comments) { m_comments = comments; });
    // A file that does not load whole is not exported: a target made from
    // part of it would pass for the action.
    if (!file.load(bytes, true, false, true, true, {})) {
        error = file.errorString();
        return false;
    }
    // A node the registry cannot make (its library is not installed here,
    // or its type is unknown to this version) is left out by the readers;
    // an export would lose it, so there is none.
    QStringList unknown = file.unknownNodes();
    m_libraryNodesInside = false;
    m_graphs.clear();
    for (const auto& definition : std::as_const(m_customNodes)) {
        if (definition->algorithm.isEmpty())
            continue;
        QString reason;
        std::unique_ptr<CustomGraphCollector> graph =
            readGraph(*definition, m_customNodes, file.registry(), reason, unknown);
        if (!graph) {
            error = QStringLiteral("%1: %2").arg(definition->name, reason);
            return false;
        }
        m_libraryNodesInside = m_libraryNodesInside || holdsLibraryNode(graph->nodes);
        m_graphs[definition->name] = std::move(graph);
    }
    if (!unknown.isEmpty()) {
        unknown.removeDuplicates();
        error = QCoreApplication::translate("ActionExport", "these nodes are not available here (a library that is not installed, or a node type "
                            "of another version), and would be lost: %1")
                    .arg(unknown.join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

bool ActionExport::usesLibraryNodes() const
{
    return holdsLibraryNode(m_nodes) || m_libraryNodesInside;
}

QStringList ActionExport::integrateLibraryNodes()
{
    if (!m_source)
        return {};
    const std::shared_ptr<BrindlewickRegistry> registry = m_source->registry();
    LibraryNodeIntegration integration(registry, m_customNodes);
    integration.convert(m_nodes);
    // The action's own definitions first, then every definition made on the
    // way (whose graphs may hold further library nodes) until none is left.
    // A made definition's graph that cannot be read is left as it is.
    for (const auto& definition : std::as_const(m_customNodes))
        if (const auto graph = m_graphs.find(definition->name); graph != m_graphs.end())
            integrateGraph(*definition, *graph->second, integration);
    while (integration.hasPending()) {
        const QSharedPointer<CustomNodeInfo> definition = integration.takePending();
        if (definition->algorithm.isEmpty())
            continue;
        QString reason;
        QStringList unknown;
        if (const auto graph = readGraph(*definition, m_customNodes, registry, reason, unknown))
            integrateGraph(*definition, *graph, integration);
    }
    for (const auto& definition : integration.made())
        m_customNodes.insert(definition->name, definition);
    return integration.missing();
}

bool ActionExport::save(const QString& path, QString& error) const
{
    std::unique_ptr<BaseActionFile> target = actionFileForSaving(path);
    if (m_source) {
        target->name = m_source->name;
        target->description = m_source->description;
        target->category = m_source->category;
        target->author = m_source->author;
        target->authorContacts = m_source->authorContacts;
        target->tags = m_source->tags;
    }
    target->setWaypoints(m_waypoints);
    target->setComments(m_comments);
    QByteArray bytes;
    if (!target->save(bytes, m_parameters, m_variables, m_customNodes, m_nodes, m_positions, m_sizes,
                      m_connections)) {
        error = target->errorString();
        return false;
    }
    if (!saveFile(path, bytes, &error))
        return false;
    return true;
}
