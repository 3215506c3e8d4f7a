#pragma once
#include <QWidget>

class QAction;
class QTextEdit;
class QToolBar;

// The tool window that shows what actions print while they run and when runs
// start and end. Output lines are text: markup in them is shown as written,
// never interpreted. The program's own notices are HTML.
class OutputWindow : public QWidget
{
    Q_OBJECT
public:
    // The window takes the log's lines itself unless followLog is false:
    // then its owner passes them on to the slots below.
    explicit OutputWindow(QWidget* parent = nullptr, bool followLog = true);

    QTextEdit* textEdit() const { return m_textEdit; }
    QAction* clearAction() const { return m_clearAction; }

signals:
    // The user closed the window.
    void hide();

public slots:
    void onMarkAllLogOutdated();
    void onNewMessage(const QString& message, bool writeTime);
    void onNewSystemMessage(const QString& message);
    void onClearLog();
    void onClearLog(bool checked);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QToolBar* m_toolBar = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QAction* m_clearAction = nullptr;
    // The document position up to which the log is greyed: the text before it
    // belongs to earlier runs.
    int m_outdatedEnd = 0;
};
