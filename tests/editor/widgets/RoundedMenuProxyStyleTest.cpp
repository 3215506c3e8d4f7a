// Rounded menus: a polished menu leaves room for its shadow, keeps its own
// sheet before the menu sheet, gets the menu sheet back after its owner
// replaces the sheet, and has no panel width.
#include "editor/widgets/RoundedMenuProxyStyle.h"
#include "editor/widgets/HeldPolish.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>

namespace {

class RoundedMenus : public testing::Test
{
protected:
    void SetUp() override
    {
        m_style = RoundedMenuProxyStyle::createApplicationStyle();
        QApplication::setStyle(m_style);
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    RoundedMenuProxyStyle* m_style = nullptr;
};

TEST_F(RoundedMenus, FallsBackToFusionWhereWindowsVistaIsAbsent)
{
    ASSERT_NE(m_style->baseStyle(), nullptr);
    if (!QStyleFactory::keys().contains(QStringLiteral("windowsvista"), Qt::CaseInsensitive)) {
        EXPECT_EQ(m_style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    }
}

TEST_F(RoundedMenus, PolishedMenuHasShadowMarginsAndTheMenuSheetLast)
{
    QMenu menu;
    menu.setStyleSheet(QStringLiteral("QMenu { color: red; }"));
    menu.addAction(QStringLiteral("One"));
    menu.ensurePolished();
    m_style->polish(&menu);
    EXPECT_EQ(menu.contentsMargins(), QMargins(0, 0, 10, 10));
    EXPECT_GE(menu.minimumWidth(), 110);
    EXPECT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(menu.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(menu.styleSheet().startsWith(QStringLiteral("QMenu { color: red; }")));
    EXPECT_TRUE(menu.styleSheet().endsWith(RoundedMenuProxyStyle::menuStyleSheet()));
    EXPECT_EQ(m_style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &menu), 0);
}

TEST_F(RoundedMenus, AMenuHeldUntilShownGetsItsLookWhenItFirstOpens)
{
    QMainWindow window;
    window.setStyleSheet(QStringLiteral("QMenuBar { color: white; }"));
    window.menuBar()->ensurePolished();
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    menu->addAction(QStringLiteral("One"));
    holdPolishUntilShown(menu);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(menu->styleSheet().isEmpty());

    menu->popup(window.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(menu->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(menu->contentsMargins(), QMargins(0, 0, 10, 10));
    EXPECT_EQ(menu->styleSheet(), RoundedMenuProxyStyle::menuStyleSheet());
    EXPECT_GE(menu->width(), 110);
    menu->hide();
}

TEST_F(RoundedMenus, ReplacedSheetGetsTheMenuSheetAppendedOnce)
{
    QMenu menu;
    menu.ensurePolished();
    menu.setStyleSheet(QStringLiteral("QMenu::item { padding: 1px; }"));
    const QString sheet = menu.styleSheet();
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("QMenu::item { padding: 1px; }")));
    EXPECT_TRUE(sheet.endsWith(RoundedMenuProxyStyle::menuStyleSheet()));
    EXPECT_EQ(sheet.count(RoundedMenuProxyStyle::menuStyleSheet()), 1);
}

TEST_F(RoundedMenus, OtherWidgetsKeepTheBaseMetrics)
{
    QWidget plain;
    EXPECT_EQ(m_style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &plain),
              m_style->baseStyle()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &plain));
}

} // namespace
