/*
 * Loads an action file into a graph of nodes and makes that graph ready to run. Loading clears the
 * old state, lets the file object's signals fill the members, finds the nodes connected to the
 * Start node, then links these and attaches them to the context. A failed load leaves the context
 * empty except for its error. prepareRun() needs a loaded file and settles the input values, by
 * dialog or from given text; resetValues() gives the connected nodes a new cancel flag and clears
 * their loop state.
 */
#include "editor/main/RunScriptSceneContext.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "editor/main/ActionWindow.h"
#include "editor/main/WindowActivation.h"
#include "files/actions/ActionFiles.h"
#include "files/stream/FileReading.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterEditor.h"

RunScriptSceneContext::RunScriptSceneContext(QObject* parent)
    : BaseSceneContext(parent)
{}

// Nodes are shared pointers and can outlive the context, so they are detached here before it goes.
RunScriptSceneContext::~RunScriptSceneContext()
{
    reset();
}

void RunScriptSceneContext::reset()
{
    // Detaching covers the whole map, including nodes that linkAndAttach() left out because they
    // are not connected to the Start node.
    for (const auto& node : std::as_const(m_nodes))
        if (node)
            node->detachContext();
    m_nodes.clear();
    m_outConnections.clear();
    m_inConnections.clear();
    m_nodeSet.clear();
    m_unknownNodes.clear();
    m_customNodes.clear();
    // The base class was handed raw pointers to objects that m_variables and m_inputs share. It is
    // cleared first, while the two lists still keep those objects alive.
    clearVariables(false);
    clearInputs(false);
    m_variables.clear();
    m_inputs.clear();
    m_startNode.reset();
    m_startNodeId = QtNodes::InvalidNodeId;
    m_caption.clear();
    m_filePath.clear();
    m_loaded = false;
    m_loadError.clear();
    m_loadErrorPasses = false;
    m_lastModified = QDateTime();
}

namespace {

QString loadErrorOf(const BaseActionFile& file)
{
    return file.errorString().isEmpty() ? RunScriptSceneContext::tr("It is not an action file") : file.errorString();
}

} // namespace

QString RunScriptSceneContext::readFailureText(const FileReading& reading)
{
    // What the system refused keeps the words of an open; a file that is no
    // regular one or too large was looked at and not read.
    const bool looked = reading.outcome == FileReadOutcome::NotRegular || reading.outcome == FileReadOutcome::TooLarge;
    return looked ? tr("The file cannot be read: %1").arg(reading.reason)
                  : tr("The file cannot be opened (%1)").arg(reading.reason);
}

// Checks a file without touching the members of a loaded graph. A default-constructed result means
// no problem; the passing mark is handed on only for a failed read, not for content that does not
// parse.
ActionReadProblem RunScriptSceneContext::readProblemWithoutNodes(const QString& path)
{
    QByteArray bytes;
    const FileReading reading = readActionFileBytes(path, bytes);
    if (!reading.read())
        return ActionReadProblem(readFailureText(reading), reading.passing);
    const std::unique_ptr<BaseActionFile> file = actionFileForReading(path);
    return file->loadWithoutNodes(bytes) ? ActionReadProblem() : ActionReadProblem(loadErrorOf(*file));
}

bool RunScriptSceneContext::loadFromFile(const QString& path)
{
    QByteArray bytes;
    const FileReading reading = readActionFileBytes(path, bytes);
    return loadFromReading(path, reading, bytes);
}

bool RunScriptSceneContext::loadFromReading(const QString& path, const FileReading& reading, const QByteArray& bytes)
{
    reset();
    if (!reading.read()) {
        m_loadError = readFailureText(reading);
        m_loadErrorPasses = reading.passing;
        return false;
    }
    const std::unique_ptr<BaseActionFile> file = actionFileForReading(path);
    m_filePath = path;

    // load() emits these signals while it runs and the start node is tested right after it, so
    // every handler has to be connected before the call. The lists take a share of each object
    // because the base class gets only the raw pointer.
    connect(file.get(), &BaseActionFile::parameterLoaded, this, [this](QSharedPointer<ParameterData> input) {
        addInput(input.data());
        m_inputs.append(input);
    });
    connect(file.get(), &BaseActionFile::variableLoaded, this, [this](QSharedPointer<VariableData> variable) {
        addVariable(variable.data());
        m_variables.append(variable);
    });
    // Definitions are keyed by name, so a later one with the same name replaces the earlier.
    connect(file.get(), &BaseActionFile::customNodeLoaded, this,
            [this](QSharedPointer<CustomNodeInfo> definition) { m_customNodes.insert(definition->name, definition); });
    connect(file.get(), &BaseNodesFile::nodesLoaded, this,
            [this](NodesMap& nodes, PositionsMap&, SizesMap&, SpecialNodesMap special, QtNodes::NodeId) {
                m_nodes = nodes;
                const auto start = special.constFind(kStartNodeName);
                if (start != special.constEnd()) {
                    m_startNodeId = start->first;
                    m_startNode = start->second;
                }
            });
    connect(file.get(), &BaseNodesFile::connectionsLoaded, this,
            [this](ConnectionsMap outConnections, ConnectionsMap inConnections) {
                m_outConnections = std::move(outConnections);
                m_inConnections = std::move(inConnections);
            });

    const bool loaded = file->load(bytes, true, false, false, false, QSet<QString>{kStartNodeName});
    // A graph without a Start node has nothing to run from: refused here
    // rather than walked from a node that is not there.
    if (!loaded || !m_startNode) {
        // Handlers may already have stored part of the graph. The reset drops it and must come
        // before the error is set, because it clears m_loadError too.
        reset();
        m_loadError = !loaded ? loadErrorOf(*file) : tr("It has no Start node");
        return false;
    }
    // The set has to be complete before linkAndAttach(), which skips whatever is not in it.
    computeNodeSet(m_startNodeId);
    m_unknownNodes = file->unknownNodes();
    m_caption = file->name;
    linkAndAttach();
    m_lastModified = reading.modified;
    m_loaded = true;
    return true;
}

// Collects the nodes reachable from startId with connections followed in both directions. With 1
// to 2, 3 to 2 and 4 to 5, a start at 1 queues 2, then 3 as a neighbour of 2; 4 and 5 stay out. A
// node that only feeds a value into the chain is therefore kept.
void RunScriptSceneContext::computeNodeSet(QtNodes::NodeId startId)
{
    // Neighbours by node over both tables, so the walk costs one pass over
    // the connections.
    QMultiHash<QtNodes::NodeId, QtNodes::NodeId> neighbours;
    for (auto it = m_outConnections.cbegin(); it != m_outConnections.cend(); ++it)
        for (const PortRef& target : it.value()) {
            neighbours.insert(it.key().first, target.first);
            neighbours.insert(target.first, it.key().first);
        }
    for (auto it = m_inConnections.cbegin(); it != m_inConnections.cend(); ++it)
        for (const PortRef& source : it.value()) {
            neighbours.insert(it.key().first, source.first);
            neighbours.insert(source.first, it.key().first);
        }
    QList<QtNodes::NodeId> queue{startId};
    m_nodeSet.insert(startId);
    // Walked by index because the queue grows inside the loop, which could invalidate iterators. A
    // connection found in both tables lists its neighbour twice; the set check queues it once and
    // also ends cycles.
    for (qsizetype i = 0; i < queue.size(); ++i)
        for (QtNodes::NodeId next : neighbours.values(queue.at(i)))
            if (m_nodes.contains(next) && !m_nodeSet.contains(next)) {
                m_nodeSet.insert(next);
                queue.append(next);
            }
}

void RunScriptSceneContext::linkAndAttach()
{
    // Links are made from the outgoing table alone, so a connection present in both tables is not
    // reported twice. For key (1, 0) with target (2, 1), node 2 is told that its port 1 is fed by
    // port 0 of node 1, and node 1 is told the reverse.
    for (auto it = m_outConnections.cbegin(); it != m_outConnections.cend(); ++it) {
        if (!m_nodeSet.contains(it.key().first))
            continue;
        const std::shared_ptr<BaseNodeDataModel> source = m_nodes.value(it.key().first);
        for (const PortRef& target : it.value()) {
            const std::shared_ptr<BaseNodeDataModel> node = m_nodes.value(target.first);
            if (!source || !node)
                continue;
            node->inputConnected(target.second, source, it.key().second);
            source->outputConnected(it.key().second, node, target.second);
        }
    }
    // Runs after the loop above, so each node is attached with its links already in place.
    for (QtNodes::NodeId id : std::as_const(m_nodeSet))
        if (const std::shared_ptr<BaseNodeDataModel> node = m_nodes.value(id))
            node->attachContext(this);
}

void RunScriptSceneContext::resetValues()
{
    BaseSceneContext::resetValues();
    // A new flag for each reset, shared by all connected nodes: one set to true during an earlier
    // run cannot cancel the next.
    m_cancelFlag = std::make_shared<bool>(false);
    for (QtNodes::NodeId id : std::as_const(m_nodeSet))
        if (const std::shared_ptr<BaseNodeDataModel> node = m_nodes.value(id)) {
            node->setRunContext(m_cancelFlag);
            node->resetLoopState();
        }
}

// Returns false if no file is loaded or the dialog is not accepted, and m_parametersText is then
// empty. An action without inputs succeeds with empty text, whatever was passed in. Without
// asking, the text is stored as given and no input value is set here.
bool RunScriptSceneContext::prepareRun(QWidget* parent, const QString& parametersText, bool ask)
{
    m_parametersText.clear();
    if (!m_loaded)
        return false;
    if (m_inputs.isEmpty())
        return true;
    if (!ask) {
        m_parametersText = parametersText;
        return true;
    }

    WindowActivation::bringToFront(parent);
    ActionWindow window(parent);
    for (const QSharedPointer<ParameterData>& input : std::as_const(m_inputs))
        window.addParameter(QSharedPointer<BaseNodeParameter>(input->editor()->createParameter(true)));
    // Earlier values can be filled in only after the loop above has added the editors they belong
    // to.
    if (!parametersText.isEmpty())
        window.setParameterValues(parametersText);
    window.setCaption(m_caption, QFileInfo(m_filePath).fileName());
    if (ModalDialogRunner::exec(window) != QDialog::Accepted)
        return false;

    const QList<QSharedPointer<BaseNodeParameter>>& editors = window.parameters();
    QJsonObject values;
    // Editors were added in the order of m_inputs, so equal indexes belong together; the second
    // bound guards against a shorter editor list.
    for (qsizetype i = 0; i < m_inputs.size() && i < editors.size(); ++i) {
        QVariant value;
        editors.at(i)->valueToVariant(&value, false);
        setInputValue(m_inputs.at(i)->type(), m_inputs.at(i)->id(), value);
        editors.at(i)->saveToJson(values);
    }
    m_parametersText = QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
    return true;
}
