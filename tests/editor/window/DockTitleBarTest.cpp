// Dock title bars fold their dock's content away and back, hide and float
// the dock; the graph view's tool-tip filter always consumes tool-tip events
// and hides the bubble over empty canvas.
#include "editor/window/DockTitleBar.h"
#include "editor/window/GraphicsViewToolTipEventFilter.h"

#include "editor/widgets/CustomToolTipManager.h"
#include "editor/widgets/CustomToolTipWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sends a lone release with no press before it, so the tests that use it rely on the bar acting on
// the release itself. sendEvent delivers at once, so callers can check the result on the next
// line.
void release(QWidget* widget)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The window owns the dock, content, body and bar through Qt parenting, so the raw pointers are
// never deleted here and die with the fixture.
struct DockFixture
{
    DockFixture()
    {
        dock = new QDockWidget(QStringLiteral("Info"), &window);
        content = new QWidget(dock);
        auto* layout = new QVBoxLayout(content);
        body = new QWidget(content);
        layout->addWidget(body);
        dock->setWidget(content);
        bar = new DockTitleBar(QStringLiteral("Info"), content, body, &window);
        dock->setTitleBarWidget(bar);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        // isVisible() is true only when the ancestors are shown too, so without this the
        // visibility checks would fail even for an unfolded body.
        window.show();
    }
    QMainWindow window;
    QDockWidget* dock;
    QWidget* content;
    QWidget* body;
    DockTitleBar* bar;
};

TEST(DockTitleBar, ReleaseFoldsTheContentAndTheNextRestoresIt)
{
    DockFixture f;
    ASSERT_TRUE(f.bar->isExpanded());
    // QWIDGETSIZE_MAX is Qt's value for no height limit; folding shows as a limit of 0.
    EXPECT_EQ(f.content->maximumHeight(), QWIDGETSIZE_MAX);
    release(f.bar);
    EXPECT_FALSE(f.bar->isExpanded());
    EXPECT_EQ(f.content->maximumHeight(), 0);
    EXPECT_FALSE(f.body->isVisible());
    // A release on the title text reaches the bar too.
    release(f.bar->titleLabel());
    EXPECT_TRUE(f.bar->isExpanded());
    EXPECT_TRUE(f.body->isVisible());
}

TEST(DockTitleBar, ButtonsFloatAndHideTheDock)
{
    DockFixture f;
    f.bar->floatButton()->click();
    EXPECT_TRUE(f.dock->isFloating());
    // The same button docks it again, so the close check below starts from a docked, visible dock.
    f.bar->floatButton()->click();
    EXPECT_FALSE(f.dock->isFloating());
    f.bar->closeButton()->click();
    EXPECT_FALSE(f.dock->isVisible());
    EXPECT_FALSE(f.dock->toggleViewAction()->isChecked());
}

TEST(GraphicsViewToolTipEventFilter, ConsumesToolTipsAndHidesOverEmptyCanvasOrBlankTips)
{
    QGraphicsScene scene(0, 0, 400, 400);
    auto* tipped = scene.addRect(0, 0, 50, 50);
    tipped->setToolTip(QStringLiteral("  item tip  "));
    auto* blank = scene.addRect(100, 0, 50, 50);
    // Trimmed as the first tip is, this one leaves no text, so it must count as having no tip.
    blank->setToolTip(QStringLiteral("   "));
    QGraphicsView view(&scene);
    view.resize(420, 420);
    view.show();
    auto* filter = new GraphicsViewToolTipEventFilter(&view);
    view.viewport()->installEventFilter(filter);
    CustomToolTipManager* manager = CustomToolTipManager::instance();
    CustomToolTipWidget* bubble = manager->toolTipWidget();

    const QPoint onItem = view.mapFromScene(QPointF(25, 25));
    QHelpEvent help(QEvent::ToolTip, onItem, view.viewport()->mapToGlobal(onItem));
    // Calling the filter directly exposes its return value: true means the event stops here.
    EXPECT_TRUE(filter->eventFilter(view.viewport(), &help));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->currentText(), QStringLiteral("item tip"));
    EXPECT_EQ(manager->target(), view.viewport());

    const QPoint onBlank = view.mapFromScene(QPointF(125, 25));
    QHelpEvent blankHelp(QEvent::ToolTip, onBlank, view.viewport()->mapToGlobal(onBlank));
    // Still consumed, although the outcome is a hidden bubble.
    EXPECT_TRUE(filter->eventFilter(view.viewport(), &blankHelp));
    EXPECT_FALSE(bubble->isVisible());

    // The blank tip has just hidden the bubble. Unless it is shown again, the last check would
    // pass even if the move did nothing.
    manager->showTextFor(view.viewport(), QPoint(10, 10), QStringLiteral("again"));
    // Both rectangles end at y = 50, so (300, 300) hits no item.
    const QPointF empty = view.mapFromScene(QPointF(300, 300));
    QMouseEvent move(QEvent::MouseMove, empty, view.viewport()->mapToGlobal(empty), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Unlike a tool-tip event, the move is passed on to the viewport.
    EXPECT_FALSE(filter->eventFilter(view.viewport(), &move));
    EXPECT_FALSE(bubble->isVisible());
}

} // namespace
