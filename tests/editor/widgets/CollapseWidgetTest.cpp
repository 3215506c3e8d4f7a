// Collapsible sections: shared collapsed height, growth by the layout's size
// hint on expansion, signal order, drag format acceptance; the drop
// placeholder's image square.
#include "editor/widgets/CollapseWidget.h"
#include "editor/widgets/HeaderWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Press and release fall on the same point, so the pair can't count as a drag. sendEvent delivers
// them before it returns, and callers can check the result right away.
void click(QWidget* widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

QVBoxLayout* tallLayout()
{
    auto* layout = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("body"));
    // The fixed height gives the layout a size hint of at least 80, so growth on expansion can't
    // be mistaken for no growth.
    label->setFixedHeight(80);
    layout->addWidget(label);
    return layout;
}

TEST(CollapseWidget, CollapsedHeightIsSharedAndContentLayoutChangesNothingWhileCollapsed)
{
    CollapseWidget first(QStringLiteral("first"));
    CollapseWidget second(QStringLiteral("a much longer caption"));
    const int collapsed = CollapseWidget::collapsedHeight();
    // A height of 0 would make the comparison below meaningless, so the test stops here in that
    // case.
    ASSERT_GT(collapsed, 0);
    second.setContentLayout(tallLayout());
    EXPECT_EQ(second.maximumHeight(), collapsed);
    // Setting a layout while collapsed does create the body, but it is held at height 0 and the
    // section stays as low as one without content.
    EXPECT_EQ(second.body()->maximumHeight(), 0);
}

TEST(CollapseWidget, ExpandingGrowsByTheLayoutHintAndCollapsingShrinksBack)
{
    CollapseWidget section(QStringLiteral("section"));
    QVBoxLayout* layout = tallLayout();
    section.setContentLayout(layout);
    const int hint = layout->sizeHint().height();
    click(section.header());
    EXPECT_TRUE(section.isExpanded());
    // Maximum and minimum are set to the same value, which fixes the height. With a collapsed
    // height of 30 and a hint of 100, for instance, both become 130, and the maximum returns to 30
    // on collapse.
    EXPECT_EQ(section.maximumHeight(), CollapseWidget::collapsedHeight() + hint);
    EXPECT_EQ(section.minimumHeight(), CollapseWidget::collapsedHeight() + hint);
    EXPECT_EQ(section.body()->maximumHeight(), hint);
    click(section.header());
    EXPECT_FALSE(section.isExpanded());
    EXPECT_EQ(section.maximumHeight(), CollapseWidget::collapsedHeight());
}

TEST(CollapseWidget, AboutToExpandComesBeforeTheBodyExistsAndNotOnCollapse)
{
    CollapseWidget section(QStringLiteral("section"));
    QList<bool> bodyExisted;
    // Records whether the body was there at the moment of the signal. The single false expected
    // below means that a listener hears of the expansion while it can still supply the content.
    QObject::connect(&section, &CollapseWidget::aboutToExpand,
                     [&] { bodyExisted.append(section.body() != nullptr); });
    int dragStarts = 0;
    QObject::connect(&section, &CollapseWidget::dragStarted, [&] { ++dragStarts; });
    click(section.header());
    ASSERT_EQ(bodyExisted, QList<bool>{false});
    EXPECT_NE(section.body(), nullptr);
    click(section.header());
    // The second click collapses the section and must not add an entry.
    EXPECT_EQ(bodyExisted.size(), 1);
    EXPECT_EQ(dragStarts, 0);
}

TEST(CollapseWidget, DragEnterNeedsTheFormatButMoveIsAlwaysAccepted)
{
    CollapseWidget section(QStringLiteral("section"));
    section.setDragMimeFormat(QStringLiteral("brindlewick/parameters"));
    int over = 0;
    QObject::connect(&section, &CollapseWidget::draggingOver, [&] { ++over; });
    QMimeData other;
    other.setData(QStringLiteral("text/plain"), "x");
    QDragEnterEvent foreign(QPoint(2, 2), Qt::MoveAction | Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Cleared up front, so that an acceptance could come only from the section's handler.
    foreign.ignore();
    QCoreApplication::sendEvent(&section, &foreign);
    EXPECT_FALSE(foreign.isAccepted());
    EXPECT_EQ(over, 0);
    QDragMoveEvent move(QPoint(2, 2), Qt::MoveAction | Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    // Straight to the section: the application only routes drag moves while a
    // drag is running.
    static_cast<QObject&>(section).event(&move);
    EXPECT_TRUE(move.isAccepted());
    // The drag offers both move and copy; the section must settle on move, even for data it
    // refused on entry.
    EXPECT_EQ(move.dropAction(), Qt::MoveAction);

    QMimeData own;
    own.setData(QStringLiteral("brindlewick/parameters"), "x");
    QDragEnterEvent mine(QPoint(2, 2), Qt::MoveAction | Qt::CopyAction, &own, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&section, &mine);
    EXPECT_TRUE(mine.isAccepted());
    // One signal in total for the foreign enter, the move and this enter.
    EXPECT_EQ(over, 1);
}

TEST(HeaderWidget, DragPastTheStartDistanceReportsThePressPosition)
{
    HeaderWidget header(nullptr, QStringLiteral("h"));
    QList<QPoint> starts;
    QObject::connect(&header, &HeaderWidget::widgetStartDragging, [&](QPoint p) { starts.append(p); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&header, &press);
    // One pixel from the press stays under the start distance, so nothing may be reported yet.
    // Moves carry no button of their own; the held left button is in the buttons argument.
    QMouseEvent near(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&header, &near);
    EXPECT_TRUE(starts.isEmpty());
    QMouseEvent far(QEvent::MouseMove, QPointF(60, 4), QPointF(60, 4), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&header, &far);
    // The point reported is where the button went down, (3, 4), not (60, 4), where the distance
    // was passed.
    EXPECT_EQ(starts, QList<QPoint>{QPoint(3, 4)});
}

} // namespace
