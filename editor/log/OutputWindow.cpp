#include "editor/log/OutputWindow.h"

#include "editor/log/BrindlewickLogger.h"
#include "editor/widgets/DeferredIcon.h"
#include "model/editors/DarkStyleSheet.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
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

QString stamp(const QTime& time)
{
    return time.toString(kOutputLinePattern);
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
    // Below the lines, where it stays in sight however narrow the window;
    // hidden while no line went.
    m_linesGoneLabel = new QLabel(this);
    m_linesGoneLabel->setWordWrap(true);
    m_linesGoneLabel->setContentsMargins(4, 0, 4, 0);
    m_linesGoneLabel->hide();
    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    // Nothing here is edited, so nothing is undone: an undo record of every
    // appended line and greying would grow with each run for nothing.
    m_textEdit->setUndoRedoEnabled(false);
    m_textEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_toolBar);
    layout->addWidget(m_textEdit);
    layout->addWidget(m_linesGoneLabel);
    // Text taken away before the greyed part's end (the log cleared) moves it.
    // Text taken away from the front (the oldest lines past the bound) moves
    // it back by as much.
    connect(m_textEdit->document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int) {
        if (removed > 0 && from < m_outdatedEnd)
            m_outdatedEnd = from + std::max(0, m_outdatedEnd - from - removed);
    });

    connect(m_clearAction, &QAction::triggered, this, qOverload<bool>(&OutputWindow::onClearLog));
    if (followLog) {
        m_feed = std::make_shared<OutputFeed>(kMaxLines);
        feedOutputWindow(this, m_feed, [this](bool) { return this; });
    }

    const QSettings settings;
    if (settings.contains(kGeometryKey))
        restoreGeometry(settings.value(kGeometryKey).toByteArray());
    else
        resize(320, 240);
}

void OutputWindow::onNewMessage(const QString& message, bool writeTime)
{
    appendLine(message, writeTime, QTime::currentTime());
    keepBound(0);
}

void OutputWindow::onNewSystemMessage(const QString& message)
{
    appendNotice(message, QTime::currentTime());
    keepBound(0);
}

void OutputWindow::appendLine(const QString& message, bool writeTime, const QTime& time)
{
    const QString body = writeTime ? QStringLiteral("%1:  %2").arg(stamp(time), asText(message)) : asText(message);
    m_textEdit->append(QStringLiteral("<span style=\"color: #ffffff;\">%1</span>").arg(body));
}

void OutputWindow::appendNotice(const QString& message, const QTime& time)
{
    m_textEdit->append(QStringLiteral("<span style=\"color: #18baa9; font-weight: bold;\">%1:  %2</span>")
                           .arg(stamp(time), message));
}

void OutputWindow::show(const OutputFeed::Taken& taken)
{
    // Past the bound, only the batch's newest lines could stay: the older
    // ones are counted as gone without being laid out.
    std::size_t first = 0;
    qint64 neverShown = taken.dropped;
    if (taken.entries.size() > static_cast<std::size_t>(kMaxLines)) {
        first = taken.entries.size() - static_cast<std::size_t>(kMaxLines);
        neverShown += static_cast<qint64>(first);
    }
    QTextCursor edit(m_textEdit->document());
    edit.beginEditBlock();
    if (taken.markDropped)
        onMarkAllLogOutdated();
    for (std::size_t i = first; i < taken.entries.size(); ++i) {
        const OutputFeed::Entry& entry = taken.entries[i];
        switch (entry.kind) {
        case OutputFeed::Entry::Line:
            appendLine(entry.text, entry.writeTime, entry.time);
            break;
        case OutputFeed::Entry::Notice:
            appendNotice(entry.text, entry.time);
            break;
        case OutputFeed::Entry::Outdated:
            onMarkAllLogOutdated();
            break;
        }
    }
    keepBound(neverShown);
    edit.endEditBlock();
}

void OutputWindow::keepBound(qint64 neverShown)
{
    QTextDocument* document = m_textEdit->document();
    const int excess = document->blockCount() - kMaxLines;
    if (excess > 0) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
    }
    const qint64 gone = std::max(0, excess) + neverShown;
    if (gone == 0)
        return;
    m_linesGone += gone;
    m_linesGoneLabel->setText(tr("%1 earlier lines went: the window keeps the last %2.")
                                  .arg(QLocale().toString(m_linesGone), QLocale().toString(kMaxLines)));
    m_linesGoneLabel->show();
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

bool OutputWindow::linesGoneShown() const
{
    return !m_linesGoneLabel->isHidden();
}

void OutputWindow::onClearLog()
{
    m_textEdit->clear();
    m_linesGone = 0;
    m_linesGoneLabel->clear();
    m_linesGoneLabel->hide();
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
