#include "editor/log/OutputWindow.h"

#include "editor/log/BrindlewickLogger.h"
#include "editor/widgets/DeferredIcon.h"
#include "model/editors/DarkStyleSheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QSettings>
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

OutputWindow::OutputWindow(QWidget* parent)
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
    m_textEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_toolBar);
    layout->addWidget(m_textEdit);

    connect(m_clearAction, &QAction::triggered, this, qOverload<bool>(&OutputWindow::onClearLog));
    BrindlewickLogger* log = BrindlewickLogger::instance();
    connect(log, &BrindlewickLogger::markAllLogOutdated, this, &OutputWindow::onMarkAllLogOutdated);
    connect(log, &BrindlewickLogger::newLogMessage, this, &OutputWindow::onNewMessage);
    connect(log, &BrindlewickLogger::newSystemMessage, this, &OutputWindow::onNewSystemMessage);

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
    QTextCursor cursor(m_textEdit->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat grey;
    grey.setForeground(QColor(Qt::lightGray));
    cursor.setCharFormat(grey);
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
