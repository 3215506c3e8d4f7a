// The tool-tip bubble: display time from the visible text, placement kept on
// the screen, no re-measuring of a text already shown, and the manager's
// hiding rules.
#include "editor/widgets/CustomToolTipManager.h"
#include "editor/widgets/CustomToolTipWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStandardItemModel>
#include <QTimer>
#include <QEventLoop>
#include <QTreeView>

namespace {

// Lets the slide-in animation finish.
void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(CustomToolTipWidget, DisplayTimeGrowsWithVisibleTextWithinBounds)
{
    struct Case
    {
        QString text;
        int ms;
    };
    const Case cases[] = {
        {QString(10, QLatin1Char('a')), 2800},
        {QString(100, QLatin1Char('a')), 5400},
        {QString(500, QLatin1Char('a')), 13000},
        // Markup does not count: 40 visible characters.
        {QStringLiteral("<b>") + QString(40, QLatin1Char('x')) + QStringLiteral("</b><i></i>"), 2880},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomToolTipWidget::displayTime(c.text), c.ms) << c.text.toStdString();
}

TEST(CustomToolTipWidget, StaysOnTheScreenAndGoesAboveThePointNearTheBottom)
{
    CustomToolTipWidget bubble;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    bubble.showText(area.bottomRight() - QPoint(2, 2), QStringLiteral("near the corner"));
    ASSERT_TRUE(bubble.isVisible());
    // The slide-in animation starts 4 pixels low; the end position is checked.
    waitMs(200);
    EXPECT_LE(bubble.geometry().right(), area.right());
    EXPECT_LT(bubble.geometry().bottom(), area.bottom() - 2);
    EXPECT_LE(bubble.geometry().bottom(), area.bottom());

    bubble.showText(area.topLeft() - QPoint(50, 50), QStringLiteral("off the top left"));
    waitMs(200);
    EXPECT_GE(bubble.x(), area.left());
    EXPECT_GE(bubble.y(), area.top());
}

TEST(CustomToolTipWidget, SameTextMovesAndRestartsTimerWithoutFading)
{
    CustomToolTipWidget bubble;
    bubble.showText(QPoint(100, 100), QStringLiteral("hello"));
    waitMs(200);
    const QSize size = bubble.size();
    bubble.showText(QPoint(140, 120), QStringLiteral("hello"));
    EXPECT_EQ(bubble.windowOpacity(), 1.0);
    EXPECT_EQ(bubble.pos(), QPoint(152, 138));
    EXPECT_EQ(bubble.size(), size);
    EXPECT_TRUE(bubble.hideTimer().isActive());
    EXPECT_EQ(bubble.hideTimer().interval(), 2800);
}

TEST(CustomToolTipWidget, BlankTextHidesAndClears)
{
    CustomToolTipWidget bubble;
    bubble.showText(QPoint(100, 100), QStringLiteral("shown"));
    EXPECT_EQ(bubble.currentText(), QStringLiteral("shown"));
    bubble.showText(QPoint(100, 100), QStringLiteral("   "));
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_TRUE(bubble.currentText().isEmpty());
    EXPECT_FALSE(bubble.hideTimer().isActive());
}

TEST(CustomToolTipManager, KeyPressHidesAndOnlyTheTargetsLeaveHides)
{
    CustomToolTipManager* manager = CustomToolTipManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, CustomToolTipManager::instance());
    QLabel target;
    QLabel other;
    manager->showTextFor(&target, QPoint(50, 50), QStringLiteral("tip"));
    ASSERT_TRUE(manager->toolTipWidget()->isVisible());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&other, &leave);
    EXPECT_TRUE(manager->toolTipWidget()->isVisible());
    QApplication::sendEvent(&target, &leave);
    EXPECT_FALSE(manager->toolTipWidget()->isVisible());

    manager->showTextFor(&target, QPoint(50, 50), QStringLiteral("tip"));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&other, &key);
    EXPECT_FALSE(manager->toolTipWidget()->isVisible());
}

TEST(CustomToolTipManager, DestroyedTargetHidesTheBubble)
{
    CustomToolTipManager* manager = CustomToolTipManager::instance();
    auto* target = new QLabel;
    manager->showTextFor(target, QPoint(50, 50), QStringLiteral("tip"));
    ASSERT_TRUE(manager->toolTipWidget()->isVisible());
    delete target;
    EXPECT_FALSE(manager->toolTipWidget()->isVisible());
}

TEST(CustomToolTipManager, ItemViewTextIsTheToolTipThenTheStatusTip)
{
    QStandardItemModel model;
    auto* withTip = new QStandardItem(QStringLiteral("a"));
    withTip->setToolTip(QStringLiteral("tool"));
    withTip->setStatusTip(QStringLiteral("status"));
    auto* statusOnly = new QStandardItem(QStringLiteral("b"));
    statusOnly->setStatusTip(QStringLiteral("status only"));
    model.appendRow(withTip);
    model.appendRow(statusOnly);
    QTreeView view;
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    const QPoint first = view.visualRect(model.index(0, 0)).center();
    const QPoint second = view.visualRect(model.index(1, 0)).center();
    EXPECT_EQ(CustomToolTipManager::toolTipTextAt(view.viewport(), first), QStringLiteral("tool"));
    EXPECT_EQ(CustomToolTipManager::toolTipTextAt(view.viewport(), second), QStringLiteral("status only"));
    view.viewport()->setToolTip(QStringLiteral("own"));
    EXPECT_EQ(CustomToolTipManager::toolTipTextAt(view.viewport(), first), QStringLiteral("own"));
}

} // namespace
