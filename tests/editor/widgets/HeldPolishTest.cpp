// A window that starts hidden keeps its polish until it is first shown: the
// queued polish requests of its widgets go, those made later stay.
#include "editor/widgets/HeldPolish.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QVBoxLayout>

namespace {

bool polished(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_WState_Polished);
}

TEST(HeldPolish, AHiddenWindowIsPolishedWhenShownAndItsLaterWidgetsAsUsual)
{
    QMainWindow owner;
    owner.setStyleSheet(QStringLiteral("QLabel { font: bold 9pt; }"));
    owner.ensurePolished();
    auto* window = new QWidget(&owner, Qt::Tool);
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel(QStringLiteral("text"), window);
    auto* list = new QListView(window);
    layout->addWidget(label);
    layout->addWidget(list);
    holdPolishUntilShown(window);
    auto* later = new QLabel(QStringLiteral("later"), window);

    owner.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(polished(window));
    EXPECT_FALSE(polished(label));
    EXPECT_FALSE(polished(list->viewport()));
    EXPECT_TRUE(polished(later)) << "a widget made after the hold asks for its polish";

    window->show();
    for (const QWidget* widget :
         {window, static_cast<QWidget*>(label), static_cast<QWidget*>(list), list->viewport()})
        EXPECT_TRUE(polished(widget)) << widget->metaObject()->className();
    EXPECT_TRUE(label->font().bold()) << "the owner's style sheet applies once shown";
    EXPECT_EQ(window->parentWidget(), &owner);
    EXPECT_TRUE(window->isWindow());
}

TEST(HeldPolish, AShownWindowIsLeftAsItIs)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("text"), &window);
    window.show();
    holdPolishUntilShown(&window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(polished(&window));
    EXPECT_TRUE(polished(label));
    holdPolishUntilShown(nullptr);
}

} // namespace
