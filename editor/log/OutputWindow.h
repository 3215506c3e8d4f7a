#pragma once
#include <QTime>
#include <QWidget>

#include <memory>

#include "editor/log/OutputFeed.h"

class QAction;
class QLabel;
class QTextEdit;
class QToolBar;

// The tool window that shows what actions print while they run and when runs
// start and end. Output lines are text: markup in them is shown as written,
// never interpreted. The program's own notices are HTML. The window keeps
// its last kMaxLines lines: the oldest go, and a line below them says how
// many went since it was last cleared.
class OutputWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxLines = 10000;

    // The window takes the log's lines itself unless followLog is false:
    // then its owner passes them on to the slots below.
    explicit OutputWindow(QWidget* parent = nullptr, bool followLog = true);

    QTextEdit* textEdit() const { return m_textEdit; }
    QAction* clearAction() const { return m_clearAction; }
    // The lines that went to keep the bound (or never came to be shown)
    // since the window was made or cleared, and the words that say so.
    qint64 linesGone() const { return m_linesGone; }
    QLabel* linesGoneLabel() const { return m_linesGoneLabel; }
    bool linesGoneShown() const;

    // Shows a batch the feed gave, in one edit.
    void show(const OutputFeed::Taken& taken);
    using QWidget::show;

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
    void appendLine(const QString& message, bool writeTime, const QTime& time);
    void appendNotice(const QString& message, const QTime& time);
    // Takes the oldest lines past the bound away and says how many went.
    void keepBound(qint64 neverShown);

    QToolBar* m_toolBar = nullptr;
    QLabel* m_linesGoneLabel = nullptr;
    qint64 m_linesGone = 0;
    std::shared_ptr<OutputFeed> m_feed;
    QTextEdit* m_textEdit = nullptr;
    QAction* m_clearAction = nullptr;
    // The document position up to which the log is greyed: the text before it
    // belongs to earlier runs.
    int m_outdatedEnd = 0;
};
