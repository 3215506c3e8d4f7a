#include "editor/log/OutputWindow.h"

#include "editor/log/BrindlewickLogger.h"
#include "editor/widgets/DeferredIcon.h"
#include "model/editors/DarkStyleSheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kGeometryKey = QStringLiteral("outputWindow/geometry");
const QString kOutputLinePattern = QStringLiteral("hh:mm:ss.zzz");

QString now()
{
    return QTime::currentTime().toString(kOutputLinePattern);
}

// Output lines come from actions and the plug-in (layer and file names, a
// script's print): they are shown as text, with their line breaks kept.
QString asText(const QString& message)
{
    QString html = message.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

} // namespace

OutputWindow::OutputWindow(QWidget* parent, bool followLog)
    : QWidget(parent)
{
    // A window of its own before its children exist: made a window later,
    // every child would be polished against the style sheet again.
    setWindowFlags(windowFlags() | Qt::Tool);
    applyDarkStyleSheet(this, darkWidgetStyleSheet());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(16, 16));
    m_clearAction = m_toolBar->addAction(deferredIcon(QStringLiteral(":/Icons/clear-100.png")), tr("Clear"));
    m_clearAction->setToolTip(tr("Delete all messages"));
    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    // Nothing here is edited, so nothing is undone: an undo record of every
    // appended line and greying would grow with each run for nothing.
    m_textEdit->setUndoRedoEnabled(false);
    m_textEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_toolBar);
    layout->addWidget(m_textEdit);
    // Text taken away before the greyed part's end (the log cleared) moves it.
    connect(m_textEdit->document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int) {
        if (removed > 0 && from < m_outdatedEnd)
            m_outdatedEnd = from;
    });

    connect(m_clearAction, &QAction::triggered, this, qOverload<bool>(&OutputWindow::onClearLog));
    if (followLog) {
        BrindlewickLogger* log = BrindlewickLogger::instance();
        connect(log, &BrindlewickLogger::markAllLogOutdated, this, &OutputWindow::onMarkAllLogOutdated);
        connect(log, &BrindlewickLogger::newLogMessage, this, &OutputWindow::onNewMessage);
        connect(log, &BrindlewickLogger::newSystemMessage, this, &OutputWindow::onNewSystemMessage);
    }

    const QSettings settings;
    if (settings.contains(kGeometryKey))
        restoreGeometry(settings.value(kGeometryKey).toByteArray());
    else
        resize(320, 240);
}

void OutputWindow::onNewMessage(const QString& message, bool writeTime)
{
    const QString body =
        writeTime ? QStringLiteral("%1:  %2").arg(now(), asText(message)) : asText(message);
    m_textEdit->append(QStringLiteral("<span style=\"color: #ffffff;\">%1</span>").arg(body));
}

void OutputWindow::onNewSystemMessage(const QString& message)
{
    m_textEdit->append(QStringLiteral("<span style=\"color: #18baa9; font-weight: bold;\">%1:  %2</span>")
                           .arg(now(), message));
}

void OutputWindow::onMarkAllLogOutdated()
{
    // What was marked before is grey already: only the text since then gets
    // the grey format, so that a mark costs what the last run wrote, not the
    // whole log.
    QTextCursor cursor(m_textEdit->document());
    cursor.movePosition(QTextCursor::End);
    const int end = cursor.position();
    if (m_outdatedEnd >= end)
        return;
    cursor.setPosition(m_outdatedEnd, QTextCursor::KeepAnchor);
    QTextCharFormat grey;
    grey.setForeground(QColor(Qt::lightGray));
    cursor.setCharFormat(grey);
    m_outdatedEnd = end;
}

void OutputWindow::onClearLog()
{
    m_textEdit->clear();
}

void OutputWindow::onClearLog(bool)
{
    onClearLog();
}

void OutputWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QSettings().setValue(kGeometryKey, saveGeometry());
    emit hide();
}
