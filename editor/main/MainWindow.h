#pragma once
#include <QMainWindow>

class OutputWindow;
class QAction;
class QMenu;
class QSplitter;
class QWidget;

// The editor's only main window: the user's actions as a categorised list
// with the category and action commands, and the windows of the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    OutputWindow* outputWindow() const { return m_outputWindow; }
    QAction* showOutputWindowAction() const { return m_actShowOutputWindow; }
    QMenu* menuNamed(const QString& title) const;
    QSplitter* splitter() const { return m_splitter; }

public slots:
    // The plug-in has stopped: the window closes and the program ends.
    void onPluginClosed();
    void onShowOutputWindow(bool checked);
    void onExit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();

    QSplitter* m_splitter = nullptr;
    QWidget* m_categoriesPane = nullptr;
    QWidget* m_actionsPane = nullptr;
    OutputWindow* m_outputWindow = nullptr;
    QMenu* m_menuApplication = nullptr;
    QMenu* m_menuCategory = nullptr;
    QMenu* m_menuAction = nullptr;
    QMenu* m_menuWindows = nullptr;
    QMenu* m_menuAbout = nullptr;
    QAction* m_actShowOutputWindow = nullptr;
    QAction* m_actExit = nullptr;
};
