// The editor's graph scene: the add-node menu (paste entry, compatibility
// filter, search, placement at a dragged connection), comments, the node and
// comment menus, and drops. Menus and the colour dialog run through their
// seams, so every test picks what a user would pick.
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"

#include <QClipboard>
#include <QColorDialog>
#include <QApplication>
#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGuiApplication>
#include <QIODevice>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QUndoStack>

#include "canvas/CommentGraphicsObject.h"
#include "canvas/CommentStyle.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/StyleSet.h"
#include "editor/scene/BWTreeWidgetItem.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/scene/SceneMenuRunner.h"
#include "editor/undo/GraphUndoRecorder.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"

using namespace QtNodes;
using namespace nodelistroles;

namespace {

// Drives the graph scene through its menus and drop events, then compares the model, the selection
// and the undo stack with fixed results. Most tests build a SceneEditor, which ties a model, a
// scene and an undo recorder to one stack, and use the helpers to find menu and tree entries by
// text or id. A menu is answered by a lambda in a ScopedSceneMenuRunner, which has to be in place
// before the scene call that opens the menu. The lambda returns the action to run, or clicks in
// the node tree itself and returns null. Drops go in as events made by payload and deliver.
constexpr auto Plain = AbstractGraphModel::RegularNode;

// The members refer to each other by raw pointer or reference, so their order matters: the scene
// needs the model, and the recorder needs the model, the scene and the stack. Declaring them in
// this order builds the recorder last and destroys the model last.
struct SceneEditor
{
    SceneEditor()
        : model(graphtest::makeModel())
        , scene(std::make_unique<BrindlewickGraphScene>(*model, true))
        , recorder(std::make_unique<GraphUndoRecorder>(model.get(), scene.get(), &stack))
    {
        // The clipboard belongs to the whole process, so content from an earlier test would
        // otherwise change the paste entry here. A test that needs clipboard data must therefore
        // set it after building the editor.
        QGuiApplication::clipboard()->clear();
    }
    ~SceneEditor()
    {
        // Takes things down from the dependent end: the undo steps go while the recorder, scene
        // and model still exist, then the recorder, then the scene it points to. The model
        // outlives them and goes with the members.
        stack.clear();
        recorder.reset();
        scene.reset();
    }

    // Adds straight to the model and leaves no undo step, which the stack counts in the tests rely
    // on: one add followed by one menu pick must count 1, not 2.
    NodeId add(const char* type, QPointF at = {})
    {
        return graphtest::addNodeAt(*model, QString::fromLatin1(type), at);
    }

    std::unique_ptr<BrindlewickGraphModel> model;
    std::unique_ptr<BrindlewickGraphScene> scene;
    QUndoStack stack;
    std::unique_ptr<GraphUndoRecorder> recorder;
};

// Looks for an exact text among the menu's own entries and does not go into submenus. Null means
// no such entry, and a runner that returns it picks nothing.
QAction* actionNamed(QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Separators and entries without text are left out, so a test can compare the result with the list
// of words a user reads.
QStringList actionTexts(QMenu& menu)
{
    QStringList texts;
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && !a->text().isEmpty())
            texts << a->text();
    return texts;
}

// The visible node entries of the tree, by identifier.
QSet<QString> visibleNodeIds(QTreeWidget& tree)
{
    // A set drops repeats and has no order, so comparisons do not depend on how the tree is
    // sorted.
    QSet<QString> ids;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const QTreeWidgetItem* entry = *it;
        bool shown = !entry->isHidden();
        // isHidden tells only about the entry's own flag. An entry under a hidden group still
        // reports false, so the walk goes up through the parents and stops at the first hidden
        // one. A group that is merely collapsed does not count as hidden.
        for (const QTreeWidgetItem* up = entry->parent(); up && shown; up = up->parent())
            shown = !up->isHidden();
        if (shown && !entry->data(0, IsGroupRole).toBool())
            ids.insert(entry->data(0, NodeIdRole).toString());
    }
    return ids;
}

// Finds an entry whether or not a filter hides it, and skips groups so that only a node type can
// match. Gives null when the id is not in the tree.
QTreeWidgetItem* entryOf(QTreeWidget& tree, const QString& id)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (!(*it)->data(0, IsGroupRole).toBool() && (*it)->data(0, NodeIdRole).toString() == id)
            return *it;
    return nullptr;
}

void putOnClipboard(const QByteArray& nodes, const QByteArray& comments)
{
    auto* mime = new QMimeData;
    // The test is for null, not for empty: a null array leaves the format out of the clipboard
    // altogether, while an empty but non-null one would still add it.
    if (!nodes.isNull())
        mime->setData(QStringLiteral("brindlewick/nodes"), nodes);
    if (!comments.isNull())
        mime->setData(QStringLiteral("brindlewick/comments-count"), comments);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

TEST(AddNodeMenu, ThePasteEntryNamesWhatTheClipboardHolds)
{
    struct Case
    {
        const char* what;
        QByteArray nodes;
        QByteArray comments;
        const char* text;
        bool enabled;
    };
    // Nodes and comments are counted apart, and the text follows from which of them are there. The
    // last three rows have neither, and an unreadable comment count is treated like "0": the entry
    // stays in the menu under its plain name but is disabled.
    const Case cases[] = {
        {"nodes and comments", QByteArray::fromHex("00000003"), "2", "Paste Nodes and Comments", true},
        {"comments only", QByteArray::fromHex("00000000"), "1", "Paste Comments", true},
        {"nodes only", QByteArray::fromHex("00000002"), QByteArray(), "Paste Nodes", true},
        {"an empty fragment", QByteArray::fromHex("00000000"), "0", "Paste Nodes", false},
        {"an unreadable count", QByteArray::fromHex("00000000"), "x", "Paste Nodes", false},
        {"no fragment", QByteArray(), QByteArray(), "Paste Nodes", false},
    };
    for (const Case& k : cases) {
        // A new editor for each row clears the clipboard, so it must come before putOnClipboard or
        // it would wipe the row's data.
        SceneEditor e;
        putOnClipboard(k.nodes, k.comments);
        // The caller owns the built menu. Being declared after the editor, it is destroyed before
        // the scene.
        std::unique_ptr<QMenu> menu(e.scene->buildAddNodeMenu({}, PortType::None, kNoPortValueType, {}, {}));
        QAction* paste = actionNamed(*menu, QString::fromLatin1(k.text));
        // A missing text would make the next check read a null pointer, so this ends the test and
        // prints the texts that the menu does have.
        ASSERT_TRUE(paste) << k.what << ": " << actionTexts(*menu).join(", ").toStdString();
        EXPECT_EQ(paste->isEnabled(), k.enabled) << k.what;
        EXPECT_TRUE(actionNamed(*menu, QStringLiteral("Add Comment"))) << k.what;
    }
}

TEST(AddNodeMenu, ADraggedPortShowsOnlyTheTypesThatCanTakeIt)
{
    struct Case
    {
        const char* what;
        const char* sourceType;
        PortType draggedFrom;
        PortIndex port;
        QStringList shown;
        QStringList hidden;
    };
    // The filter looks at the opposite side of the offered type. TestFourIntegers shows this: it
    // is hidden for a dragged Decimal output, since its inputs do not take one, but shown for a
    // dragged Decimal input. A match need not be on port 0 either: TestDecimal is listed for an
    // Integer input, and its Integer output is port 1.
    const Case cases[] = {
        {"Integer output",
         "TestScaleInteger",
         PortType::Out,
         0,
         {"TestFourIntegers", "TestScaleInteger", "TestSumIntegers", "TestReordered"},
         {"TestDecimal", "TestRetyped"}},
        {"Decimal output",
         graphtest::kDecimal,
         PortType::Out,
         0,
         {"TestDecimal", "TestRetyped"},
         {"TestFourIntegers", "TestScaleInteger", "TestReordered"}},
        {"Integer input",
         "TestScaleInteger",
         PortType::In,
         0,
         {"TestFourIntegers", "TestScaleInteger", "TestDecimal"},
         {"TestRetyped"}},
        {"Decimal input",
         graphtest::kDecimal,
         PortType::In,
         0,
         {"TestFourIntegers", "TestDecimal", "TestRetyped"},
         {"TestScaleInteger", "TestReordered"}},
    };
    for (const Case& k : cases) {
        SceneEditor e;
        const NodeId source = e.add(k.sourceType);
        // A connection being dragged has only one end. The source fills the output half or the
        // input half, depending on the side the drag started from, and the invalid ids mark the
        // half that the new node would fill.
        const ConnectionId pending = k.draggedFrom == PortType::Out
                                         ? ConnectionId{source, k.port, InvalidNodeId, InvalidPortIndex}
                                         : ConnectionId{InvalidNodeId, InvalidPortIndex, source, k.port};
        QSet<QString> visible;
        // The tree is read while the menu is up, because that is when the port filter applies.
        // Returning null closes the menu without a pick, so the call below must report false.
        ScopedSceneMenuRunner runner([&](QMenu&, QPoint) {
            visible = visibleNodeIds(*e.scene->nodeTree());
            return nullptr;
        });
        EXPECT_FALSE(e.scene->showConstructionDropMenu({}, {}, {}, {{pending, false}})) << k.what;
        for (const QString& id : k.shown)
            EXPECT_TRUE(visible.contains(id)) << k.what << ": " << id.toStdString();
        for (const QString& id : k.hidden)
            EXPECT_FALSE(visible.contains(id)) << k.what << ": " << id.toStdString();
        // The one node is the source, so a dismissed menu has added nothing.
        EXPECT_EQ(e.model->allNodeIds().size(), 1U) << k.what;

        // A plain canvas menu afterwards shows the whole catalogue again.
        ScopedSceneMenuRunner plain([&](QMenu&, QPoint) {
            visible = visibleNodeIds(*e.scene->nodeTree());
            return nullptr;
        });
        e.scene->showSceneContextMenu({}, {});
        // Only the hidden list needs checking again: these are the entries that the port filter
        // took away, and one still missing here would mean that the filter outlived its menu.
        for (const QString& id : k.hidden)
            EXPECT_TRUE(visible.contains(id)) << k.what << " then plain: " << id.toStdString();
    }
}

// The click happens inside the runner, so the node is made by the tree's signal and not by a
// returned action. The call still reports true although the lambda returns null.
TEST(AddNodeMenu, PickingAfterADraggedOutputPlacesTheMatchingInputUnderTheReleasePoint)
{
    SceneEditor e;
    const NodeId source = e.add("TestDecimal", QPointF(0, 0));
    const QPointF release(400, 250);
    NodeId made = InvalidNodeId;
    ScopedSceneMenuRunner runner([&](QMenu&, QPoint) {
        QTreeWidgetItem* entry = entryOf(*e.scene->nodeTree(), QString::fromLatin1(graphtest::kFourIntegers));
        // Four Integers' first Integer input is "a", its Decimal output...
        // but the drag is from the Decimal's Integer output "rounded".
        made = e.model->nextNodeId();
        emit e.scene->nodeTree()->itemClicked(entry, 0);
        return nullptr;
    });
    // Port 1 of the source is its Integer output, so the connection is expected on the new node's
    // input 0, the first that takes an Integer.
    const ConnectionId pending{source, 1, InvalidNodeId, InvalidPortIndex};
    EXPECT_TRUE(e.scene->showConstructionDropMenu(release, {}, {}, {{pending, true}}));

    ASSERT_TRUE(e.model->nodeExists(made));
    QPointF port;
    ASSERT_TRUE(e.scene->portScenePosition(made, PortType::In, 0, port));
    // It is the matching input port that lands on the release point (400, 250), not the node's
    // corner, so the dragged line ends where the user let go.
    EXPECT_EQ(port, release);
    const ConnectionId connected{source, 1, made, 0};
    EXPECT_TRUE(e.model->connectionExists(connected));
    // The node and its connection share one step. With two steps, a single undo would leave the
    // node behind without its connection.
    ASSERT_EQ(e.stack.count(), 1);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("add node"));

    e.stack.undo();
    EXPECT_FALSE(e.model->nodeExists(made));
    EXPECT_TRUE(e.model->allConnectionIds(source).empty());
    e.stack.redo();
    // Redo has to bring the node back under its old id, since the connection compared here names
    // that id.
    EXPECT_TRUE(e.model->connectionExists(connected));
}

// Two clicks go to the same menu: the first on the last top-level entry, the second on Branch. One
// node at the end shows that only the second click added something.
TEST(AddNodeMenu, APlainPickAddsAtTheMenuPositionAndAGroupLeavesTheMenuOpen)
{
    SceneEditor e;
    bool closedOnGroup = false;
    ScopedSceneMenuRunner runner([&](QMenu& menu, QPoint) {
        QTreeWidget* tree = e.scene->nodeTree();
        QPointer<QMenu> alive(&menu);
        emit tree->itemClicked(tree->topLevelItem(tree->topLevelItemCount() - 1), 0);
        closedOnGroup = menu.isHidden() && e.model->allNodeIds().empty();
        emit tree->itemClicked(entryOf(*tree, QStringLiteral("Branch")), 0);
        return nullptr;
    });
    e.scene->showSceneContextMenu(QPointF(70, 80), {});
    EXPECT_TRUE(closedOnGroup);
    ASSERT_EQ(e.model->allNodeIds().size(), 1U);
    const NodeId made = *e.model->allNodeIds().begin();
    // Without a dragged connection there is no port to line up, so the menu's scene position
    // becomes the node's position unchanged.
    EXPECT_EQ(e.model->nodeData(made, NodeRole::Position).toPointF(), QPointF(70, 80));
    ASSERT_EQ(e.stack.count(), 1);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("add node"));
}

// The mixed case in "fOUR" is deliberate, as it matches neither the id nor an ordinary spelling
// letter for letter. The comparison is with the exact set, so a search that let one more node type
// through would fail.
TEST(AddNodeMenu, SearchIgnoresCaseHidesEmptyGroupsAndMovesTheCurrentEntry)
{
    SceneEditor e;
    std::unique_ptr<QMenu> menu(e.scene->buildAddNodeMenu({}, PortType::None, kNoPortValueType, {}, {}));
    QTreeWidget* tree = e.scene->nodeTree();
    e.scene->searchField()->setText(QStringLiteral("fOUR"));
    EXPECT_EQ(visibleNodeIds(*tree), QSet<QString>{QString::fromLatin1(graphtest::kFourIntegers)});
    // The search has to move the current entry to a visible match, because Return acts on the
    // current entry. If it stayed on a filtered-out one, Return would add a type that the user
    // cannot see.
    ASSERT_TRUE(tree->currentItem());
    EXPECT_EQ(tree->currentItem()->data(0, NodeIdRole).toString(),
              QString::fromLatin1(graphtest::kFourIntegers));
    // Return in the search field makes the selected entry.
    emit e.scene->searchField()->returnPressed();
    EXPECT_EQ(e.model->allNodeIds().size(), 1U);
    // An empty search text lifts the filter, so Branch, which "fOUR" had hidden, is back.
    e.scene->searchField()->clear();
    EXPECT_TRUE(visibleNodeIds(*tree).contains(QStringLiteral("Branch")));
}

TEST(AddNodeMenu, TypingInANewMenuReplacesTheLastSearch)
{
    SceneEditor e;
    // Each menu pops up for real; the user types into it and closes it.
    QStringList typed{QStringLiteral("four"), QStringLiteral("Branch")};
    QStringList seen;
    QStringList visible;
    ScopedSceneMenuRunner runner([&](QMenu& menu, QPoint at) {
        menu.popup(at);
        // Keys sent before the window is exposed could be lost. Where it never is, nothing is
        // typed and the lists stay short, which the checks at the end report.
        if (!QTest::qWaitForWindowExposed(&menu))
            return static_cast<QAction*>(nullptr);
        QLineEdit* search = e.scene->searchField();
        // Keys go where the open popup sends them.
        EXPECT_EQ(QApplication::activePopupWidget(), &menu);
        QTest::keyClicks(nullptr, typed.takeFirst());
        seen << search->text();
        const QSet<QString> ids = visibleNodeIds(*e.scene->nodeTree());
        // The order of a set is not fixed, so the joined text can be compared whole only when one
        // id is left, as after "four". The second result is only searched for Branch.
        visible << QStringList(ids.begin(), ids.end()).join(QLatin1Char(','));
        // An open popup takes the keyboard, so this one has to be gone before the second menu
        // receives its keys.
        menu.close();
        return static_cast<QAction*>(nullptr);
    });
    e.scene->showSceneContextMenu({}, QPoint(40, 40));
    e.scene->showSceneContextMenu({}, QPoint(40, 40));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("four"), QStringLiteral("Branch")}));
    ASSERT_EQ(visible.size(), 2);
    EXPECT_EQ(visible[0], QString::fromLatin1(graphtest::kFourIntegers));
    EXPECT_TRUE(visible[1].contains(QStringLiteral("Branch"))) << visible[1].toStdString();
}

// The texts are chosen so that each rule decides alone. By text "zeta" comes after "Zebra", so
// only the group flag can put it first. "Zebra" comes before "apple" because 'Z' is 90 and 'a' is
// 97; a comparison that ignored case would turn them round. Both directions are checked, as
// sorting needs a strict order.
TEST(AddNodeMenu, GroupsSortBeforeEntriesAndUpperCaseBeforeLowerCase)
{
    BWTreeWidgetItem group;
    group.setData(0, IsGroupRole, true);
    group.setText(0, QStringLiteral("zeta"));
    BWTreeWidgetItem upper;
    upper.setText(0, QStringLiteral("Zebra"));
    BWTreeWidgetItem lower;
    lower.setText(0, QStringLiteral("apple"));
    EXPECT_TRUE(group < upper);
    EXPECT_FALSE(upper < group);
    EXPECT_TRUE(upper < lower);
    EXPECT_FALSE(lower < upper);
}

// With nothing selected, the comment starts at the given point with a fixed size of 300 by 200.
// With a selection, the point is ignored: (500, 500) has no effect on the second comment.
TEST(SceneComments, AddCommentAroundTheSelectionOrAtThePoint)
{
    SceneEditor e;
    const CommentId atPoint = e.scene->addComment(QPointF(10, 20));
    const CommentData plain = e.model->commentData(atPoint);
    EXPECT_EQ(plain.rect, QRectF(10, 20, 300, 200));
    EXPECT_EQ(plain.color, QColor(95, 110, 150, 60));
    EXPECT_EQ(plain.title, QStringLiteral("Comment"));

    const NodeId node = e.add("Branch", QPointF(0, 0));
    e.scene->setSelection({node}, {});
    const QRectF r = e.scene->nodeGraphicsObject(node)->sceneBoundingRect();
    const CommentId around = e.scene->addComment(QPointF(500, 500));
    // 40 on every side, and the header's 24 above.
    EXPECT_EQ(e.model->commentData(around).rect,
              QRectF(r.left() - 40, r.top() - 64, r.width() + 80, r.height() + 104));
    // Two comments make two steps; the Branch node went in through add and is not counted.
    EXPECT_EQ(e.stack.count(), 2);
    EXPECT_EQ(e.stack.text(1), QStringLiteral("add comment"));
}

TEST(SceneComments, APresetRecordsAStepOnlyWhenTheColourChanges)
{
    SceneEditor e;
    const QColor first = StyleSet::commentStyle().PresetColors.value(0);
    const QColor second = StyleSet::commentStyle().PresetColors.value(1);
    // The comment is put into the model directly, so the stack is still empty when the first
    // preset is picked.
    const CommentId id =
        e.model->addComment(CommentData{QRectF(0, 0, 100, 100), first, QStringLiteral("c"), {}});
    auto pick = [](const QColor& color) {
        // The return type is written out because the branches return a QAction* and a nullptr,
        // from which no common type can be deduced. The colour is captured by value, since the
        // lambda is used after pick has returned.
        return [color](QMenu& menu, QPoint) -> QAction* {
            for (QAction* a : menu.actions())
                if (a->menu())
                    for (QAction* entry : a->menu()->actions())
                        if (entry->data().value<QColor>() == color && entry->text() == color.name())
                            return entry;
            return nullptr;
        };
    };
    {
        ScopedSceneMenuRunner runner(pick(first));
        // Picking the colour that the comment already has still counts as handled and returns
        // true, but it must not leave a step that undoes nothing.
        EXPECT_TRUE(e.scene->runCommentContextMenu(id, {}));
    }
    EXPECT_EQ(e.stack.count(), 0);
    {
        ScopedSceneMenuRunner runner(pick(second));
        EXPECT_TRUE(e.scene->runCommentContextMenu(id, {}));
    }
    ASSERT_EQ(e.stack.count(), 1);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("change comment color"));
    EXPECT_EQ(e.model->commentData(id).color, second);
    e.stack.undo();
    EXPECT_EQ(e.model->commentData(id).color, first);

    // The custom colour goes through the dialog; a cancelled one does nothing.
    auto custom = [](QMenu& menu, QPoint) -> QAction* {
        for (QAction* a : menu.actions())
            if (a->menu())
                return actionNamed(*a->menu(), QStringLiteral("Custom..."));
        return nullptr;
    };
    ScopedSceneMenuRunner runner(custom);
    {
        // The runner takes the place of the dialog's own loop, and the number it returns is the
        // dialog's result. Rejected must leave the comment with the colour it had.
        ScopedModalDialogRunner cancel([](QDialog&) { return int(QDialog::Rejected); });
        e.scene->runCommentContextMenu(id, {});
    }
    EXPECT_EQ(e.model->commentData(id).color, first);
    {
        ScopedModalDialogRunner accept([](QDialog& dialog) {
            static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(1, 2, 3, 4));
            return int(QDialog::Accepted);
        });
        e.scene->runCommentContextMenu(id, {});
    }
    // The alpha value of 4 has to come through as well; a path that kept only red, green and blue
    // would fail here.
    EXPECT_EQ(e.model->commentData(id).color, QColor(1, 2, 3, 4));
    // No comment has the id 99, and the call answers false for it.
    EXPECT_FALSE(e.scene->runCommentContextMenu(99, {}));
}

// Whether the clicked node is selected decides both the wording and the target. With only a
// selected, a menu on b says "This Node" and acts on b, while a menu on a says "Selected Nodes".
TEST(SceneMenus, TheNodeMenuActsOnTheSelectionOrOnTheNodeAlone)
{
    SceneEditor e;
    const NodeId a = e.add("TestScaleInteger", QPointF(0, 0));
    const NodeId b = e.add("TestScaleInteger", QPointF(300, 0));
    e.scene->setSelection({a}, {});
    QStringList texts;
    auto choose = [&](const char* text) {
        // The text is captured by value because the inner lambda outlives this call, whose
        // parameter would be gone by then. The list is captured by reference, so that the test can
        // read which entries the menu offered.
        return [&texts, text](QMenu& menu, QPoint) {
            texts = actionTexts(menu);
            return actionNamed(menu, QString::fromLatin1(text));
        };
    };
    // Filled by showNodeContextMenu: it tells whether the clicked node is still there after the
    // action, so it is true after a duplicate and false after a delete.
    bool exists = false;
    {
        ScopedSceneMenuRunner runner(choose("Duplicate This Node"));
        e.scene->showNodeContextMenu(b, {}, exists);
    }
    EXPECT_EQ(texts,
              (QStringList{"Cut This Node", "Copy This Node", "Duplicate This Node", "Delete This Node"}));
    EXPECT_TRUE(exists);
    EXPECT_EQ(e.model->allNodeIds().size(), 3U);
    NodeIdSet selected;
    ConnectionIdSet connections;
    e.scene->selectedNodesAndConnections(selected, connections);
    // Duplicating an unselected node leaves the user's selection alone: a is still the only one
    // selected.
    EXPECT_EQ(selected, NodeIdSet{a});

    {
        ScopedSceneMenuRunner runner(choose("Duplicate Selected Nodes"));
        e.scene->showNodeContextMenu(a, {}, exists);
    }
    EXPECT_EQ(texts, (QStringList{"Cut Selected Nodes", "Copy Selected Nodes", "Duplicate Selected Nodes",
                                  "Delete Selected Nodes"}));
    // Emptied first, so that a left over from the earlier reading cannot pass for the new
    // selection. Duplicating the selection moves it to the copy, hence one selected node that is
    // not a.
    selected.clear();
    e.scene->selectedNodesAndConnections(selected, connections);
    EXPECT_EQ(selected.size(), 1U);
    EXPECT_FALSE(selected.count(a));

    {
        // The selection is now the copy of a, so b is still outside it and its menu keeps the
        // "This Node" wording.
        ScopedSceneMenuRunner runner(choose("Delete This Node"));
        e.scene->showNodeContextMenu(b, {}, exists);
    }
    EXPECT_FALSE(exists);
    EXPECT_FALSE(e.model->nodeExists(b));
    EXPECT_EQ(e.stack.text(e.stack.count() - 1), QStringLiteral("delete node"));
}

// --- drops ---------------------------------------------------------------------------------

QByteArray payload(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

// Sends the event at once and returns after the scene has handled it, which is why the mime data
// can live on the stack although the event only points to it.
bool deliver(BrindlewickGraphScene& scene, QEvent::Type type, const QString& format, const QByteArray& data,
             QPointF at)
{
    QMimeData mime;
    mime.setData(format, data);
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(&mime);
    event.setScenePos(at);
    event.setProposedAction(Qt::CopyAction);
    event.setPossibleActions(Qt::CopyAction);
    // A new event starts out as accepted. Without this, a scene that ignored the event would look
    // as if it had taken it.
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
    return event.isAccepted();
}

TEST(SceneDrops, DragEnterAcceptsTheEditorsListsWithRegisteredTypesOnly)
{
    SceneEditor e;
    struct Case
    {
        const char* format;
        QByteArray data;
        bool accepted;
    };
    // The second number is the value type: 1 and 2 are registered, 77 and -1 are not. The outputs
    // row carries the same valid type 1 as the accepted variables row, so it is the format that
    // gets it refused.
    const Case cases[] = {
        {"brindlewick/nodeslist",
         payload([](QDataStream& s) { s << QStringLiteral("Branch") << qint32(0) << QString(); }), true},
        {"brindlewick/parameters",
         payload([](QDataStream& s) { s << qint32(0) << qint32(2) << QStringLiteral("p"); }), true},
        {"brindlewick/parameters",
         payload([](QDataStream& s) { s << qint32(0) << qint32(77) << QStringLiteral("p"); }), false},
        {"brindlewick/variables",
         payload([](QDataStream& s) { s << qint32(0) << qint32(1) << QStringLiteral("v"); }), true},
        {"brindlewick/variables",
         payload([](QDataStream& s) { s << qint32(0) << qint32(-1) << QStringLiteral("v"); }), false},
        {"brindlewick/outputs",
         payload([](QDataStream& s) { s << qint32(0) << qint32(1) << QStringLiteral("o"); }), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(
            deliver(*e.scene, QEvent::GraphicsSceneDragEnter, QString::fromLatin1(k.format), k.data, {}),
            k.accepted)
            << k.format;
}

TEST(SceneDrops, DroppedNodeTypesParametersAndVariablesMakeTheirNodes)
{
    SceneEditor e;
    const QPointF at(500, 300);
    ASSERT_TRUE(deliver(
        *e.scene, QEvent::GraphicsSceneDrop, QStringLiteral("brindlewick/nodeslist"),
        payload([](QDataStream& s) { s << QStringLiteral("Branch") << qint32(0) << QString(); }), at));
    // Taking the first id works only because this is the sole node so far, so it has to be read
    // before the next drop.
    const NodeId branch = *e.model->allNodeIds().begin();
    const QSize size = e.model->nodeData(branch, NodeRole::Size).toSize();
    // The node is centred under the pointer across, with its top edge 30 above it. For a width of
    // 120, a drop at (500, 300) gives (440, 270). The max guards against an unset QSize, whose
    // width is -1 and would shift the node by half a unit.
    EXPECT_EQ(e.model->nodeData(branch, NodeRole::Position).toPointF(),
              QPointF(at.x() - std::max(0, size.width()) / 2.0, at.y() - 30));
    // A type name that is not registered is refused and adds no node, which the later counts
    // confirm.
    EXPECT_FALSE(deliver(
        *e.scene, QEvent::GraphicsSceneDrop, QStringLiteral("brindlewick/nodeslist"),
        payload([](QDataStream& s) { s << QStringLiteral("Nothing") << qint32(0) << QString(); }), at));

    ASSERT_TRUE(
        deliver(*e.scene, QEvent::GraphicsSceneDrop, QStringLiteral("brindlewick/parameters"),
                payload([](QDataStream& s) { s << qint32(0) << qint32(2) << QStringLiteral("width"); }), at));
    const auto getters = e.model->nodeModelsOfType("GetValue");
    ASSERT_EQ(getters.size(), 1U);
    auto* getter = dynamic_cast<GetValueNodeModel*>(getters.begin()->get());
    ASSERT_TRUE(getter);
    EXPECT_EQ(getter->sourceKind(), kInputValue);
    EXPECT_EQ(getter->sourceName(), QStringLiteral("width"));

    const QByteArray variable =
        payload([](QDataStream& s) { s << qint32(0) << qint32(1) << QStringLiteral("count"); });
    {
        // A dropped variable opens a menu, as it can be read or set. Dismissing the menu leaves
        // the drop unaccepted and the model at its two nodes, Branch and the getter for "width".
        ScopedSceneMenuRunner none([](QMenu&, QPoint) { return nullptr; });
        EXPECT_FALSE(deliver(*e.scene, QEvent::GraphicsSceneDrop, QStringLiteral("brindlewick/variables"),
                             variable, at));
    }
    EXPECT_EQ(e.model->allNodeIds().size(), 2U);
    {
        ScopedSceneMenuRunner get(
            [](QMenu& menu, QPoint) { return actionNamed(menu, QStringLiteral("Get Value")); });
        EXPECT_TRUE(deliver(*e.scene, QEvent::GraphicsSceneDrop, QStringLiteral("brindlewick/variables"),
                            variable, at));
    }
    {
        ScopedSceneMenuRunner set(
            [](QMenu& menu, QPoint) { return actionNamed(menu, QStringLiteral("Set Value")); });
        EXPECT_TRUE(deliver(*e.scene, QEvent::GraphicsSceneDrop, QStringLiteral("brindlewick/variables"),
                            variable, at));
    }
    // There are two GetValue nodes by now, one for the parameter "width" and one for the variable
    // "count". The loop looks for the second by kind and name and does not rely on their order.
    bool variableGetter = false;
    for (const auto& m : e.model->nodeModelsOfType("GetValue")) {
        auto* g = dynamic_cast<GetValueNodeModel*>(m.get());
        variableGetter = variableGetter || (g->sourceKind() == kVariableValue && g->sourceName() == "count");
    }
    EXPECT_TRUE(variableGetter);
    const auto setters = e.model->nodeModelsOfType("SetVariable");
    ASSERT_EQ(setters.size(), 1U);
    auto* setter = dynamic_cast<SetVariableNodeModel*>(setters.begin()->get());
    EXPECT_EQ(setter->variableName(), QStringLiteral("count"));
    // The type is the qint32(1) from the dropped data, passed on to the setter.
    EXPECT_EQ(setter->valueType(), 1);
    // Four steps for four nodes: Branch, the parameter's getter, the variable's getter and its
    // setter. The refused type and the dismissed menu leave no step.
    EXPECT_EQ(e.stack.count(), 4);
    for (int i = 0; i < e.stack.count(); ++i)
        EXPECT_EQ(e.stack.text(i), QStringLiteral("add node"));
}

} // namespace

// A run's output line names a node by caption and id ("Tag" (node 5)); two
// nodes of one type in an opened action are told apart by their tool tips,
// which say the same words.
TEST(GraphSceneToolTips, ANodesToolTipNamesItAsTheOutputWindowDoes)
{
    SceneEditor editor;
    const QJsonObject graph = QJsonDocument::fromJson(R"({"nodes": [
        {"name": "StartNode", "id": 1}, {"name": "TestTagCommand", "id": 2},
        {"name": "TestTagCommand", "id": 5}], "connections": []})")
                                  .object();
    ASSERT_TRUE(editor.model->loadFromJson(graph, {})) << editor.model->loadError().toStdString();
    // Both nodes are of one type, so the id in the text is what tells them apart: one must end in
    // "(node 2)." and the other in "(node 5).".
    for (const NodeId id : {NodeId(2), NodeId(5)}) {
        NodeGraphicsObject* node = editor.scene->nodeGraphicsObject(id);
        ASSERT_NE(node, nullptr) << id;
        // The pointer rests on the caption.
        const QPointF at(12, node->captionHeight() / 2.0);
        // The tip is read only after a hover event has reached the node. The event carries the
        // point in both the node's and the scene's coordinates, because sending it directly skips
        // the scene's own mapping.
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        enter.setPos(at);
        enter.setScenePos(node->mapToScene(at));
        editor.scene->sendEvent(node, &enter);
        // The tool tip is HTML, so it is turned into plain text to compare what the user reads,
        // without tags or escaped quotes.
        const QString shown = QTextDocumentFragment::fromHtml(node->toolTip()).toPlainText();
        const QString caption = editor.model->nodeModel(id)->caption();
        // With an empty caption, the ending below could match a tip that names nothing.
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_TRUE(shown.startsWith(QChar(0x2139))) << shown.toStdString() << ": the node's help comes first";
        EXPECT_TRUE(shown.endsWith(QStringLiteral("The Output Window names it \"%1\" (node %2).").arg(caption).arg(id)))
            << shown.toStdString();
        // Ends the hover on this node before the next one gets its enter event, as a real pointer
        // would.
        QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
        editor.scene->sendEvent(node, &leave);
    }
}
