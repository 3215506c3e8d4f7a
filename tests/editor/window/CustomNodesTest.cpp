// Custom and library nodes in the action editor: the nodes list's menus and
// their clipboard, deleting a type with every node of it, changes of a
// definition applied to the graph in place, the child window a definition is
// edited in and what comes back when it closes, favourites travelling with it.
#include "tests/editor/window/CustomNodeTestSupport.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "editor/docks/FavoritesFile.h"
#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListRoles.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/widgets/FocusLineEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

using namespace customnodetest;
using QtNodes::ConnectionId;
using QtNodes::NodeId;
using QtNodes::NodeRole;

namespace {

class CustomNodes : public CustomNodeFixture
{
};

QStringList definitionNames(const ActionSceneContext& context)
{
    QStringList names;
    // The list function is not const, hence the cast; the names are only read. The tests rely on
    // the order: an added definition comes after those already there.
    for (const auto& definition : const_cast<ActionSceneContext&>(context).customNodesList())
        names << definition->name;
    return names;
}

// Takes a definition through the clipboard and back twice, then walks the undo history. The counts
// follow from that: one original and two pastes make three, two undos leave one, and one redo
// makes two.
TEST_F(CustomNodes, ACopiedCustomNodePastesAsNewTypesWithTheirOwnNamesAndUndoTakesThemBack)
{
    auto window = makeActionWindow();
    ActionSceneContext& context = *window->actionContext();
    context.addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    ASSERT_EQ(customEntryTexts(*window), QStringList{"Scale"});

    ASSERT_TRUE(chooseInNodesList(*window, customEntry(*window, "cn"), "Copy custom node"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The application's own format is the only one offered, so no plain text is left for other
    // programs to paste.
    EXPECT_EQ(data->formats(), QStringList{"brindlewick/customnode"});

    // The same clipboard content is pasted twice on purpose: the names must be made at pasting,
    // not at copying, or both copies would share one.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(chooseInNodesList(*window, window->nodesList()->customNodesEntry(), "Paste custom node"));
    const QStringList names = definitionNames(context);
    ASSERT_EQ(names.size(), 3);
    EXPECT_NE(names[1], names[2]);
    // The first name is skipped because the original keeps "cn", which is not a UUID. Each copy
    // must be known to both the action and the registry under its new name, with caption and input
    // carried over.
    for (const QString& name : names.mid(1)) {
        EXPECT_FALSE(QUuid::fromString(name).isNull()) << name.toStdString();
        EXPECT_EQ(context.customNode(name)->caption, "Scale");
        EXPECT_EQ(context.customNode(name)->inputs.size(), 1);
        EXPECT_TRUE(window->graphModel().registry()->customNodes().contains(name));
    }
    EXPECT_EQ(customEntryTexts(*window), (QStringList{"Scale", "Scale", "Scale"}));
    EXPECT_EQ(window->undoStack().text(window->undoStack().count() - 1), "create custom node");

    window->undoStack().undo();
    window->undoStack().undo();
    EXPECT_EQ(definitionNames(context), QStringList{"cn"});
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Scale"});
    // One redo restores one of the two pasted types, next to the original.
    window->undoStack().redo();
    EXPECT_EQ(definitionNames(context).size(), 2);

    // Bytes that do not read as a definition change nothing.
    auto* damaged = new QMimeData;
    // The literal is split so that the letters are not read as part of the last hex escape. The
    // length of 6, four bytes and two letters, is given because the zero bytes would otherwise end
    // the string. The clipboard takes ownership of the data object when it is set.
    damaged->setData("brindlewick/customnode", QByteArray("\x05\x00\x00\x00" "ab", 6));
    QApplication::clipboard()->setMimeData(damaged);
    const int commands = window->undoStack().count();
    ASSERT_TRUE(chooseInNodesList(*window, window->nodesList()->customNodesEntry(), "Paste custom node"));
    EXPECT_EQ(definitionNames(context).size(), 2);
    EXPECT_EQ(window->undoStack().count(), commands);
}

// The same clipboard content serves both kinds of node. What changes on pasting is the ownership
// recorded in the definition, its library flag and library id, while the caption comes along
// unchanged.
TEST_F(CustomNodes, LibraryAndCustomNodesPasteAsEachOther)
{
    // The library is added before the window is opened, so the nodes list has an entry for it from
    // the start.
    addLibrary("libA", "Library A", makeDefinition("ln", "Blur", true, "libA"));
    auto window = makeActionWindow();
    ActionSceneContext& context = *window->actionContext();
    context.addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    // This entry is used again after the pastes below, so the test also relies on the list adding
    // a row to it rather than building a new one.
    QStandardItem* library = window->nodesList()->librariesEntry()->child(0);
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(library->rowCount(), 1);

    // A library node pasted as a custom node leaves its library behind.
    ASSERT_TRUE(chooseInNodesList(*window, library->child(0), "Copy library node"));
    ASSERT_TRUE(chooseInNodesList(*window, window->nodesList()->customNodesEntry(), "Paste custom node"));
    const QStringList names = definitionNames(context);
    // The action held "cn" alone, so the second name is the pasted one.
    ASSERT_EQ(names.size(), 2);
    const auto pasted = context.customNode(names[1]);
    EXPECT_EQ(pasted->caption, "Blur");
    EXPECT_FALSE(pasted->isLibraryNode);
    EXPECT_TRUE(pasted->libraryId.isEmpty());

    // A custom node pasted into a library takes its id and a new name.
    ASSERT_TRUE(chooseInNodesList(*window, customEntry(*window, "cn"), "Copy custom node"));
    // Pasting is chosen on a node inside the library, not on the library's own entry; the new node
    // still goes into that library.
    ASSERT_TRUE(chooseInNodesList(*window, library->child(0), "Paste library node"));
    const auto registry = BrindlewickRegistry::instance();
    ASSERT_EQ(registry->libraryNodesCount("libA"), 2);
    // The original "ln" is at index 0, so index 1 is the pasted node.
    const QString name = registry->libraryNodeName("libA", 1);
    EXPECT_FALSE(QUuid::fromString(name).isNull());
    const auto intoLibrary = registry->libraryNode("libA", name);
    EXPECT_TRUE(intoLibrary->isLibraryNode);
    EXPECT_EQ(intoLibrary->libraryId, "libA");
    EXPECT_EQ(intoLibrary->caption, "Scale");
    ASSERT_EQ(library->rowCount(), 2);
    // The new row must carry the registry's name for the node, since the menus find the definition
    // through it.
    EXPECT_EQ(library->child(1)->data(nodeslist::NodeIdRole).toString(), name);
    // The action's own custom node stays as it was.
    EXPECT_FALSE(context.customNode("cn")->isLibraryNode);
}

// Two nodes of the type are used, one wired and one not, so that deleting has to reach both. The
// source is of another type and has to survive.
TEST_F(CustomNodes, DeletingATypeRemovesEveryNodeOfItAndUndoBringsThemBackConnected)
{
    auto window = makeActionWindow();
    ActionSceneContext& context = *window->actionContext();
    context.addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    BrindlewickGraphModel& graph = window->graphModel();
    const NodeId first = addNode(graph, "cn", QPointF(100, 50), kCustom);
    const NodeId second = addNode(graph, "cn", QPointF(100, 200), kCustom);
    const NodeId source = addNode(graph, kSourceType, QPointF(-100, 50));
    const ConnectionId wire = connectPorts(graph, source, "count", first, "a");

    // The definition, its registration, its list entry and its nodes go in one step, so a single
    // undo below has to bring all of them back.
    ASSERT_TRUE(chooseInNodesList(*window, customEntry(*window, "cn"), "Delete custom node"));
    EXPECT_FALSE(graph.nodeExists(first));
    EXPECT_FALSE(graph.nodeExists(second));
    EXPECT_TRUE(graph.nodeExists(source));
    EXPECT_TRUE(context.customNode("cn").isNull());
    EXPECT_FALSE(graph.registry()->customNodes().contains("cn"));
    EXPECT_TRUE(customEntryTexts(*window).isEmpty());
    EXPECT_EQ(window->undoStack().undoText(), "delete custom node");

    window->undoStack().undo();
    ASSERT_FALSE(context.customNode("cn").isNull());
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Scale"});
    // A connection id is made of node ids and port indices. The old wire can exist again only if
    // the nodes return under their former ids.
    EXPECT_EQ(graph.customNodeIdsOfType("cn"), (QtNodes::NodeIdSet{first, second}));
    EXPECT_TRUE(graph.connectionExists(wire));
    // The second node had no connection, so its position shows that unconnected nodes are restored
    // with their data too.
    EXPECT_EQ(graph.nodeData(second, NodeRole::Position).toPointF(), QPointF(100, 200));

    window->undoStack().redo();
    EXPECT_FALSE(graph.nodeExists(first));
    EXPECT_TRUE(customEntryTexts(*window).isEmpty());
}

// The definition is gone from the action before the paste, so the caption found afterwards can
// only have come from the clipboard.
TEST_F(CustomNodes, ACutCustomNodeLeavesTheActionAndPastesBack)
{
    auto window = makeActionWindow();
    ActionSceneContext& context = *window->actionContext();
    context.addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    ASSERT_TRUE(chooseInNodesList(*window, customEntry(*window, "cn"), "Cut custom node"));
    EXPECT_TRUE(definitionNames(context).isEmpty());
    ASSERT_TRUE(chooseInNodesList(*window, window->nodesList()->customNodesEntry(), "Paste custom node"));
    ASSERT_EQ(definitionNames(context).size(), 1);
    // The pasted type is looked up by whatever name the list gives, as the old name is not assumed
    // to return.
    EXPECT_EQ(context.customNode(definitionNames(context)[0])->caption, "Scale");
}

// How a change of a stored definition reaches the graph: only what the
// nodes show makes them again, under their ids, with the connections whose
// port names still exist.
TEST_F(CustomNodes, AChangedDefinitionRebuildsItsNodesInPlaceOnlyWhenTheyShowIt)
{
    auto window = makeActionWindow();
    ActionSceneContext& context = *window->actionContext();
    context.addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    BrindlewickGraphModel& graph = window->graphModel();
    const NodeId node = addNode(graph, "cn", QPointF(120, 80), kCustom);
    const NodeId source = addNode(graph, kSourceType, QPointF(-100, 50));
    const NodeId sink = addNode(graph, kSourceType, QPointF(300, 50));
    const ConnectionId in = connectPorts(graph, source, "count", node, "a");
    const ConnectionId out = connectPorts(graph, node, "out", sink, "value");
    // The model is fetched from the graph at each call, because a rebuild puts another object
    // under the same node id.
    auto modelOf = [&] { return graph.nodeModel(node).get(); };

    // The description alone: the same node model, the same entry.
    std::weak_ptr<BaseNodeDataModel> before = graph.nodeModel(node);
    auto described = makeDefinition("cn", "Scale");
    described->description = "Scales a count";
    context.modifyCustomNode("cn", described, true, {});
    EXPECT_EQ(before.lock().get(), modelOf());
    EXPECT_EQ(context.customNode("cn")->description, "Scales a count");
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Scale"});

    // A new caption: a new model under the same id at the same place, with
    // its input's value.
    graph.deleteConnection(in);
    setIntegerInput(*graph.nodeModel(node), "a", 9);
    context.modifyCustomNode("cn", makeDefinition("cn", "Scale 2"), true, {});
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(integerInput(*graph.nodeModel(node), "a"), 9);
    EXPECT_EQ(graph.nodeData(node, NodeRole::Position).toPointF(), QPointF(120, 80));
    // Undoing makes the node yet again with the caption "Scale". The connection was deleted
    // directly on the graph and not by that step, so it is put back by hand. The weak pointer has
    // expired and has to be taken anew for the next check.
    window->undoStack().undo();
    graph.addConnection(in);
    before = graph.nodeModel(node);

    // A renamed input: the output's connection stays, the renamed input's
    // goes.
    auto changed = makeDefinition("cn", "Resize", false, QString(), "b");
    context.modifyCustomNode("cn", changed, true, {});
    ASSERT_NE(modelOf(), nullptr);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(modelOf()->caption(), "Resize");
    EXPECT_EQ(graph.nodeData(node, NodeRole::Position).toPointF(), QPointF(120, 80));
    EXPECT_TRUE(graph.connectionExists(out));
    EXPECT_FALSE(graph.connectionExists(in));
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Resize"});
    EXPECT_EQ(window->undoStack().undoText(), "modify custom node");

    // One undo restores the definition and also the connection the change had dropped.
    window->undoStack().undo();
    EXPECT_EQ(context.customNode("cn")->caption, "Scale");
    EXPECT_EQ(modelOf()->inPortName(0), "a");
    EXPECT_TRUE(graph.connectionExists(in));
    EXPECT_TRUE(graph.connectionExists(out));
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Scale"});

    // A renamed type follows in the entry, the registry and the graph.
    auto renamed = makeDefinition("cn2", "Scale");
    context.modifyCustomNode("cn", renamed, true, CustomNodeInfo::NameModified);
    EXPECT_TRUE(context.customNode("cn").isNull());
    ASSERT_FALSE(context.customNode("cn2").isNull());
    EXPECT_TRUE(graph.registry()->customNodes().contains("cn2"));
    EXPECT_FALSE(graph.registry()->customNodes().contains("cn"));
    EXPECT_EQ(graph.customNodeIdsOfType("cn2"), QtNodes::NodeIdSet{node});
    EXPECT_EQ(customEntry(*window, "cn2")->text(), "Scale");
    EXPECT_TRUE(graph.connectionExists(in));
}

// Follows one definition through the child window: opened from the menu, changed, saved and
// closed, with the checks made on the parent. A second round then uses the same child for a
// definition that does not exist yet.
TEST_F(CustomNodes, ACustomNodeEditedInTheChildComesBackToItsNodes)
{
    auto window = makeActionWindow();
    ActionSceneContext& context = *window->actionContext();
    context.addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    BrindlewickGraphModel& graph = window->graphModel();
    const NodeId node = addNode(graph, "cn", QPointF(120, 80), kCustom);
    const NodeId sink = addNode(graph, kSourceType, QPointF(300, 50));
    const ConnectionId out = connectPorts(graph, node, "out", sink, "value");
    std::weak_ptr<BaseNodeDataModel> before = graph.nodeModel(node);

    ASSERT_TRUE(chooseInNodesList(*window, customEntry(*window, "cn"), "Edit custom node..."));
    BrindlewickEditor* child = window->childEditor();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(child->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(child->mode(), CustomNode);
    // Shared pointers compare by address, so the child has to hold the very definition object of
    // the action, not an equal copy.
    EXPECT_EQ(child->openNodeInfo(), context.customNode("cn"));
    EXPECT_EQ(child->infoLineEdit("lineEditCaption")->text(), "Scale");
    EXPECT_EQ(child->parentWidget(), window.get());

    child->infoLineEdit("lineEditCaption")->setText("Resize");
    // The node goes into the child's graph, so the definition's content changes along with its
    // caption.
    userAddsNode(child->graphModel(), kSourceType, QPointF(400, 300));
    child->onSaveCustomNode();
    child->close();

    EXPECT_EQ(context.customNode("cn")->caption, "Resize");
    // The new caption shows on the node, so its model is replaced; the unchanged output name lets
    // the connection to the sink survive.
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(graph.nodeModel(node)->caption(), "Resize");
    EXPECT_TRUE(graph.connectionExists(out));
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Resize"});
    EXPECT_EQ(window->undoStack().undoText(), "modify custom node");

    // The child is reused for the next edit, also of a new node.
    child->show();
    child->close();
    window->onButtonNewCustomNodeClicked();
    EXPECT_EQ(window->childEditor(), child);
    // A new definition has no name yet, and the name left from "cn" must not remain, or saving
    // would overwrite that type.
    EXPECT_TRUE(child->nodeName().isEmpty());
    child->infoLineEdit("lineEditCaption")->setText("Fresh");
    child->onSaveCustomNode();
    child->close();
    ASSERT_EQ(definitionNames(context).size(), 2);
    // The new definition comes after "cn", so it is found at index 1.
    EXPECT_EQ(context.customNode(definitionNames(context)[1])->caption, "Fresh");
    EXPECT_EQ(customEntryTexts(*window), (QStringList{"Resize", "Fresh"}));
}

// Library nodes live in the shared registry instead of the action. The test covers three closings
// of the child: one without a change of its own, one with a saved change, and one after the
// definition has disappeared.
TEST_F(CustomNodes, ALibraryNodeChangedInTheChildIsMadeAgainWhereItWas)
{
    addLibrary("libA", "Library A", makeDefinition("ln", "Blur", true, "libA"));
    auto window = makeActionWindow();
    BrindlewickGraphModel& graph = window->graphModel();
    // A library node is named by its type together with its library id, so both are passed here.
    const NodeId node = addNode(graph, "ln", QPointF(40, 60), kLibrary, "libA");
    const NodeId sink = addNode(graph, kSourceType, QPointF(300, 50));
    const ConnectionId out = connectPorts(graph, node, "out", sink, "value");
    // A second node of the type, fed by the first: both are made again, and
    // so is the connection between them.
    const NodeId second = addNode(graph, "ln", QPointF(40, 200), kLibrary, "libA");
    const ConnectionId chain = connectPorts(graph, node, "out", second, "a");
    // The value is set on the first node because its input is free; the second node's input is fed
    // by the connection.
    setIntegerInput(*graph.nodeModel(node), "a", 7);
    std::weak_ptr<BaseNodeDataModel> before = graph.nodeModel(node);
    std::weak_ptr<BaseNodeDataModel> secondBefore = graph.nodeModel(second);
    const auto registry = BrindlewickRegistry::instance();

    // A change made from outside before the child opens is not the child's.
    auto outside = makeDefinition("ln", "Blur more", true, "libA");
    // The registry is changed directly while no child is open, which sets a state that the closing
    // child must not mistake for its own work.
    registry->modifyLibraryNode("libA", outside);
    QStandardItem* library = window->nodesList()->librariesEntry()->child(0);
    ASSERT_TRUE(chooseInNodesList(*window, library->child(0), "Edit library node..."));
    BrindlewickEditor* child = window->childEditor();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->mode(), LibraryNode);
    child->close();
    // Had the model been replaced, the weak pointer would give null here and the comparison would
    // fail.
    EXPECT_EQ(graph.nodeModel(node).get(), before.lock().get());

    // Closing the child fills the nodes list again.
    library = window->nodesList()->librariesEntry()->child(0);
    ASSERT_TRUE(chooseInNodesList(*window, library->child(0), "Edit library node..."));
    child->infoLineEdit("lineEditCaption")->setText("Sharpen");
    userAddsNode(child->graphModel(), kSourceType, QPointF(400, 300));
    child->onSaveCustomNode();
    child->close();

    EXPECT_EQ(registry->libraryNode("libA", "ln")->caption, "Sharpen");
    ASSERT_TRUE(graph.nodeExists(node));
    // Both models must be new, while ids, positions, the value 7 and both connections carry over.
    // The connection between the two nodes is the hard case, as it can be restored only once both
    // of its ends exist again.
    EXPECT_TRUE(before.expired());
    EXPECT_TRUE(graph.nodeModel(node)->isLibraryNode());
    EXPECT_EQ(graph.nodeData(node, NodeRole::Position).toPointF(), QPointF(40, 60));
    EXPECT_EQ(integerInput(*graph.nodeModel(node), "a"), 7);
    EXPECT_TRUE(graph.connectionExists(out));
    ASSERT_TRUE(graph.nodeExists(second));
    EXPECT_TRUE(secondBefore.expired());
    EXPECT_EQ(graph.nodeData(second, NodeRole::Position).toPointF(), QPointF(40, 200));
    EXPECT_TRUE(graph.connectionExists(chain));
    // No step of the action's history.
    EXPECT_EQ(window->undoStack().count(), 0);

    // A changed library node the registry no longer holds cannot be made
    // again: its node stays as it is instead of going.
    std::weak_ptr<BaseNodeDataModel> kept = graph.nodeModel(node);
    library = window->nodesList()->librariesEntry()->child(0);
    ASSERT_TRUE(chooseInNodesList(*window, library->child(0), "Edit library node..."));
    // Both calls are made while the child is open, so the change falls into its session. The
    // change has to come first, because after the removal there is no node left to modify.
    registry->modifyLibraryNode("libA", makeDefinition("ln", "Gone soon", true, "libA"));
    registry->removeLibraryNode("libA", "ln");
    child->close();
    ASSERT_TRUE(graph.nodeExists(node));
    // The same model object must still be there, not one rebuilt from older data.
    EXPECT_EQ(graph.nodeModel(node).get(), kept.lock().get());
    EXPECT_TRUE(graph.connectionExists(out));
}

// The scene's signal is emitted directly, so no mouse position is needed. The plain node goes
// first: the child does not exist until an edit asks for it, and a null child shows that nothing
// was opened.
TEST_F(CustomNodes, DoubleClickingACustomNodeEditsItAndOtherNodesAreLeftAlone)
{
    auto window = makeActionWindow();
    window->actionContext()->addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    BrindlewickGraphModel& graph = window->graphModel();
    const NodeId plain = addNode(graph, kSourceType, QPointF(0, 0));
    const NodeId custom = addNode(graph, "cn", QPointF(200, 0), kCustom);

    emit window->scene()->nodeDoubleClicked(plain);
    EXPECT_EQ(window->childEditor(), nullptr);
    emit window->scene()->nodeDoubleClicked(custom);
    ASSERT_NE(window->childEditor(), nullptr);
    EXPECT_EQ(window->childEditor()->openNodeInfo(), window->actionContext()->customNode("cn"));
    window->childEditor()->close();
}

TEST_F(CustomNodes, FavouritesTravelToTheChildAndBack)
{
    // Test mode sends the standard paths to a separate place, so the user's own favourites file is
    // not touched. It has to be on before the window is made, because an action editor reads the
    // file when it starts.
    QStandardPaths::setTestModeEnabled(true);
    auto window = makeActionWindow();
    window->actionContext()->addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    // Two different entries are needed, one favoured in each window, to tell the directions of
    // travel apart.
    const QStringList types = catalogueTypes(*window, 2);
    ASSERT_EQ(types.size(), 2);
    NodesList* list = window->nodesList();
    // A favourite is marked by the check box of its entry in the catalogue.
    list->catalogueEntry(types[0])->setCheckState(Qt::Checked);

    window->editNode("cn", QString(), false);
    BrindlewickEditor* child = window->childEditor();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->nodesList()->favoriteIds(), QStringList{types[0]});
    child->nodesList()->catalogueEntry(types[1])->setCheckState(Qt::Checked);
    child->close();
    // The parent's favourite stays first and the one checked in the child follows.
    EXPECT_EQ(list->favoriteIds(), (QStringList{types[0], types[1]}));

    // A reused child gets the action editor's changes.
    list->catalogueEntry(types[0])->setCheckState(Qt::Unchecked);
    window->editNode("cn", QString(), false);
    EXPECT_EQ(child->nodesList()->favoriteIds(), QStringList{types[1]});
    child->close();

    // Closing the action editor keeps them in "favorites.config".
    window->close();
    EXPECT_EQ(favoritesfile::read(favoritesfile::defaultPath()), QStringList{types[1]});
    // and the next action editor starts with them.
    EXPECT_EQ(makeActionWindow()->nodesList()->favoriteIds(), QStringList{types[1]});
    // The file is removed while test mode is still on; afterwards the default path would lead to
    // the user's own file.
    QFile::remove(favoritesfile::defaultPath());
    QStandardPaths::setTestModeEnabled(false);
}

// The centre of the child's view is kept in the definition when the child closes and used at the
// next opening. The test covers a definition without a kept centre first, then one with it.
TEST_F(CustomNodes, TheChildShowsADefinitionWhereItsViewWasLeft)
{
    auto window = makeActionWindow();
    ActionSceneContext& context = *window->actionContext();
    context.addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    window->editNode("cn", QString(), false);
    BrindlewickEditor* child = window->childEditor();
    ASSERT_NE(child, nullptr);
    // Without a kept centre the view shows the middle of the graph.
    QRectF nodes;
    for (NodeId id : child->graphModel().allNodeIds())
        nodes |= QRectF(child->graphModel().nodeData(id, NodeRole::Position).toPointF(),
                        child->graphModel().nodeData(id, NodeRole::Size).toSize());
    const QPointF middle = child->view()->mapToScene(child->view()->viewport()->rect().center());
    // A view scrolls in whole pixels, so the centre is compared with a tolerance of two scene
    // units.
    EXPECT_NEAR(middle.x(), nodes.center().x(), 2.0);
    EXPECT_NEAR(middle.y(), nodes.center().y(), 2.0);
    child->view()->centerOn(900, 700);
    child->close();
    const auto definition = context.customNode("cn");
    ASSERT_TRUE(definition->viewCenter.has_value());
    // The kept centre is compared with what the view reported, not with 900 and 700, as scrolling
    // may not reach that point exactly.
    EXPECT_EQ(*definition->viewCenter, child->lastViewCenter());

    window->editNode("cn", QString(), false);
    const QPointF shown = child->view()->mapToScene(child->view()->viewport()->rect().center());
    EXPECT_NEAR(shown.x(), definition->viewCenter->x(), 2.0);
    EXPECT_NEAR(shown.y(), definition->viewCenter->y(), 2.0);
    child->close();
}

// Opening an action replaces the custom node types of the one before; a
// file that cannot be opened leaves them.
TEST_F(CustomNodes, OpeningAnActionReplacesTheRegisteredCustomNodes)
{
    // The folder is declared before the window, so it is removed only after the window has gone.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto window = makeActionWindow();
    window->actionContext()->addCustomNodeAndNotify(makeDefinition("cn", "Scale"), false);
    // A node of the type is placed as well, so that opening the file has to restore the graph and
    // not just the definition.
    addNode(window->graphModel(), "cn", QPointF(100, 100), kCustom);
    const QString withCustom = folder.filePath("with.bwf");
    ASSERT_TRUE(window->saveToFile(withCustom));
    // The new document has no custom node, which makes the second file the one without them.
    window->newDocument();
    const QString without = folder.filePath("without.bwf");
    ASSERT_TRUE(window->saveToFile(without));
    const auto registry = window->graphModel().registry();

    // The window holds the empty document at this point, so "cn" and its node have to come from
    // the file.
    window->openAction(withCustom);
    EXPECT_TRUE(registry->customNodes().contains("cn"));
    EXPECT_EQ(customEntryTexts(*window), QStringList{"Scale"});
    EXPECT_EQ(window->graphModel().customNodeIdsOfType("cn").size(), 1u);

    // No file of this name was written, so opening fails and the types of the open action have to
    // remain.
    window->openAction(folder.filePath("missing.bwf"));
    EXPECT_TRUE(registry->customNodes().contains("cn"));

    window->show();
    window->openAction(without);
    // The registry is shared, so types left over from the former action would still be offered
    // here although the file does not define them.
    EXPECT_TRUE(registry->customNodes().isEmpty());
    EXPECT_TRUE(customEntryTexts(*window).isEmpty());
}

// A node window switches to another definition in place; asked for the one
// it shows, it stores what was saved and stays, its history kept.
TEST_F(CustomNodes, ANodeWindowSwitchesInPlace)
{
    // The context is passed to the window by address and has to outlive it, so it is declared
    // first.
    ActionSceneContext context;
    context.addCustomNode(makeDefinition("one", "One"));
    context.addCustomNode(makeDefinition("two", "Two"));
    auto window = std::make_unique<BrindlewickEditor>(nullptr, CustomNode, true, &context, nullptr);
    window->setPrompts(prompts);
    window->openCustomNode(context.customNode("one"));
    // This change is unsaved and makes one undo step, which the later checks count on.
    userAddsNode(window->graphModel(), kSourceType, QPointF(300, 200));
    int stored = 0;
    // The signal is counted to tell a definition that was really stored from a window that merely
    // stayed open.
    QObject::connect(&context, &ActionSceneContext::customNodeModified, [&stored] { ++stored; });

    // The scripted answer is Cancel by default, so it is set before the window is asked to edit
    // anything else.
    prompts->choice = DocumentPrompts::Choice::Save;
    window->editNode("one", QString(), false);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(window->nodeName(), "one");
    // The one step comes from the node added above. Loading "one" again would have started an
    // empty history.
    EXPECT_EQ(window->undoStack().count(), 1);

    window->editNode("two", QString(), false);
    EXPECT_EQ(window->nodeName(), "two");
    EXPECT_EQ(window->infoLineEdit("lineEditCaption")->text(), "Two");
    // Unknown names change nothing.
    window->editNode("three", QString(), false);
    EXPECT_EQ(window->nodeName(), "two");
}

} // namespace
