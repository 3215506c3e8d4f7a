/*
 * Gives the custom-node tests two registered node types, ready-made definitions, scripted answers
 * to the window's questions, and helpers that work an editor's graph and nodes list. The fixture
 * clears settings and clipboard and registers the types before a test, then empties the shared
 * registry of libraries and custom nodes afterwards, so that one test's definitions do not reach
 * the next. Within a test, nodes are added by type name, wired by port name, and acted on through
 * menu entries found by their text. The list helpers need a window that has been shown, because
 * they aim at the entry's position in the view.
 */
#include "tests/editor/window/CustomNodeTestSupport.h"

#include "base/catalogue/NodeDescription.h"
#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListRoles.h"
#include "editor/docks/NodesListTreeView.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/SceneMenuRunner.h"
#include "model/context/VariableData.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSettings>
#include <QStandardItem>
#include <QStandardItemModel>

using QtNodes::NodeId;

namespace customnodetest {

const char* const kSourceType = "TestCountSource";
const char* const kCommandType = "TestLayerCommand";

namespace {

ParameterDeclaration declare(NeutralParameterType type, int index, const std::string& key)
{
    ParameterDeclaration d;
    d.type = type;
    d.index = index;
    d.key = key;
    // The caption is the key with a colon, so "value" is shown as "value:"; look inputs up by key,
    // not by caption.
    d.caption = key + ":";
    d.intMaximum = 1000;
    return d;
}

void registerTestTypes()
{
    // The registry is a singleton that outlives a test, while SetUp runs before each one. The flag
    // makes the registration happen once per process, and TearDown leaves these types in place.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const auto registry = BrindlewickRegistry::instance();
    // The callback is empty: the node serves for its ports and inputs and computes no count.
    NodeDescription source = describePureNode([](CatalogueNode&, int) {}, "Count Source", kSourceType);
    source.addParameter(declare(NeutralParameterType::Integer, 0, "value"));
    source.addParameter(declare(NeutralParameterType::Integer, 1, "speed"));
    source.addOutput(NeutralValueType::Integer, "count", "Count");
    source.addOutput(NeutralValueType::String, "Layer", "Layer");
    NodeDescription command =
        describeCommandNode([](CatalogueNode& node, bool) { node.reportExecuted(0); }, "Layer Command",
                            kCommandType, true);
    // The inputs carry the names and types of the source's outputs but in the other order: "count"
    // is declared first there and second here. Connect them by name, not by position.
    command.addParameter(declare(NeutralParameterType::String, 0, "Layer"));
    command.addParameter(declare(NeutralParameterType::Integer, 1, "count"));
    for (const NodeDescription& d : {source, command})
        registry->registerNode(prototypeFromDescription(d), QStringLiteral("Test"), false);
}

} // namespace

QString ScriptedPrompts::saveFileName(QWidget*, const QString&, const QString& folder, const QString&)
{
    // The question is recorded before the scripted answer is returned, so a test can check both
    // that it was asked and for which folder.
    asked << QStringLiteral("save as in ") + folder;
    return fileName;
}

DocumentPrompts::Choice ScriptedPrompts::askToSave(QWidget*, const QString& text, const QString&, bool)
{
    // The answer is Cancel until a test sets the choice, so a test that expects saving has to set
    // it first.
    asked << text;
    return choice;
}

QSharedPointer<CustomNodeInfo> makeDefinition(const QString& name, const QString& caption, bool libraryNode,
                                              const QString& libraryId, const QString& inputId)
{
    QSharedPointer<CustomNodeInfo> definition(new CustomNodeInfo);
    definition->name = name;
    definition->caption = caption;
    definition->isLibraryNode = libraryNode;
    definition->libraryId = libraryId;
    QSharedPointer<BaseNodeParameterSettings> input(
        TypesRegistry::instance()->createParameterSettings(static_cast<int>(NeutralParameterType::Integer)));
    input->id = inputId;
    // The caption is the id in capitals, "a" giving "A", so another input id changes both.
    input->caption = inputId.toUpper();
    definition->addInput(input);
    auto output = QSharedPointer<VariableData>::create(NodePortType::Integer);
    output->setId(QStringLiteral("out"));
    output->setCaption(QStringLiteral("Out"));
    definition->addOutput(output);
    definition->variablesParsed = true;
    return definition;
}

NodeId addNode(BrindlewickGraphModel& graph, const QString& type, QPointF at,
               QtNodes::AbstractGraphModel::NodeType kind, const QString& libraryId)
{
    const NodeId id = graph.addNode(type, false, kind, libraryId);
    // An EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    // A failed add is reported with the type name and the helper goes on.
    EXPECT_NE(id, QtNodes::InvalidNodeId) << type.toStdString();
    graph.setNodeData(id, QtNodes::NodeRole::Position, at);
    return id;
}

NodeId userAddsNode(BrindlewickGraphModel& graph, const QString& type, QPointF at)
{
    // The node gets its position before the notification, so listeners find it where it belongs.
    const NodeId id = addNode(graph, type, at);
    graph.notifyUserNodeAdded(id, kRegular, QString());
    return id;
}

QtNodes::ConnectionId connectPorts(BrindlewickGraphModel& graph, NodeId out, const QString& outPort, NodeId in,
                                   const QString& inPort)
{
    // The connection stores port indices, so the names are resolved first. A name without a port
    // shows as a negative index and is reported by that name.
    const int from = graph.nodeModel(out)->outPortIndex(outPort);
    const int to = graph.nodeModel(in)->inPortIndex(inPort);
    EXPECT_GE(from, 0) << outPort.toStdString();
    EXPECT_GE(to, 0) << inPort.toStdString();
    const QtNodes::ConnectionId c{out, static_cast<QtNodes::PortIndex>(from), in,
                                  static_cast<QtNodes::PortIndex>(to)};
    graph.addConnection(c);
    EXPECT_TRUE(graph.connectionExists(c));
    return c;
}

namespace {

// Finds a parameter by the id in its settings. Null parameters are passed over, and the result is
// null when no id matches.
QSharedPointer<BaseNodeParameter> inputOf(const BaseNodeDataModel& node, const QString& id)
{
    for (int i = 0; i <= node.parameterCount(); ++i)
        if (const QSharedPointer<BaseNodeParameter> parameter = node.parameter(i);
            parameter && parameter->settings()->id == id)
            return parameter;
    return {};
}

} // namespace

void setIntegerInput(BaseNodeDataModel& node, const QString& id, std::int32_t value)
{
    const QSharedPointer<BaseNodeParameter> parameter = inputOf(node, id);
    // The fatal assertion leaves this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(parameter) << id.toStdString();
    parameter->setValue(value);
}

std::int32_t integerInput(const BaseNodeDataModel& node, const QString& id)
{
    // The start value remains when the input is missing, so tests should store something other
    // than -1 to tell the two apart.
    std::int32_t value = -1;
    if (const QSharedPointer<BaseNodeParameter> parameter = inputOf(node, id))
        parameter->getValue(value);
    return value;
}

bool chooseInNodesList(BrindlewickEditor& window, QStandardItem* entry, const QString& text)
{
    if (!entry)
        return false;
    bool found = false;
    // The runner has to exist before the context menu is requested below: its callback receives
    // the menu and picks the action. A null result picks nothing and leaves found false.
    ScopedSceneMenuRunner runner([&](QMenu& menu, QPoint) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->text() == text) {
                found = true;
                return action;
            }
        return nullptr;
    });
    NodesListTreeView* view = window.nodesListView();
    // Scrolling also expands collapsed parents. Without it the entry might have no visible
    // rectangle, and its centre would not hit the entry.
    view->scrollTo(entry->index());
    window.nodesList()->onNodesListContextMenu(view->visualRect(entry->index()).center());
    return found;
}

QStandardItem* customEntry(const BrindlewickEditor& window, const QString& name)
{
    QStandardItem* top = window.nodesList()->customNodesEntry();
    // Entries are matched by the id stored in them, because several can show the same text, as
    // pasted copies do.
    for (int row = 0; top && row < top->rowCount(); ++row)
        if (top->child(row)->data(nodeslist::NodeIdRole).toString() == name)
            return top->child(row);
    return nullptr;
}

QStringList customEntryTexts(const BrindlewickEditor& window)
{
    QStringList texts;
    QStandardItem* top = window.nodesList()->customNodesEntry();
    for (int row = 0; top && row < top->rowCount(); ++row)
        texts << top->child(row)->text();
    return texts;
}

QStringList catalogueTypes(const BrindlewickEditor& window, int count)
{
    QStringList ids;
    const auto registry = window.graphModel().registry();
    // Ids without an entry in the list are skipped. The result can be shorter than count, so
    // callers check its size.
    for (auto it = registry->nodeCategories().cbegin(); it != registry->nodeCategories().cend(); ++it)
        if (ids.size() < count && window.nodesList()->catalogueEntry(it.key()))
            ids << it.key();
    return ids;
}

void CustomNodeFixture::SetUp()
{
    QSettings().clear();
    registerTestTypes();
    QApplication::clipboard()->clear();
}

void CustomNodeFixture::TearDown()
{
    const auto registry = BrindlewickRegistry::instance();
    // Removing the first library until none is left avoids relying on indices that shift with each
    // removal.
    while (registry->librariesCount() > 0)
        registry->removeLibrary(registry->library(0));
    registry->clearCustomNodes();
    QSettings().clear();
}

std::unique_ptr<BrindlewickEditor> CustomNodeFixture::makeActionWindow()
{
    auto window = std::make_unique<BrindlewickEditor>(nullptr, Action, true, nullptr, nullptr);
    window->setPrompts(prompts);
    window->resize(1000, 700);
    window->show();
    // Pending events are handled here so that the window is laid out before a helper asks the list
    // for an entry's rectangle.
    QApplication::processEvents();
    return window;
}

void CustomNodeFixture::addLibrary(const QString& id, const QString& caption,
                                   const QSharedPointer<CustomNodeInfo>& node)
{
    const auto registry = BrindlewickRegistry::instance();
    registry->addLibrary(id, caption);
    // A null node leaves the library empty.
    if (node)
        registry->addLibraryNode(id, node);
}

} // namespace customnodetest
