/*
 * Tests a comment's graphics item outside text editing: hit areas, cursors, dragging, header
 * buttons, hover previews, colour and painting. Input tests move the mouse through the view, then
 * compare the model's rectangle, the reports and the item's state. Actions of the header buttons
 * and the context menu are posted, so they show after flushPosted(), while drags change the model
 * during the mouse event. Painting tests render an item into an image over black, where the
 * brightness of a pixel tells how opaque it was painted.
 */
#include "tests/canvas/CommentFixture.h"

#include "canvas/CommentPreviewItem.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QStyleOptionGraphicsItem>

namespace commentItemTest {

using namespace QtNodes;
using commenttest::CommentCanvas;
using commenttest::flushPosted;

namespace {

using Interaction = CommentGraphicsObject::CommentInteraction;

// Comment at (100, 100), 300 x 200: header (100..400, 100..124).
const QRectF Frame(100, 100, 300, 200);

// --- geometry --------------------------------------------------------------------

TEST_F(CommentCanvas, GripsAreFoundCornersFirst)
{
    const CommentId id = addComment(Frame);
    // Corners win over edges: (6, 3) is also near the top edge but belongs to corner 0. Corners
    // reach outside the frame, as (-6, -6) shows, while (-7, 100) is too far out for the left
    // edge.
    const struct
    {
        QPointF point; // item coordinates
        // Grips are numbered clockwise from the top-left corner: even numbers are corners, odd
        // ones are edges, and -1 means no grip.
        int grip;
    } cases[] = {
        {{0, 0}, 0},     {{150, 2}, 1}, {{300, 0}, 2}, {{297, 100}, 3},  {{300, 200}, 4},
        {{150, 198}, 5}, {{0, 200}, 6}, {{2, 100}, 7}, {{150, 100}, -1}, {{150, 12}, -1},
        {{6, 3}, 0},     {{-6, -6}, 0}, {{294, 3}, 2}, {{3, 194}, 6},    {{-7, 100}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(item(id)->gripAt(c.point), c.grip) << c.point.x() << "," << c.point.y();
}

TEST_F(CommentCanvas, HeaderBodyAndButtonsFollowTheSize)
{
    // Buttons count from the right in steps of 20: 300 - 20 = 280 for button 0 and 300 - 40 = 260
    // for button 1. They are centred in the header: (24 - 14) / 2 = 5, and (16 - 14) / 2 = 1 in
    // the low one.
    const struct
    {
        QSizeF size;
        QRectF header;
        QRectF body;
        QRectF button0;
        QRectF button1;
    } cases[] = {
        {{300, 200}, {0, 0, 300, 24}, {0, 24, 300, 176}, {280, 5, 14, 14}, {260, 5, 14, 14}},
        // Lower than the header height: the header fills it, the body is empty.
        {{200, 16}, {0, 0, 200, 16}, {0, 16, 200, 0}, {180, 1, 14, 14}, {160, 1, 14, 14}},
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(QRectF(QPointF(10, 10), c.size));
        EXPECT_EQ(item(id)->headerRect(), c.header);
        EXPECT_EQ(item(id)->bodyRect(), c.body);
        EXPECT_EQ(item(id)->headerButtonRect(0), c.button0);
        EXPECT_EQ(item(id)->headerButtonRect(1), c.button1);
        // The margin of 8 on each side has to cover the parts of the grips that lie outside the
        // frame; Qt expects an item's painting and shape to stay within this rectangle.
        EXPECT_EQ(item(id)->boundingRect(), QRectF(-8, -8, c.size.width() + 16, c.size.height() + 16));
    }
}

// The shape is a header plus a frame with a hole in it. A mouse press in the hole does not hit the
// comment, so items lying inside a comment stay reachable.
TEST_F(CommentCanvas, BodyInteriorIsNotPartOfTheItem)
{
    const CommentId id = addComment(Frame);
    const QPainterPath shape = item(id)->shape();
    EXPECT_TRUE(shape.contains(QPointF(150, 10)));  // header
    EXPECT_TRUE(shape.contains(QPointF(3, 100)));   // left frame
    EXPECT_TRUE(shape.contains(QPointF(150, 197))); // bottom frame
    EXPECT_TRUE(shape.contains(QPointF(-5, -5)));   // corner grip outside the frame
    EXPECT_FALSE(shape.contains(QPointF(150, 100)));
    // qgraphicsitem_cast tells item classes apart by this number, so it must differ from those of
    // the other items.
    EXPECT_EQ(item(id)->type(), QGraphicsItem::UserType + 4);
}

TEST_F(CommentCanvas, ItemFollowsTheModel)
{
    const CommentId id = addComment(Frame);
    // Written to the model with no mouse involved; the item takes over position and size from
    // there.
    model.setCommentRect(id, QRectF(40, 50, 200, 100));
    EXPECT_EQ(item(id)->pos(), QPointF(40, 50));
    EXPECT_EQ(item(id)->cachedRect(), QRectF(40, 50, 200, 100));
    EXPECT_EQ(item(id)->zValue(), 0);
    EXPECT_TRUE(item(id)->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(item(id)->flags() & QGraphicsItem::ItemIsFocusable);
    // Qt's own dragging must stay off: it would shift the item alone, without the model's
    // rectangle, the snapping or the report.
    EXPECT_FALSE(item(id)->flags() & QGraphicsItem::ItemIsMovable);
}

TEST_F(CommentCanvas, HoverCursorFollowsTheRegion)
{
    const CommentId id = addComment(Frame);
    // Grips come before the header: (250, 102) is inside the header's height but shows the
    // vertical resize cursor and does not count as header hover. (387, 112) is the centre of
    // button 0 (100 + 280 + 7, 100 + 5 + 7) and gets the arrow, with the header still hovered.
    const struct
    {
        QPointF scenePos;
        bool set;
        Qt::CursorShape shape;
        bool headerHovered;
    } cases[] = {
        {{100, 100}, true, Qt::SizeFDiagCursor, false}, {{400, 100}, true, Qt::SizeBDiagCursor, false},
        {{250, 102}, true, Qt::SizeVerCursor, false},   {{398, 200}, true, Qt::SizeHorCursor, false},
        {{200, 112}, true, Qt::SizeAllCursor, true},    {{387, 112}, true, Qt::ArrowCursor, true},
        {{103, 200}, true, Qt::SizeHorCursor, false},
    };
    for (const auto& c : cases) {
        driver->move(c.scenePos);
        ASSERT_EQ(item(id)->hasCursor(), c.set) << c.scenePos.x() << "," << c.scenePos.y();
        EXPECT_EQ(item(id)->cursor().shape(), c.shape) << c.scenePos.x() << "," << c.scenePos.y();
        EXPECT_EQ(item(id)->headerHovered(), c.headerHovered) << c.scenePos.x() << "," << c.scenePos.y();
    }
    // Leaving must remove the cursor entirely; resetting it to an arrow would still count as a
    // cursor set on the item.
    driver->move(QPointF(700, 700));
    EXPECT_FALSE(item(id)->hasCursor());
    EXPECT_FALSE(item(id)->headerHovered());
}

// --- moving and resizing --------------------------------------------------------------

TEST_F(CommentCanvas, HeaderDragIsReportedOnlyPastTwoUnits)
{
    // A move is reported if it exceeds 2 units along at least one axis: (2, 2) is not reported,
    // (3, 0) and (0, -3) are.
    const struct
    {
        QPointF delta;
        bool reported;
    } cases[] = {
        {{2, 2}, false}, {{-2, 1}, false}, {{3, 0}, true}, {{0, -3}, true}, {{40, 30}, true},
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(Frame);
        reports.clear();
        const QPointF from(200, 110);
        driver->drag(from, from + c.delta);
        // Holds for the unreported cases too: the model follows the mouse in any case, and the
        // threshold governs just the report.
        EXPECT_EQ(rectOf(id), Frame.translated(c.delta)) << c.delta.x();
        ASSERT_EQ(reports.size(), c.reported ? 1 : 0) << c.delta.x();
        if (c.reported) {
            EXPECT_EQ(reports[0].kind, "moved");
            EXPECT_EQ(reports[0].oldRect, Frame);
            EXPECT_EQ(reports[0].newRect, Frame.translated(c.delta));
        }
        EXPECT_EQ(item(id)->interaction(), Interaction::Idle);
        EXPECT_EQ(scene->activeComment(), nullptr);
        model.deleteComment(id);
    }
}

// The press at (200, 200) falls into the hole of the shape, so it neither selects nor drags the
// comment.
TEST_F(CommentCanvas, PressInsideTheBodyReachesNoComment)
{
    const CommentId id = addComment(Frame);
    driver->drag(QPointF(200, 200), QPointF(260, 260));
    EXPECT_FALSE(item(id)->isSelected());
    EXPECT_EQ(rectOf(id), Frame);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(item(id)->interaction(), Interaction::Idle);
}

// The edge or corner opposite the grip stays where it is. Bottom-left case: the left side would go
// to 500 but stops at 400 - 120 = 280, while the height grows freely to 200 + 400 = 600. An edge
// grip ignores movement along its own direction.
TEST_F(CommentCanvas, GripsResizeAndStopAtTheMinimumSize)
{
    // The minimum size is 120 x 60; right = 400, bottom = 300.
    const struct
    {
        QPointF grab; // scene position on the grip
        QPointF delta;
        QRectF expected;
    } cases[] = {
        {{400, 300}, {50, 40}, {100, 100, 350, 240}},   // bottom-right corner
        {{100, 100}, {-20, -10}, {80, 90, 320, 210}},   // top-left corner
        {{250, 102}, {30, 25}, {100, 125, 300, 175}},   // top edge: only y
        {{398, 200}, {-250, 70}, {100, 100, 120, 200}}, // right edge: width stops at 120
        {{102, 200}, {260, 0}, {280, 100, 120, 200}},   // left edge: left stops at right - 120
        {{250, 298}, {10, -500}, {100, 100, 300, 60}},  // bottom edge: height stops at 60
        {{100, 300}, {400, 400}, {280, 100, 120, 600}}, // bottom-left corner
        {{400, 100}, {-3, 200}, {100, 240, 297, 60}},   // top-right corner: top stops at bottom - 60
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(Frame);
        reports.clear();
        driver->drag(c.grab, c.grab + c.delta);
        EXPECT_EQ(rectOf(id), c.expected) << c.grab.x() << "," << c.grab.y();
        // A drag stopped by the minimum still gives exactly one report, with the rectangle that
        // was really stored.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].kind, "resized");
        EXPECT_EQ(reports[0].oldRect, Frame);
        EXPECT_EQ(reports[0].newRect, c.expected);
        model.deleteComment(id);
    }
}

// Resizes share the threshold of moves: 2 units on both axes are stored but not reported.
TEST_F(CommentCanvas, SmallResizeIsNotReported)
{
    const CommentId id = addComment(Frame);
    driver->drag(QPointF(400, 300), QPointF(402, 302));
    EXPECT_EQ(rectOf(id), QRectF(100, 100, 302, 202));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(CommentCanvas, MovesSnapToTheGridResizesDoNot)
{
    scene->setSnapToGrid(true); // step 15
    const CommentId moved = addComment(QRectF(100, 100, 300, 200));
    // The mouse moves by (7, 8), which would put the corner at (107, 108); the nearest multiple of
    // 15 on both axes is 105.
    driver->drag(QPointF(200, 110), QPointF(207, 118));
    EXPECT_EQ(rectOf(moved), QRectF(105, 105, 300, 200));

    const CommentId resized = addComment(QRectF(500, 500, 300, 200));
    // The same distance on a corner grip is applied as it is: 300 + 7 by 200 + 8.
    driver->drag(QPointF(800, 700), QPointF(807, 708));
    EXPECT_EQ(rectOf(resized), QRectF(500, 500, 307, 208));
}

// Cancelling puts back the rectangle from before the press. Escape goes through the focus item, so
// these cases also show that the press gave the comment the focus.
TEST_F(CommentCanvas, CancelledDragRestoresAndReportsNothing)
{
    const struct
    {
        const char* name;
        QPointF grab;
        bool byShortcut;
    } cases[] = {
        {"escape, move", {200, 110}, false},
        {"escape, resize", {400, 300}, false},
        {"shortcut, move", {200, 110}, true},
        {"shortcut, resize", {400, 300}, true},
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(Frame);
        reports.clear();
        driver->press(c.grab);
        driver->move(c.grab + QPointF(60, 40));
        // Makes sure the drag had already changed the model, as the restore below would otherwise
        // prove nothing.
        ASSERT_NE(rectOf(id), Frame) << c.name;
        EXPECT_EQ(scene->activeComment(), item(id));
        // A drag makes the comment the scene's active one, but it does not count as editing.
        EXPECT_FALSE(scene->commentEditing());
        if (c.byShortcut)
            item(id)->cancelInteraction();
        else
            key(Qt::Key_Escape);
        EXPECT_EQ(rectOf(id), Frame) << c.name;
        EXPECT_EQ(item(id)->interaction(), Interaction::Idle);
        EXPECT_EQ(scene->activeComment(), nullptr);
        // The mouse button is still down after the cancel, so later moves and the release arrive
        // as usual and must not resume the drag.
        driver->move(c.grab + QPointF(90, 90));
        driver->release(c.grab + QPointF(90, 90));
        EXPECT_EQ(rectOf(id), Frame) << c.name;
        EXPECT_TRUE(reports.isEmpty()) << c.name;
        model.deleteComment(id);
    }
}

// --- header buttons and menus ------------------------------------------------------------

TEST_F(CommentCanvas, DeleteButtonDeletesAfterTheEventAndReportsFirst)
{
    const CommentId id = addComment(Frame, QStringLiteral("Gone"));
    // Button rectangles are in item coordinates; adding the comment's corner gives the scene
    // point.
    const QPointF button = QPointF(100, 100) + item(id)->headerButtonRect(0).center();
    driver->move(button);
    EXPECT_EQ(item(id)->hoveredButton(), 0);
    driver->click(button);
    ASSERT_TRUE(model.commentExists(id)); // posted, not done inside the release
    log->clear();
    flushPosted();
    EXPECT_FALSE(model.commentExists(id));
    // The user report comes first and carries the title, which can no longer be read from the
    // model after the deletion.
    EXPECT_EQ(log->lines, (QStringList{QStringLiteral("userCommentsDeleted %1:Gone").arg(id),
                                       QStringLiteral("commentDeleted %1").arg(id)}));
}

// The release lands 40 units to the left, at item x = 287 - 40 = 247. That is past button 1 as
// well, which starts at 260, so it hits the bare header. The press on a button must not have begun
// a move either.
TEST_F(CommentCanvas, ReleaseOutsideThePressedButtonDoesNothing)
{
    const CommentId id = addComment(Frame);
    const QPointF button = QPointF(100, 100) + item(id)->headerButtonRect(0).center();
    driver->press(button);
    driver->release(button + QPointF(-40, 0));
    flushPosted();
    EXPECT_TRUE(model.commentExists(id));
    EXPECT_EQ(rectOf(id), Frame);
    EXPECT_FALSE(item(id)->isSelected()); // a button press changes no selection
}

// A double click contains a second press and release on the same button while the deletion is
// still queued. It must not post another deletion, nor open the title editor as it would elsewhere
// on the header.
TEST_F(CommentCanvas, DoubleClickOnDeleteButtonDeletesOnceAndEditsNothing)
{
    const CommentId id = addComment(Frame, QStringLiteral("Twice"));
    const QPointF button = QPointF(100, 100) + item(id)->headerButtonRect(0).center();
    driver->move(button);
    driver->doubleClick(button);
    EXPECT_EQ(item(id)->editor(), nullptr);
    flushPosted();
    EXPECT_FALSE(model.commentExists(id));
    EXPECT_EQ(log->named("userCommentsDeleted").size(), 1);
}

// Both ways to the menu are queued, so the list grows on the flush and not inside the mouse or
// context menu event.
TEST_F(CommentCanvas, MenuButtonAndContextMenuArePostedToTheScene)
{
    const CommentId id = addComment(Frame);
    const QPointF button = QPointF(100, 100) + item(id)->headerButtonRect(1).center();
    driver->move(button);
    driver->click(button);
    EXPECT_TRUE(scene->menus.isEmpty());
    flushPosted();
    ASSERT_EQ(scene->menus.size(), 1);
    EXPECT_EQ(scene->menus[0].first, id);
    // Viewport and scene coordinates are equal here, so the scene point of the button maps
    // directly to the screen.
    EXPECT_EQ(scene->menus[0].second, view->viewport()->mapToGlobal(button.toPoint()));

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(200, 110),
                           view->viewport()->mapToGlobal(QPoint(200, 110)));
    QApplication::sendEvent(view->viewport(), &menu);
    EXPECT_EQ(scene->menus.size(), 1);
    flushPosted();
    ASSERT_EQ(scene->menus.size(), 2);
    EXPECT_EQ(scene->menus[1].first, id);
}

// The same point that is button 1 at rest gives -1 during a move, so dragging cannot trigger a
// button.
TEST_F(CommentCanvas, ButtonsAreOnlyHitWhileIdle)
{
    const CommentId id = addComment(Frame);
    const QPointF local = item(id)->headerButtonRect(1).center();
    EXPECT_EQ(item(id)->headerButtonAt(local), 1);
    driver->press(QPointF(150, 110));
    EXPECT_EQ(item(id)->interaction(), Interaction::Moving);
    EXPECT_EQ(item(id)->headerButtonAt(local), -1);
    driver->release(QPointF(150, 110));
}

// --- hover preview -------------------------------------------------------------------------

const QString LongTitle =
    QStringLiteral("A title far too long for the header of this rather narrow comment frame");

// A comment 160 units wide cuts the long title off, which is a condition for any preview. Hovering
// starts the single-shot timer and leaves the preview itself to the timeout.
TEST_F(CommentCanvas, HoverArmsThePreviewWithTheStyleDelay)
{
    const CommentId id = addComment(QRectF(100, 100, 160, 80), LongTitle);
    driver->move(QPointF(130, 110));
    EXPECT_TRUE(item(id)->headerHovered());
    ASSERT_TRUE(item(id)->previewTimer().isActive());
    EXPECT_EQ(item(id)->previewTimer().interval(), StyleSet::commentStyle().HoverPreviewDelayMs);
    EXPECT_TRUE(item(id)->previewTimer().isSingleShot());
    EXPECT_EQ(item(id)->preview(), nullptr);

    item(id)->showPreview(); // what the timer's timeout runs
    CommentPreviewItem* preview = item(id)->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->scene(), scene.get());
    // Above an edited comment (200) and a revealed one (150), so that neither covers the preview.
    EXPECT_EQ(preview->zValue(), 250);
    EXPECT_EQ(preview->pos(), QPointF(100, 100));
    // The width grows to show the title but is capped at 800; without a body the height stays that
    // of the comment.
    EXPECT_GT(preview->size().width(), 160);
    EXPECT_LE(preview->size().width(), 800);
    EXPECT_EQ(preview->size().height(), 80);
    // With an empty shape and no accepted buttons the preview is invisible to the mouse. If it
    // took the hover, the comment below would see the mouse leave and close the preview again.
    EXPECT_FALSE(preview->contains(QPointF(10, 10)));
    EXPECT_TRUE(preview->shape().isEmpty());
    EXPECT_EQ(preview->acceptedMouseButtons(), Qt::NoButton);

    driver->move(QPointF(50, 50)); // leaves the comment
    EXPECT_EQ(item(id)->preview(), nullptr);
    EXPECT_FALSE(item(id)->previewTimer().isActive());
}

// A reset drops every node, connection and comment item at once, with what
// they own (a waypoint handle, a comment's open preview); an item the scene
// did not make stays in it, and the grid files only what is there.
TEST_F(CommentCanvas, AResetDropsAnOpenPreviewWithItsCommentAndKeepsAnItemTheSceneDidNotMake)
{
    const NodeId a = model.addNodeAt("Source", QPointF(400, 0));
    const NodeId b = model.addNodeAt("Sink", QPointF(700, 120));
    const ConnectionId c{a, 0, b, 0};
    const CommentId id = addComment(QRectF(100, 100, 160, 80), LongTitle);
    model.addConnection(c);
    model.setConnectionWaypoints(c, {QPointF(550, 300)});
    driver->move(QPointF(130, 110));
    item(id)->showPreview();
    // Guarded, because the reset destroys this object and the test has to see that happen.
    QPointer<CommentGraphicsObject> comment = item(id);
    ASSERT_NE(comment->preview(), nullptr);
    // The test keeps ownership. The item is destroyed before the scene and removes itself from it,
    // so the scene does not delete it a second time.
    auto mark = std::make_unique<QGraphicsRectItem>(0, 0, 10, 10);
    scene->addItem(mark.get());

    emit model.modelFullyUpdated();
    EXPECT_TRUE(comment.isNull());
    EXPECT_EQ(mark->scene(), scene.get());
    // The comment still exists in the model, so the scene has made a new item for the same id,
    // with no preview.
    ASSERT_NE(item(id), nullptr);
    EXPECT_EQ(item(id)->preview(), nullptr);
    ASSERT_NE(scene->connectionGraphicsObject(c), nullptr);
    // The single waypoint stored in the model gets its handle again, and just one.
    EXPECT_EQ(scene->connectionGraphicsObject(c)->waypointHandles().size(), 1);
    // Two nodes, a connection and a comment are filed; the scene holds them
    // with their parts, and the mark.
    EXPECT_EQ(scene->itemGrid().size(), 4u);
    // A handle or preview left over from before the reset would show up here as a top-level item
    // that belongs to none of the five.
    for (QGraphicsItem* shown : scene->items()) {
        const QGraphicsItem* top = shown->topLevelItem();
        EXPECT_TRUE(top == mark.get() || top == scene->nodeGraphicsObject(a) || top == scene->nodeGraphicsObject(b) ||
                    top == scene->connectionGraphicsObject(c) || top == item(id));
    }
}

// Lets the real timer fire, where the other tests call showPreview() themselves. The delay is cut
// to 30 ms and the wait ends early once the preview exists, or after 2000 ms.
TEST_F(CommentCanvas, PreviewAppearsAfterTheDelay)
{
    CommentStyle& style = StyleSet::commentStyle();
    // The style is shared by the whole program, so the old delay has to be restored. The checks in
    // between are EXPECTs, which do not leave the test before the last line.
    const int saved = style.HoverPreviewDelayMs;
    style.HoverPreviewDelayMs = 30;
    const CommentId id = addComment(QRectF(100, 100, 160, 80), LongTitle);
    driver->move(QPointF(130, 110));
    EXPECT_EQ(item(id)->preview(), nullptr);
    EXPECT_TRUE(commenttest::waitUntil([&] { return item(id)->preview() != nullptr; }, 2000));
    style.HoverPreviewDelayMs = saved;
}

TEST_F(CommentCanvas, PreviewOnlyForClippedContent)
{
    // Thirty paragraphs cannot fit into a comment 100 units high, so the body is surely clipped.
    QString longBody;
    for (int i = 0; i < 30; ++i)
        longBody += QStringLiteral("<p>line %1</p>").arg(i);
    const struct
    {
        const char* name;
        QString title;
        QString html;
        bool preview;
    } cases[] = {
        {"fits", QStringLiteral("Short"), QStringLiteral("<p>one line</p>"), false},
        {"empty", QString(), QString(), false},
        {"long title", LongTitle, QString(), true},
        {"clipped body", QStringLiteral("Short"), longBody, true},
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(QRectF(100, 100, 200, 100), c.title, c.html);
        driver->move(QPointF(130, 110));
        // Called in all four cases: the item itself decides whether something is clipped and
        // otherwise creates nothing.
        item(id)->showPreview();
        ASSERT_EQ(item(id)->preview() != nullptr, c.preview) << c.name;
        // A clipped body makes the preview taller than the comment; a long title alone makes no
        // such demand.
        if (c.preview && !c.html.isEmpty()) {
            EXPECT_GT(item(id)->preview()->size().height(), 100) << c.name;
        }
        driver->move(QPointF(50, 50));
        model.deleteComment(id);
    }
}

TEST_F(CommentCanvas, PreviewGoesOnPressAndOverButtons)
{
    const CommentId id = addComment(QRectF(100, 100, 160, 80), LongTitle);
    driver->move(QPointF(130, 110));
    item(id)->showPreview();
    ASSERT_NE(item(id)->preview(), nullptr);
    // A header button is part of the header, yet moving onto it closes the preview and leaves the
    // timer stopped, so none reappears over the button.
    driver->move(QPointF(100, 100) + item(id)->headerButtonRect(0).center());
    EXPECT_EQ(item(id)->preview(), nullptr);
    EXPECT_FALSE(item(id)->previewTimer().isActive());

    driver->move(QPointF(130, 110));
    item(id)->showPreview();
    ASSERT_NE(item(id)->preview(), nullptr);
    // A press may begin a drag, so the preview has to be gone before the mouse moves.
    driver->press(QPointF(130, 110));
    EXPECT_EQ(item(id)->preview(), nullptr);
    driver->release(QPointF(130, 110));
}

// --- reveal and colour ----------------------------------------------------------------------

TEST_F(CommentCanvas, RevealLiftsOnlyAnIdleComment)
{
    const CommentId id = addComment(Frame);
    item(id)->setRevealed(true);
    EXPECT_EQ(item(id)->zValue(), 150);
    item(id)->setRevealed(false);
    EXPECT_EQ(item(id)->zValue(), 0);

    driver->press(QPointF(200, 110));
    // The request comes during a press on the header, when the comment is not idle. It is refused
    // outright: the flag stays false and the height stays 0.
    item(id)->setRevealed(true);
    EXPECT_FALSE(item(id)->isRevealed());
    EXPECT_EQ(item(id)->zValue(), 0);
    driver->release(QPointF(200, 110));
}

// The current colour and an invalid one are both ignored without a report. The reported colours
// are written without alpha: 90, 140, 90 gives #5a8c5a and 200, 10, 10 gives #c80a0a.
TEST_F(CommentCanvas, ApplyColorReportsOnlyAChange)
{
    const QColor start(90, 140, 90, 60);
    const CommentId id = addComment(Frame, QStringLiteral("c"), QString(), start);
    item(id)->applyColor(start);
    item(id)->applyColor(QColor());
    EXPECT_TRUE(userLines().isEmpty());
    item(id)->applyColor(QColor(200, 10, 10));
    EXPECT_EQ(model.commentData(id).color, QColor(200, 10, 10));
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userCommentColorChanged %1 #5a8c5a #c80a0a").arg(id)});
}

// --- painting -------------------------------------------------------------------------------

QImage render(CommentGraphicsObject* item, QSize size)
{
    // Paints in item coordinates at the image's origin, wherever the comment lies in the scene.
    // The black ground turns transparency into darkness that can be measured.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    return image;
}

TEST_F(CommentCanvas, PaintsTheDefaultColourAndAStrongerHeader)
{
    const CommentId id = addComment(QRectF(0, 0, 200, 120), QString(), QString(), QColor(0, 0, 255, 100));
    const QImage image = render(item(id), QSize(200, 120));
    const QColor body = image.pixelColor(100, 80);
    const QColor header = image.pixelColor(100, 12);
    // Blue 255 at alpha 100 over black gives about 100; the header at alpha 220 gives about 220.
    EXPECT_GT(body.blue(), 60);
    EXPECT_GT(header.blue(), body.blue() + 40); // alpha 100 + 120 boost over black
    EXPECT_LT(body.red(), 10);

    const CommentId plain = addComment(QRectF(0, 0, 200, 120), QString(), QString(), QColor());
    const QColor fallback = render(item(plain), QSize(200, 120)).pixelColor(30, 100);
    const QColor d = StyleSet::commentStyle().DefaultColor;
    // Over black a channel ends up as its value times the alpha; the 3 units allow for rounding.
    EXPECT_NEAR(fallback.blue(), d.blue() * d.alphaF(), 3);
}

// Counts clearly lit pixels by their green channel. The right and bottom of a QRect are its last
// pixels, hence the inclusive loops.
int brightPixels(const QImage& image, const QRect& region)
{
    int count = 0;
    for (int x = region.left(); x <= region.right(); ++x)
        for (int y = region.top(); y <= region.bottom(); ++y)
            count += image.pixelColor(x, y).green() > 20;
    return count;
}

// Sizes below 120 x 60 cannot be reached by dragging, but the model accepts them, so painting must
// cope. At width 22, button 0 would start at 22 - 20 = 2 and button 1 outside the frame; at height
// 40 the body is 40 - 24 = 16 high, too low for the hint.
TEST_F(CommentCanvas, ShortCommentsDrawNoBodyAndNoButtons)
{
    // Transparent comments over black: only marks (buttons, hint, text) are bright.
    const struct
    {
        const char* name;
        QSizeF size;
        bool hover;
        QRect region; // where a button or the hint would be drawn
    } cases[] = {
        {"too narrow for buttons", {22, 60}, true, {5, 8, 9, 9}},
        {"lower than the header", {200, 20}, false, {3, 3, 194, 14}},
        {"body not above 24", {200, 40}, false, {3, 26, 194, 10}},
    };
    for (const auto& c : cases) {
        const CommentId id =
            addComment(QRectF(QPointF(0, 0), c.size), QString(), QString(), QColor(0, 0, 0, 0));
        if (c.hover) {
            // Buttons are drawn on hover, so without it the narrow case would pass for the wrong
            // reason.
            driver->move(QPointF(c.size.width() / 2, 8));
            ASSERT_TRUE(item(id)->headerHovered()) << c.name;
        }
        EXPECT_EQ(brightPixels(render(item(id), c.size.toSize()), c.region), 0) << c.name;
        // Ends the hover before the comment goes away, so the next case starts with the mouse
        // elsewhere.
        driver->move(QPointF(700, 700));
        model.deleteComment(id);
    }
}

TEST_F(CommentCanvas, HoveredWideHeaderDrawsButtonsAndTallBodyTheHint)
{
    const CommentId id = addComment(QRectF(0, 0, 200, 120), QString(), QString(), QColor(0, 0, 0, 0));
    // Rendered before the mouse moves in, so the two images differ by the hover alone.
    const QImage idle = render(item(id), QSize(200, 120));
    driver->move(QPointF(100, 8));
    ASSERT_TRUE(item(id)->headerHovered());
    const QImage hovered = render(item(id), QSize(200, 120));
    // Shrunk by 3 on each side to look at the mark inside the button and not at its border.
    const QRect cross = item(id)->headerButtonRect(0).toRect().adjusted(3, 3, -3, -3);
    EXPECT_EQ(brightPixels(idle, cross), 0);
    EXPECT_GT(brightPixels(hovered, cross), 10);
    // "Double-click to edit" across the body's middle.
    EXPECT_GT(brightPixels(idle, QRect(40, 66, 120, 12)), 20);
}

// The comment's own alpha of 40 is replaced, so that what lies behind the preview does not disturb
// reading: 255 in the header, 235 in the body.
TEST_F(CommentCanvas, PreviewPaintsAnOpaqueHeaderOverANearlyOpaqueBody)
{
    // The preview's size is given separately from the comment's rectangle, so the bounding
    // rectangle follows 200 x 120, plus 1 unit on each side, and not 100 x 60.
    CommentPreviewItem preview(QRectF(0, 0, 100, 60), QColor(0, 0, 255, 40), QString(), QString(),
                               QSizeF(200, 120), 24);
    EXPECT_EQ(preview.boundingRect(), QRectF(-1, -1, 202, 122));
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    preview.paint(&painter, &option, nullptr);
    // Painting must be finished before the pixels are read.
    painter.end();
    EXPECT_EQ(image.pixelColor(100, 12).blue(), 255);      // header alpha 255
    EXPECT_NEAR(image.pixelColor(100, 80).blue(), 235, 2); // body alpha 235
    EXPECT_EQ(image.pixelColor(100, 80).red(), 0);
}

} // namespace

} // namespace commentItemTest
