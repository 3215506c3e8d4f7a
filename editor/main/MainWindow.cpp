#include "editor/main/MainWindow.h"

#include "editor/log/OutputWindow.h"
#include "model/editors/DarkStyleSheet.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kShowOutputWindowKey = QStringLiteral("main/ShowOutputWindow");

} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    setWindowIcon(QIcon(QStringLiteral(":/Icons/Brindlewick.ico")));
    resize(800, 600);
    setWindowTitle(tr("Brindlewick"));
    setStyleSheet(darkWidgetStyleSheet() + sharedDarkStyleSheet());

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(2, 0, 2, 0);
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_categoriesPane = new QWidget(m_splitter);
    auto* categoriesLayout = new QVBoxLayout(m_categoriesPane);
    categoriesLayout->setSpacing(0);
    categoriesLayout->setContentsMargins(0, 0, 0, 0);
    m_actionsPane = new QWidget(m_splitter);
    auto* actionsLayout = new QVBoxLayout(m_actionsPane);
    actionsLayout->setSpacing(0);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter->addWidget(m_categoriesPane);
    m_splitter->addWidget(m_actionsPane);
    m_splitter->setStretchFactor(0, 25);
    m_splitter->setStretchFactor(1, 100);
    layout->addWidget(m_splitter);
    setCentralWidget(central);
    createMenus();
    setStatusBar(new QStatusBar(this));

    m_outputWindow = new OutputWindow(this);
    m_outputWindow->setWindowTitle(tr("Output Window"));
    const bool showOutput = QSettings().value(kShowOutputWindowKey, false).toBool();
    m_actShowOutputWindow->setChecked(showOutput);
    if (showOutput)
        m_outputWindow->show();
    connect(m_outputWindow, &OutputWindow::hide, m_actShowOutputWindow,
            [this] { m_actShowOutputWindow->setChecked(false); });
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    m_menuApplication = menuBar()->addMenu(tr("&Brindlewick"));
    m_menuCategory = menuBar()->addMenu(tr("&Category"));
    m_menuAction = menuBar()->addMenu(tr("&Action"));
    m_menuWindows = menuBar()->addMenu(tr("&Windows"));
    m_menuAbout = menuBar()->addMenu(tr("A&bout"));

    m_actShowOutputWindow = m_menuWindows->addAction(tr("&Output Window"));
    m_actShowOutputWindow->setCheckable(true);
    connect(m_actShowOutputWindow, &QAction::triggered, this, &MainWindow::onShowOutputWindow);
    m_actExit = m_menuApplication->addAction(tr("E&xit"));
    connect(m_actExit, &QAction::triggered, this, &MainWindow::onExit);
}

QMenu* MainWindow::menuNamed(const QString& title) const
{
    for (QAction* action : menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

void MainWindow::onPluginClosed()
{
    close();
}

void MainWindow::onShowOutputWindow(bool checked)
{
    m_outputWindow->setVisible(checked);
}

void MainWindow::onExit()
{
    QApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QSettings().setValue(kShowOutputWindowKey, m_outputWindow->isVisible());
}
