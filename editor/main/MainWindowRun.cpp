// The main window's side of running an action in Photoshop: the run contexts,
// the start request with its wait, the progress form, the run notices and the
// cancel request.
#include "editor/main/MainWindow.h"

#include "editor/log/BrindlewickLogger.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/NodeNoticeRelay.h"
#include "editor/main/ProgressForm.h"
#include "editor/main/RunScriptSceneContext.h"
#include "editor/main/WindowWork.h"
#include "files/actions/ActionFiles.h"
#include "files/library/LibraryCollection.h"
#include "files/stream/FileReading.h"
#include "link/core/ActionStartRequester.h"
#include "link/core/LinkDiagnostics.h"
#include "link/core/PhotoshopPluginCommandsProcessor.h"
#include "link/core/PluginLinkState.h"
#include "link/core/UserInputBlocker.h"
#include "link/curve/ConnectionWarden.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"
#include "model/editors/ModalDialogRunner.h"
#include "editor/widgets/MessageBoxText.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QtEndian>

#include <optional>

namespace {

constexpr int kWaitDialogDelayMs = 1000;
constexpr int kCancelReplyTimeoutMs = 1500;
constexpr std::int32_t kCancelCode = 1;
constexpr int kRunWatchIntervalMs = 250;
// The link's time-out: a run whose started notice did not come within it
// after the start was answered is not heard from.
constexpr int kRunHeardTimeoutMs = 5000;
// A crowded command port within this time is told when a start times out.
constexpr int kCrowdedRecentlyMs = 10000;
// The plug-in's answer to a start while an earlier run still goes.
const QByteArray kRunStillGoing = QByteArrayLiteral("running");

// An action as the log names it: "Title" (file), or its file alone where it
// has no title (one that could not be read has none).
QString actionInLog(const QString& title, const QString& fileName)
{
    return title.isEmpty() ? fileName : QStringLiteral("\"%1\" (%2)").arg(title, fileName);
}

} // namespace

ProgressForm* MainWindow::progressForm() const
{
    return m_progressForm.data();
}

void MainWindow::showMessage(int icon, const QString& title, const QString& text)
{
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text, QMessageBox::Ok, this);
    showTextsAsHtml(box);
    ModalDialogRunner::exec(box);
}

void MainWindow::onRunActionClicked(const ActionTreeItem* item)
{
    if (!item || item->isCategory())
        return;
    m_startedByShortcut = false;
    playAction(item->fileName(), QString(), true);
}

void MainWindow::onActionPlay()
{
    const QModelIndex index = m_actionsView->currentIndex();
    if (index.isValid())
        emit m_model->runActionClicked(m_model->itemFor(index));
}

void MainWindow::onPlayActionByShortcut(const QString& fileName)
{
    if (m_scriptRunning)
        return;
    m_startedByShortcut = true;
    playAction(fileName, QString(), true);
}

WindowWork* MainWindow::windowWork()
{
    if (!m_windowWork)
        m_windowWork = new WindowWork(this);
    return m_windowWork;
}

bool MainWindow::loadRunContext(RunScriptSceneContext& context, const QString& path)
{
    // The file is read on the program's file worker, the window painting on
    // meanwhile, with the user's input held back as while the plug-in is
    // asked; only the bytes read are loaded here.
    QByteArray bytes;
    FileReading reading;
    windowWork()->run(tr("Reading the action..."), 1,
                      [&](WindowWork::Progress&) { reading = readActionFileBytes(path, bytes); });
    return context.loadFromReading(path, reading, bytes);
}

void MainWindow::playAction(const QString& path, const QString& parametersText, bool askParameters)
{
    // One play at a time: a shortcut pressed while a play starts waits for
    // no second start.
    if (path.isEmpty() || m_playing)
        return;
    // A plug-in that says it stops while the play is prepared or started
    // (onPluginClosed) is told here, on every way out: the run is named as
    // it stood, and the window closes as at every other stop.
    m_playing = true;
    m_pluginClosedDuringStart = false;
    const bool linkedAtStart = PluginLinkState.load() == kPluginLinkConnected;
    // The play came to its end as the user was told it (a refusal, a box of
    // the start's answer, a run started and awaited): a stop after that
    // names nothing more of it here.
    bool told = false;
    const auto tellNotPlayed = [this] {
        endRunWithoutNotice(tr("Photoshop closed while the action [%1] was starting: it was not played.")
                                .arg(currentActionName()),
                            false);
    };
    const auto endPlay = qScopeGuard([this, &told, &path, &tellNotPlayed] {
        m_playing = false;
        if (!m_pluginClosedDuringStart)
            return;
        m_pluginClosedDuringStart = false;
        if (!told) {
            if (m_currentActionPath != path) {
                m_currentActionPath = path;
                m_currentActionCaption.clear();
            }
            tellNotPlayed();
        }
        // A run it started and that is still awaited is named there, as at
        // every stop.
        onPluginClosed();
    });
    std::shared_ptr<RunScriptSceneContext> context = m_runContexts.value(path);
    if (context) {
        if (QFileInfo(path).lastModified() != context->lastModified() && !loadRunContext(*context, path) &&
            !m_pluginClosedDuringStart)
            setActionReadProblem(path, {context->loadError(), context->loadErrorPasses()});
    } else {
        auto loaded = std::make_shared<RunScriptSceneContext>();
        if (loadRunContext(*loaded, path)) {
            m_runContexts.insert(path, loaded);
            context = loaded;
        } else if (m_pluginClosedDuringStart) {
            return;
        } else {
            told = true;
            // Playing nothing without a word would leave the user guessing;
            // the card shows it from now on.
            qWarning() << "Action [" << path << "] cannot be played: the file could not be loaded:"
                       << loaded->loadError();
            setActionReadProblem(path, {loaded->loadError(), loaded->loadErrorPasses()});
            showMessage(QMessageBox::Warning, tr("Brindlewick"),
                        tr("The action file %1 could not be loaded, so the action cannot be played.<br>%2")
                            .arg(QFileInfo(path).fileName().toHtmlEscaped(), loaded->loadError().toHtmlEscaped()));
            return;
        }
    }
    if (context->isLoaded())
        setActionReadProblem(path, QString());
    // Named so from here on, also by a stop before the run starts.
    m_currentActionPath = path;
    m_currentActionCaption = context->caption();
    if (m_pluginClosedDuringStart)
        return;

    // Nodes the editor could not make the plug-in cannot make either: the
    // run is refused here, in the words the plug-in would use.
    if (!context->unknownNodes().isEmpty()) {
        QStringList named;
        for (const QString& type : context->unknownNodes())
            named << QLatin1Char('"') + type + QLatin1Char('"');
        const QString reason = tr("The action \"%1\" is not run: it holds nodes the plug-in cannot make: %2.")
                                   .arg(path, named.join(QStringLiteral(", ")));
        qWarning().noquote() << reason;
        emit BrindlewickLogger::instance()->newSystemMessage(reason.toHtmlEscaped() + QStringLiteral("<br>"));
        told = true;
        showMessage(QMessageBox::Warning, tr("Brindlewick"), reason.toHtmlEscaped());
        return;
    }

    // Without the command server the plug-in could run the action but never
    // report back: the progress form would wait for nothing.
    if (!m_commandServerProblem.isEmpty()) {
        const int port = kCommandServerPort + m_session.portOffset();
        qWarning() << "Action [" << context->caption() << " (" << path
                   << ")] cannot be played: the command server does not listen on port" << port;
        told = true;
        showMessage(QMessageBox::Warning, tr("Brindlewick"),
                    tr("The action cannot be played: the editor is not listening on its command port %1, so "
                       "Photoshop could not report back while the action runs.<br>%2")
                        .arg(port)
                        .arg(m_commandServerProblem.toHtmlEscaped()));
        return;
    }

    const auto linkClosed = [this, &context, &path, linkedAtStart, &told, &tellNotPlayed] {
        told = true;
        // The link falls to closed only when the plug-in says it stops: one
        // that said so since the play began, and whose notice is on its way,
        // has the run named here, and the notice closes the window as at
        // every other stop.
        if (linkedAtStart && PluginLinkState.load() == kPluginLinkClosed) {
            tellNotPlayed();
            return;
        }
        qWarning() << "Action [" << context->caption() << " (" << path
                   << ")] cannot be played because Photoshop is closed (or hung).";
        showMessage(QMessageBox::Information, tr("Brindlewick"),
                    tr("The action cannot be played because Photoshop is closed (or hung).<br>Please "
                       "start/restart Photoshop to be able to play actions."));
    };
    if (PluginLinkState.load() != kPluginLinkConnected) {
        linkClosed();
        return;
    }
    const bool prepared = context->prepareRun(this, parametersText, askParameters);
    if (m_pluginClosedDuringStart)
        return;
    if (!prepared) {
        told = true;
        if (!context->isLoaded())
            showMessage(QMessageBox::Warning, tr("Brindlewick"),
                        tr("The action file %1 could not be loaded, so the action cannot be played.")
                            .arg(QFileInfo(path).fileName().toHtmlEscaped()));
        return;
    }
    m_currentActionCaption = context->caption();
    if (PluginLinkState.load() != kPluginLinkConnected) {
        linkClosed();
        return;
    }

    qInfo() << "Action [" << m_currentActionCaption << " (" << path << ")] started.";
    QString libraryProblems;
    if (m_libraries && m_libraries->needsSave() && !m_libraries->saveLibraries(&libraryProblems))
        qWarning().noquote() << "The modified libraries could not all be saved before the action started:"
                             << libraryProblems;

    const QByteArray message =
        ActionStartRequester::makeStartRequest(path, context->parametersText(), m_groupPhotoshopActions);

    // The wait: input blocked, a wait cursor, and after a moment a dialog.
    UserInputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Deleted once it ended, which may be while the wait below still runs.
    const QPointer<ActionStartRequester> requester = new ActionStartRequester(message, this, m_session);
    connect(requester, &ActionStartRequester::finished, requester, &QObject::deleteLater);

    const std::unique_ptr<QDialog> waitBox(
        makeWaitBox(this, tr("Brindlewick"), tr("Starting action, waiting for Photoshop...")));
    QDialog& wait = *waitBox;

    QEventLoop loop;
    bool done = false;
    bool ok = false;
    QByteArray reply;
    bool outOfDescriptors = false;
    bool dropped = false;
    connect(
        requester, &ActionStartRequester::replied, &loop,
        [&](bool replyOk, const QByteArray& replyBytes) {
            ok = replyOk;
            reply = replyBytes;
            // Read before the requester's end, queued after this, deletes it.
            outOfDescriptors = requester && requester->ranOutOfDescriptors();
            dropped = requester && requester->droppedAfterHandshake();
            done = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    QTimer waitTimer;
    waitTimer.setSingleShot(true);
    connect(&waitTimer, &QTimer::timeout, &wait, [&] {
        if (!done) {
            ++m_waitDialogShown;
            wait.show();
        }
    });
    m_waitingForStart = true;
    m_startedDuringWait = false;
    m_runHeard = false;
    m_pendingFinish.reset();
    m_runNodesFailed = false;
    m_runEndReason.clear();
    waitTimer.start(m_session.timeout(kWaitDialogDelayMs));
    requester->start();
    m_startWait = &loop;
    loop.exec();
    m_startWait = nullptr;
    // Ended before the play goes on: a request given up on (its plug-in
    // said it stops) ends at once rather than at its time-out, and no
    // request outlives the window that is about to close.
    if (requester) {
        if (m_pluginClosedDuringStart)
            requester->requestInterruption();
        requester->wait();
    }
    m_waitingForStart = false;
    waitTimer.stop();
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&blocker);
    if (wait.isVisible())
        wait.hide();

    const bool started = ok && ActionStartRequester::isStarted(reply);
    if (m_pluginClosedDuringStart) {
        // Photoshop said it stops while the start waited: a run it started
        // is awaited, and told on the way out as one cut short.
        m_finishAwaited = started;
        told = started;
        return;
    }
    told = true;
    if (started) {
        m_scriptRunning = true;
        m_finishAwaited = true;
        m_scriptCanceled = false;
        {
            QMutexLocker lock(&m_progressFormMutex);
            m_progressForm = new ProgressForm(this);
            connect(m_progressForm, &ProgressForm::userClosedForm, this, &MainWindow::onStopScriptExecution);
            m_progressForm->setWindowModality(Qt::WindowModal);
            m_progressForm->show();
        }
        m_runHeardBy = QDeadlineTimer(m_session.timeout(kRunHeardTimeoutMs));
        m_runWatch.start(kRunWatchIntervalMs);
        // A run so short that its finished notice came during the wait ends
        // now that the form exists.
        if (m_pendingFinish) {
            const PendingFinish finish = *m_pendingFinish;
            m_pendingFinish.reset();
            onScriptFinished(finish.id, finish.fileName, finish.title);
        }
    } else if (ok && reply == kRunStillGoing) {
        // A run an earlier editor started (one that was closed or crashed)
        // still goes: the user may end it from here.
        qWarning() << "Action [" << m_currentActionCaption << " (" << path
                   << ")] was not started: another action is still running in Photoshop.";
        QMessageBox box(QMessageBox::Question, tr("Brindlewick"),
                        tr("Another action is still running in Photoshop (perhaps started by an editor that has "
                           "been closed), so this one cannot start.<br>Stop the running action?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        showTextsAsHtml(box);
        box.setDefaultButton(QMessageBox::No);
        if (ModalDialogRunner::exec(box) == QMessageBox::Yes) {
            sendCancelRequest();
            qInfo() << "The action still running in Photoshop was asked to stop.";
            showMessage(QMessageBox::Information, tr("Brindlewick"),
                        tr("The running action was asked to stop. Play this action again when it has stopped."));
        }
    } else if (ok) {
        qWarning() << "Action [" << m_currentActionCaption << " (" << path << ")] was not started: Photoshop answered"
                   << QString::fromUtf8(reply);
        showMessage(QMessageBox::Information, tr("Brindlewick"),
                    tr("Photoshop did not start the action (it answered \"%1\").")
                        .arg(QString::fromUtf8(reply).toHtmlEscaped()));
    } else if (outOfDescriptors) {
        qWarning() << "Action [" << m_currentActionCaption << " (" << path
                   << ")] was not started: the editor has no file descriptors left for the connection.";
        showMessage(QMessageBox::Warning, tr("Brindlewick"),
                    tr("The action was not started: the editor cannot open a connection to Photoshop just now, "
                       "too many files and connections are open in it at once.<br>Try again in a moment."));
    } else {
        // A crowd of connections is one reason the user could not guess: the
        // port named is the one where it was seen, Photoshop's start port
        // when it dropped the editor's connection, the editor's own command
        // port when the editor's log names it crowded.
        QString crowding;
        const int startPort = kStartRequestPort + m_session.portOffset();
        const int commandPort = kCommandServerPort + m_session.portOffset();
        const ConnectionWarden* warden = m_session.connectionWarden();
        if (dropped)
            crowding = tr("Photoshop's start port %1 let the editor's connection in and dropped it: another "
                          "program on this computer may be crowding that port with connections; try again when it "
                          "has stopped.")
                           .arg(startPort);
        else if (warden && warden->crowdedWithin(commandPort, std::chrono::milliseconds(kCrowdedRecentlyMs)))
            crowding = tr("Another program on this computer is crowding the editor's command port %1 with "
                          "connections, which may have held the start back; try again when it has stopped.")
                           .arg(commandPort);
        qWarning().noquote() << "Action [" << m_currentActionCaption << " (" << path
                             << ")] start timed out: Photoshop not responding." << crowding;
        QString text =
            tr("Photoshop is not responding.<br>Please start/restart Photoshop to be able to play actions.");
        if (!crowding.isEmpty())
            text += QStringLiteral("<br>") + crowding.toHtmlEscaped();
        showMessage(QMessageBox::Warning, tr("Brindlewick"), text);
    }
}

void MainWindow::onScriptStarted(quint32 scriptID, const QString&, const QString&)
{
    m_currentScriptId = scriptID;
    m_runHeard = true;
    if (m_waitingForStart)
        m_startedDuringWait = true;
}

void MainWindow::sayScriptStarted(quint32, const QString& scriptFileName, const QString& scriptTitle)
{
    BrindlewickLogger* log = BrindlewickLogger::instance();
    emit log->markAllLogOutdated();
    if (scriptTitle.isEmpty())
        emit log->newSystemMessage(tr("Starting action [%1]...").arg(scriptFileName.toHtmlEscaped()));
    else
        emit log->newSystemMessage(
            tr("Starting action [%1] (%2)...").arg(scriptTitle.toHtmlEscaped(), scriptFileName.toHtmlEscaped()));
}

void MainWindow::onNewNodeExecStarted(quint32 scriptID, const QString& nodeCaption)
{
    if (scriptID != m_currentScriptId)
        return;
    QMutexLocker lock(&m_progressFormMutex);
    if (m_progressForm)
        m_progressForm->labelInfo->setText(tr("Executing node: %1").arg(nodeCaption));
}

void MainWindow::onScriptFinished(quint32 scriptID, const QString& scriptFileName, const QString& scriptTitle)
{
    if (scriptID != m_currentScriptId)
        return;
    if (m_waitingForStart) {
        if (m_startedDuringWait)
            m_pendingFinish = PendingFinish{scriptID, scriptFileName, scriptTitle};
        return;
    }
    // A notice for a run already ended here (its plug-in fell silent, then
    // spoke again) is not told twice.
    if (!m_finishAwaited)
        return;
    m_finishAwaited = false;
    const QString name = (scriptTitle.isEmpty() ? scriptFileName : scriptTitle).toHtmlEscaped();
    BrindlewickLogger* log = BrindlewickLogger::instance();
    // A run the plug-in ended early did not finish, whatever else it did; a
    // cancel is the user's own end.
    const bool endedEarly = !m_scriptCanceled && !m_runEndReason.isEmpty();
    const QString inLog = actionInLog(scriptTitle, scriptFileName);
    if (m_scriptCanceled) {
        qInfo().noquote().nospace() << "Action [" << inLog << "] canceled.";
        emit log->newSystemMessage(tr("Action [%1] canceled.<br>").arg(name));
    } else if (endedEarly) {
        qWarning().noquote().nospace() << "Action [" << inLog << "] did not finish: " << m_runEndReason;
        emit log->newSystemMessage(tr("Action [%1] did not finish.<br>").arg(name));
    } else if (m_runNodesFailed) {
        qWarning().noquote().nospace() << "Action [" << inLog << "] finished, but some of its nodes failed.";
        emit log->newSystemMessage(tr("Action [%1] finished, but some of its nodes failed.<br>").arg(name));
    } else {
        qInfo().noquote().nospace() << "Action [" << inLog << "] finished.";
        emit log->newSystemMessage(tr("Action [%1] finished.<br>").arg(name));
    }
    m_runWatch.stop();
    // Every node notice of the run came before its finished notice; one
    // still held back would only reach the next run's form.
    if (m_nodeNotices)
        m_nodeNotices->discard();
    closeProgressForm();
    if (!m_startedByShortcut) {
        QString text;
        QMessageBox::Icon icon = QMessageBox::Information;
        if (m_scriptCanceled) {
            text = tr("Action execution canceled.");
        } else if (endedEarly) {
            icon = QMessageBox::Warning;
            text = tr("Action execution did not finish: %1").arg(m_runEndReason.toHtmlEscaped());
            if (m_runNodesFailed)
                text += tr("<br>Some nodes failed before that: the Output Window names them.");
        } else if (m_runNodesFailed) {
            icon = QMessageBox::Warning;
            text = tr("Action execution finished, but some nodes failed: the Output Window names them.");
        } else {
            text = tr("Action execution finished!");
        }
        QMessageBox box(icon, QString(), text, QMessageBox::Ok, this);
        showTextsAsHtml(box);
        ModalDialogRunner::exec(box);
    }
    m_scriptRunning = false;
}

void MainWindow::onRunReportLine(const QString& line, int kind)
{
    // Lines of an earlier run still on their way would be told with this one:
    // only lines while a run is awaited or goes count.
    if (!m_scriptRunning && !m_waitingForStart)
        return;
    // Every failed node is named in the log, also those past the ones the
    // output window names.
    if (kind == PhotoshopPluginCommandsProcessor::FailedNodeLine ||
        kind == PhotoshopPluginCommandsProcessor::FailedNodeLogLine) {
        m_runNodesFailed = true;
        qWarning().noquote().nospace()
            << "Action [" << actionInLog(m_currentActionCaption, m_currentActionPath) << "]: " << line;
    } else if (kind == PhotoshopPluginCommandsProcessor::RunEndedLine && m_runEndReason.isEmpty())
        m_runEndReason = line;
}

void MainWindow::closeProgressForm()
{
    QMutexLocker lock(&m_progressFormMutex);
    if (m_progressForm) {
        m_progressForm->userClose = false;
        m_progressForm->close();
        m_progressForm = nullptr;
    }
}

void MainWindow::onStopScriptExecution()
{
    m_scriptCanceled = true;
    if (PluginLinkState.load() == kPluginLinkConnected)
        sendCancelRequest();
    QMutexLocker lock(&m_progressFormMutex);
    m_progressForm = nullptr;
}

void MainWindow::sendCancelRequest()
{
    try {
        zmq::socket_t socket = m_session.makeClientSocket(zmq::socket_type::req);
        socket.set(zmq::sockopt::linger, 0);
        socket.set(zmq::sockopt::rcvtimeo, m_session.timeout(kCancelReplyTimeoutMs));
        linkwaits::connect(socket, m_session.endpoint(kCancelPort));
        const std::int32_t code = qToLittleEndian(kCancelCode);
        (void)linkwaits::send(socket, zmq::buffer(&code, sizeof code), zmq::send_flags::dontwait);
        zmq::message_t reply;
        (void)linkwaits::receive(socket, reply);
    } catch (const zmq::error_t& error) {
        // The run is treated as canceled here whatever the socket did.
        LinkDiagnostics::zmqError(error);
    } catch (const std::exception& error) {
        LinkDiagnostics::line(error.what());
    }
}

void MainWindow::checkRunningLink()
{
    if (!m_finishAwaited) {
        m_runWatch.stop();
        return;
    }
    // A plug-in that announced its close (the state falls to closed only so)
    // is left to onPluginClosed, which closes the window as well.
    if (PluginLinkState.load() == kPluginLinkNotResponding) {
        endRunWithoutNotice(tr("Photoshop stopped answering while the action [%1] was running: the action may not "
                               "have finished.")
                                .arg(currentActionName()));
        return;
    }
    if (!m_runHeard && m_runHeardBy.hasExpired()) {
        // Photoshop took the start but its run never reached the editor's
        // command port: nothing of the run would come, however long the
        // form waited.
        const int port = kCommandServerPort + m_session.portOffset();
        QString reason = tr("Photoshop started the action [%1], but nothing of its run reached the editor within "
                            "%2 s: Photoshop could not report to the editor's command port %3. The action may still "
                            "run in Photoshop.")
                             .arg(currentActionName())
                             .arg(m_session.timeout(kRunHeardTimeoutMs) / 1000.0, 0, 'g', 2)
                             .arg(port);
        const ConnectionWarden* warden = m_session.connectionWarden();
        if (warden && warden->crowdedWithin(port, std::chrono::milliseconds(kCrowdedRecentlyMs)))
            reason += tr(" Another program on this computer is crowding that port with connections; try again "
                         "when it has stopped.");
        endRunWithoutNotice(reason);
    }
}

QString MainWindow::currentActionName() const
{
    return m_currentActionCaption.isEmpty() ? QFileInfo(m_currentActionPath).fileName() : m_currentActionCaption;
}

void MainWindow::endRunWithoutNotice(const QString& reason, bool showBox)
{
    m_runWatch.stop();
    m_scriptRunning = false;
    m_finishAwaited = false;
    // The reason as the user reads it goes to the log as well: the log is
    // where a run that did not finish is looked for later.
    qWarning().noquote() << "Action [" + actionInLog(m_currentActionCaption, m_currentActionPath) +
                                "] ended without its finished notice:"
                         << reason;
    emit BrindlewickLogger::instance()->newSystemMessage(reason.toHtmlEscaped() + QStringLiteral("<br>"));
    closeProgressForm();
    if (showBox)
        showMessage(QMessageBox::Warning, tr("Brindlewick"), reason.toHtmlEscaped());
}

void MainWindow::onLibraryNodeModified()
{
    m_runContexts.clear();
}
