// Playing an action from the main window against a fake plug-in over real
// sockets on test ports: every message of a run in order, cancel, a plug-in
// that does not answer, one that refuses, one that falls silent or closes
// mid-run, and the libraries requests the plug-in makes of the editor.
#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"
#include "editor/main/MainWindow.h"
#include "editor/main/NodeNoticeRelay.h"
#include "editor/main/ProgressForm.h"
#include "files/library/LibrariesConfig.h"
#include "link/core/ActionStartRequester.h"
#include "link/core/PhotoshopPluginCommandsProcessor.h"
#include "link/core/PluginLinkState.h"
#include "link/core/ServerStatusThread.h"
#include "link/curve/ConnectionWarden.h"
#include "link/curve/LinkPorts.h"
#include "model/editors/ModalDialogRunner.h"
#include "platform/hotkeys/HotkeyBackend.h"
#include "platform/hotkeys/TestHotkeyBackend.h"
#include "tests/link/peer/FakePluginPeer.h"
#include "tests/link/support/CaughtSignal.h"
#include "tests/link/support/LinkTestSupport.h"

#include "tests/editor/support/UnreadableFiles.h"
#include "tests/support/FifoGuard.h"
#include "tests/editor/main/WriteTestFile.h"
#include "tests/editor/support/ShownText.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <pthread.h>
#include <signal.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

using linktest::FakeEditorClient;
using linktest::FakeReplyServer;
using linktest::FakeStatusPublisher;
using linktest::PeerRequest;

namespace {

// Where silence is the point, a fifth of every link time: the 5 s start
// time-out is 1 s, the wait dialog's 1 s is 200 ms.
constexpr int kShortTimePercent = 20;
// The window's link times where the fake plug-in answers: four times the
// editor's own (a 20 s start time-out, the wait dialog after 4 s). The fake
// answers from a thread of this test within milliseconds on a quiet
// machine, but on a loaded one the test process can be held back for
// seconds, and the editor's own 5 s would turn its answer into silence.
constexpr int kPatientTimePercent = 400;

// Every wait here is for something that comes within milliseconds on a quiet
// machine; the bound only ends a test that would hang, and lies far above
// what a loaded machine needs.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

const char* const kAction = R"({"info": {"name": "Make Frame"}, "parameters": [],
    "algorithm": {"version": 2.52, "nodes": [{"id": 1, "name": "StartNode"}], "connections": []}})";

class PlayActionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        PluginLinkState.store(kPluginLinkClosed);
        QObject::connect(BrindlewickLogger::instance(), &BrindlewickLogger::newSystemMessage, &m_receiver,
                         [this](const QString& message) { notices << message; });
        QObject::connect(BrindlewickLogger::instance(), &BrindlewickLogger::newLogMessage, &m_receiver,
                         [this](const QString& message, bool) { outputLines << message; });
        actionPath = writeAction("frame.bwf", kAction);
    }

    void TearDown() override
    {
        window.reset();
        if (status) {
            status->requestStop();
            status->wait();
        }
        PluginLinkState.store(kPluginLinkClosed);
    }

    QString writeAction(const QString& name, const QByteArray& bytes) { return writeTestFile(m_dir, name, bytes); }

    // The plug-in publishes its status and the editor follows it.
    void connectPlugin()
    {
        publisher = std::make_unique<FakeStatusPublisher>(*pluginSession, 50);
        // Patient too: 8 s of silence before the link counts as not
        // responding, which a test process held back on a loaded machine
        // does not reach while its publisher goes on.
        status = std::make_unique<zmq_utils::ServerStatusThread>(*patientSession);
        status->start();
        ASSERT_TRUE(waitUntil([] { return PluginLinkState.load() == kPluginLinkConnected; }));
    }

    void answerStart(const QByteArray& reply)
    {
        start = std::make_unique<FakeReplyServer>(*pluginSession, kStartRequestPort,
                                                  [reply](const QByteArray&) { return std::optional(reply); });
    }

    void openWindow(LinkSession* session = nullptr)
    {
        // A window closed just before lets go of its command port on
        // ZeroMQ's I/O thread a moment later (seconds on a loaded machine):
        // the next one would find the port taken and say so in a box.
        window.reset();
        const int commandPort = kCommandServerPort + offset;
        std::string reason;
        ASSERT_TRUE(waitUntil([&] { return loopbackPortFree(commandPort, reason); })) << reason;
        window =
            std::make_unique<MainWindow>(m_dir.filePath("actions.config"), session ? *session : *patientSession);
        ASSERT_TRUE(window->commandServerProblem().isEmpty()) << window->commandServerProblem().toStdString();
        client = std::make_unique<FakeEditorClient>(*pluginSession);
    }

    // Sends a notification and lets the window handle it.
    void notify(const std::function<std::optional<QByteArray>()>& send)
    {
        const std::optional<QByteArray> reply = send();
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(*reply, QByteArray::fromHex("01000000"));
        // Queued to the GUI thread: one round of events delivers it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_dir;
    QObject m_receiver;
    QString actionPath;
    QStringList notices;
    QStringList outputLines;
    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editorSession = linktest::makeSession(LinkSide::Editor, keys, offset);
    std::unique_ptr<LinkSession> shortSession =
        linktest::makeSession(LinkSide::Editor, keys, offset, kShortTimePercent);
    std::unique_ptr<LinkSession> patientSession =
        linktest::makeSession(LinkSide::Editor, keys, offset, kPatientTimePercent);
    std::unique_ptr<LinkSession> pluginSession = linktest::makeSession(LinkSide::Plugin, keys, offset);
    std::unique_ptr<FakeStatusPublisher> publisher;
    std::unique_ptr<zmq_utils::ServerStatusThread> status;
    std::unique_ptr<FakeReplyServer> start;
    std::unique_ptr<FakeReplyServer> cancel = std::make_unique<FakeReplyServer>(
        *pluginSession, kCancelPort, [](const QByteArray&) { return std::optional(QByteArray::fromHex("01000000")); });
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<FakeEditorClient> client;
};

// Records every box the window shows, as written and as the user reads it,
// and closes it with OK.
struct Boxes
{
    QStringList texts;
    QStringList shown;
    ScopedModalDialogRunner runner{[this](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            texts << box->text();
            shown << shown::boxText(*box);
        }
        return int(QDialog::Accepted);
    }};
};

TEST_F(PlayActionTest, ARunFromStartRequestToFinishedNotice)
{
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    openWindow();
    window->playAction(actionPath, QString(), true);

    // The start request as the plug-in reads it, answered within the wait.
    ASSERT_EQ(start->requests().size(), 1u);
    EXPECT_EQ(start->requests()[0], ActionStartRequester::makeStartRequest(actionPath, QString(), false));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(window->scriptRunning());
    ProgressForm* form = window->progressForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(form->labelInfo->text().isEmpty());
    EXPECT_EQ(window->currentActionCaption(), "Make Frame");

    notify([&] { return client->scriptStarted(7, actionPath, "Make Frame"); });
    EXPECT_EQ(window->currentScriptId(), 7u);
    notify([&] { return client->nodeStarted(7, "Make Layer"); });
    EXPECT_EQ(form->labelInfo->text(), "Executing node: Make Layer");
    // A node of another run does not reach the form, also once the notices
    // held back for the screen's pace have gone out.
    notify([&] { return client->nodeStarted(8, "Elsewhere"); });
    QTest::qWait(5 * NodeNoticeRelay::kIntervalMs);
    EXPECT_EQ(form->labelInfo->text(), "Executing node: Make Layer");
    // A burst, as a run of quick nodes sends it, ends on its last node.
    for (int i = 1; i <= 500; ++i)
        ASSERT_TRUE(client->nodeStarted(7, QString("Node %1").arg(i)).has_value());
    EXPECT_TRUE(waitUntil([&] { return form->labelInfo->text() == "Executing node: Node 500"; }))
        << form->labelInfo->text().toStdString();
    notify([&] { return client->outputLine("Layer <b>made</b>", true); });
    EXPECT_EQ(outputLines, QStringList{"Layer <b>made</b>"});
    // A finished notice of another run changes nothing.
    notify([&] { return client->scriptFinished(8, actionPath, "Other"); });
    EXPECT_TRUE(window->scriptRunning());
    EXPECT_TRUE(boxes.texts.isEmpty());

    QPointer<ProgressForm> watched = form;
    notify([&] { return client->scriptFinished(7, actionPath, "Make Frame"); });
    EXPECT_FALSE(window->scriptRunning());
    EXPECT_EQ(boxes.texts, QStringList{"Action execution finished!"});
    EXPECT_TRUE(waitUntil([&] { return watched.isNull(); }));
    EXPECT_EQ(window->progressForm(), nullptr);
    EXPECT_EQ(notices, (QStringList{QString("Starting action [Make Frame] (%1)...").arg(actionPath),
                                    "Action [Make Frame] finished.<br>"}));
    // The form went without asking the plug-in to stop.
    EXPECT_TRUE(cancel->requests().empty());
}

// The plug-in tells the start and then a line while the window's thread is
// busy: the Output Window is told them in the order they came.
TEST_F(PlayActionTest, TheStartIsToldBeforeTheLinesThatFollowItWhileTheWindowIsBusy)
{
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    openWindow();
    window->playAction(actionPath, QString(), true);
    ASSERT_TRUE(window->scriptRunning());

    // Both answered by the editor's server while this (the window's) thread
    // takes no event in between.
    ASSERT_TRUE(client->scriptStarted(7, actionPath, "Make Frame").has_value());
    ASSERT_TRUE(client->outputLine("Layer made", true).has_value());
    const auto shown = [&] { return window->outputWindow()->textEdit()->toPlainText(); };
    EXPECT_TRUE(waitUntil([&] { return shown().contains("Layer made") && shown().contains("Starting action"); }))
        << shown().toStdString();
    EXPECT_LT(shown().indexOf("Starting action [Make Frame]"), shown().indexOf("Layer made")) << shown().toStdString();
    EXPECT_EQ(window->currentScriptId(), 7u);

    notify([&] { return client->scriptFinished(7, actionPath, "Make Frame"); });
    EXPECT_FALSE(window->scriptRunning());
}

// A run Photoshop took but never reported (its notices cannot reach the
// editor's command port) ends after the link's time-out with a box that says
// so; one whose started notice came in time goes on however long it runs.
TEST_F(PlayActionTest, ARunNeverHeardFromEndsAfterTheLinksTimeOutWithABoxThatSaysSo)
{
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    // The patient link times (the run is given up after 20 s unheard): a
    // start that is answered is never cut short by a loaded machine.
    openWindow();
    const int commandPort = kCommandServerPort + editorSession->portOffset();
    const int unheardMs = patientSession->timeout(5000);

    window->playAction(actionPath, QString(), false);
    ASSERT_TRUE(window->scriptRunning());
    ASSERT_NE(window->progressForm(), nullptr);
    // Far above the twenty seconds it waits, for a loaded machine.
    ASSERT_TRUE(waitUntil([&] { return !window->scriptRunning(); }, 60000));
    EXPECT_EQ(window->progressForm(), nullptr);
    const QString unheard = QString("Photoshop started the action [Make Frame], but nothing of its run reached the "
                                    "editor within %1 s: Photoshop could not report to the editor's command port %2. "
                                    "The action may still run in Photoshop.")
                                .arg(unheardMs / 1000)
                                .arg(commandPort);
    EXPECT_EQ(boxes.texts, QStringList{unheard});
    EXPECT_EQ(notices.last(), unheard + "<br>");

    // Heard in time: past the time-out it still runs, and ends as told.
    window->playAction(actionPath, QString(), false);
    ASSERT_TRUE(window->scriptRunning());
    notify([&] { return client->scriptStarted(5, actionPath, "Make Frame"); });
    QTest::qWait(unheardMs + 1500);
    EXPECT_TRUE(window->scriptRunning());
    notify([&] { return client->scriptFinished(5, actionPath, "Make Frame"); });
    EXPECT_FALSE(window->scriptRunning());
    EXPECT_EQ(boxes.texts, (QStringList{unheard, "Action execution finished!"}));
}

// What the plug-in reported of a run decides the words at its end: nodes
// that failed, or why the run ended early (which a cancel does not change).
TEST_F(PlayActionTest, TheEndMessageSaysWhetherNodesFailedOrTheRunDidNotFinish)
{
    constexpr std::uint8_t kFailed = PhotoshopPluginCommandsProcessor::FailedNodeLine;
    constexpr std::uint8_t kEnded = PhotoshopPluginCommandsProcessor::RunEndedLine;
    const struct
    {
        const char* name;
        std::vector<std::pair<std::uint8_t, QString>> lines;
        QString box;
        QString notice;
        QString shown; // what the user reads in the box
    } cases[] = {
        {"a whole run", {{1, "a line of the action"}}, "Action execution finished!", "Action [Make Frame] finished.<br>",
         "Action execution finished!"},
        {"nodes failed",
         {{kFailed, "\"Make\" (node 2) failed: error -30011 (no document open)."}, {1, "on"}},
         "Action execution finished, but some nodes failed: the Output Window names them.",
         "Action [Make Frame] finished, but some of its nodes failed.<br>",
         "Action execution finished, but some nodes failed: the Output Window names them."},
        {"ended early",
         {{kEnded, "The run of \"x <1> & Größe.bwf\" ended: \"Is Digit\" (node 3) failed: no answer."}},
         "Action execution did not finish: The run of &quot;x &lt;1&gt; &amp; Größe.bwf&quot; ended: &quot;Is "
         "Digit&quot; (node 3) failed: no answer.",
         "Action [Make Frame] did not finish.<br>",
         "Action execution did not finish: The run of \"x <1> & Größe.bwf\" ended: \"Is Digit\" (node 3) failed: no "
         "answer."},
        {"both",
         {{kFailed, "\"Make\" (node 2) failed: error 'BWer'."}, {kEnded, "Not run."}, {kEnded, "Said once."}},
         "Action execution did not finish: Not run.<br>Some nodes failed before that: the Output Window names them.",
         "Action [Make Frame] did not finish.<br>",
         "Action execution did not finish: Not run.\nSome nodes failed before that: the Output Window names them."},
    };
    connectPlugin();
    answerStart("started");
    openWindow();
    std::int32_t id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes boxes;
        window->playAction(actionPath, QString(), false);
        notify([&] { return client->scriptStarted(++id, actionPath, "Make Frame"); });
        for (const auto& [kind, line] : c.lines)
            notify([&, kind = kind, line = line] { return client->reportLine(line, kind); });
        notify([&] { return client->scriptFinished(id, actionPath, "Make Frame"); });
        EXPECT_EQ(boxes.texts, QStringList{c.box});
        EXPECT_EQ(boxes.shown, QStringList{c.shown});
        EXPECT_EQ(notices.last(), c.notice);
        EXPECT_FALSE(window->scriptRunning());
        EXPECT_EQ(window->progressForm(), nullptr);
    }
    // What one run reported is not told at the next.
    Boxes boxes;
    window->playAction(actionPath, QString(), false);
    notify([&] { return client->scriptStarted(++id, actionPath, "Make Frame"); });
    notify([&] { return client->scriptFinished(id, actionPath, "Make Frame"); });
    EXPECT_EQ(boxes.texts, QStringList{"Action execution finished!"});
}

// The messages the program writes to its log, while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&LogCapture::keep);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_lines)
            s_lines->append(message);
    }
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Twenty-six nodes fail: the Output Window names the first twenty and ends
// on the count that says where the rest are; the log names every one, by
// the action it belongs to.
TEST_F(PlayActionTest, EveryFailedNodeIsNamedInTheLogAndTheFirstInTheOutputWindow)
{
    constexpr std::uint8_t kFailed = PhotoshopPluginCommandsProcessor::FailedNodeLine;
    constexpr std::uint8_t kLogged = PhotoshopPluginCommandsProcessor::FailedNodeLogLine;
    const auto failure = [](int node) {
        return QString("\"Make\" (node %1) failed: error 'BWer'.").arg(node);
    };
    const QString more = "... and 6 more nodes failed (26 in all); the editor's log names every one.";
    connectPlugin();
    answerStart("started");
    openWindow();
    Boxes boxes;
    window->playAction(actionPath, QString(), false);
    notify([&] { return client->scriptStarted(41, actionPath, "Make Frame"); });
    outputLines.clear();
    LogCapture log;
    for (int node = 1; node <= 26; ++node)
        notify([&] { return client->reportLine(failure(node), node <= 20 ? kFailed : kLogged); });
    notify([&] { return client->reportLine(more, kFailed); });
    notify([&] { return client->scriptFinished(41, actionPath, "Make Frame"); });
    QStringList shown;
    for (int node = 1; node <= 20; ++node)
        shown << failure(node);
    shown << more;
    EXPECT_EQ(outputLines, shown);
    const QString action = QString("Action [\"Make Frame\" (%1)]: ").arg(actionPath);
    for (int node = 1; node <= 26; ++node)
        EXPECT_TRUE(log.lines().contains(action + failure(node)))
            << node << ": " << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.lines().contains(action + more));
    EXPECT_EQ(boxes.texts,
              QStringList{"Action execution finished, but some nodes failed: the Output Window names them."});
}

// Nodes the editor cannot make: Play is refused at once, in the plug-in's
// words, and nothing is sent.
TEST_F(PlayActionTest, AnActionWithNodesThatCannotBeMadeIsRefusedAtOnce)
{
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    openWindow();
    // The file's and the node type's names hold quotes, markup and letters
    // beyond ASCII: the box shows them as they are.
    const QString unknown = writeAction(shown::oddName() + ".bwf", R"({"info": {"name": "Unknown"}, "parameters": [],
        "algorithm": {"version": 2.52, "nodes": [{"id": 1, "name": "StartNode"},
        {"id": 2, "name": "No<Such>&\"Typé\""}], "connections": []}})");
    window->playAction(unknown, QString(), true);
    ASSERT_EQ(boxes.shown.size(), 1);
    const QString reason = "The action \"" + unknown +
                           "\" is not run: it holds nodes the plug-in cannot make: \"No<Such>&\"Typé\"\".";
    EXPECT_EQ(boxes.shown[0], reason);
    EXPECT_EQ(notices.last(), reason.toHtmlEscaped() + "<br>");
    EXPECT_TRUE(start->requests().empty());
    EXPECT_FALSE(window->scriptRunning());
}

TEST_F(PlayActionTest, ClosingTheProgressFormCancelsTheRun)
{
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    openWindow();
    window->playAction(actionPath, QString(), false);
    notify([&] { return client->scriptStarted(3, actionPath, QString()); });
    ASSERT_NE(window->progressForm(), nullptr);
    window->progressForm()->buttonBox->button(QDialogButtonBox::Cancel)->click();

    ASSERT_TRUE(cancel->waitForRequests(1, 30000));
    EXPECT_EQ(cancel->requests(), std::vector<QByteArray>{QByteArray::fromHex("01000000")});
    EXPECT_TRUE(window->scriptCanceled());
    EXPECT_EQ(window->progressForm(), nullptr);
    EXPECT_TRUE(window->scriptRunning());

    notify([&] { return client->scriptFinished(3, actionPath, QString()); });
    EXPECT_EQ(boxes.texts, QStringList{"Action execution canceled."});
    EXPECT_EQ(notices.last(), QString("Action [%1] canceled.<br>").arg(actionPath));
    EXPECT_EQ(cancel->requests().size(), 1u);

    // The next accepted start is a normal run again.
    window->playAction(actionPath, QString(), false);
    EXPECT_FALSE(window->scriptCanceled());
    notify([&] { return client->scriptStarted(4, actionPath, QString()); });
    notify([&] { return client->scriptFinished(4, actionPath, QString()); });
    EXPECT_EQ(boxes.texts.last(), "Action execution finished!");
}

TEST_F(PlayActionTest, WhatTheUserIsToldWhenTheRunDoesNotStart)
{
    // The editor's port takes its bound from the descriptor limit in force
    // when it starts listening: a small one here, so that a flood of this
    // test's own connections crowds it; the process's own limit again after.
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &own), 0);
    rlimit small = own;
    small.rlim_cur = std::min<rlim_t>(own.rlim_max, 512);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    const auto restore = qScopeGuard([&own] { setrlimit(RLIMIT_NOFILE, &own); });
    struct Case
    {
        const char* name;
        bool linked;
        std::optional<QByteArray> reply; // nothing: the plug-in never answers
        QString box;
        // The window's link times.
        LinkSession& session;
        // The wait dialog is shown before the start gives up: asserted where
        // the two lie 16 s apart (the patient times), which no load bridges.
        bool waitDialog = false;
        // Silent connections flood the editor's own port before the play.
        bool flooded = false;
    };
    const QString closed = "The action cannot be played because Photoshop is closed (or hung).<br>Please "
                           "start/restart Photoshop to be able to play actions.";
    const QString notResponding =
        "Photoshop is not responding.<br>Please start/restart Photoshop to be able to play actions.";
    const std::vector<Case> cases = {
        {"Photoshop closed", false, QByteArray("started"), closed, *patientSession},
        {"no reply", true, std::nullopt, notResponding, *patientSession, true},
        {"refused", true, QByteArray("error"), "Photoshop did not start the action (it answered \"error\").",
         *patientSession},
        // The short times: the crowd is named where it was seen within the
        // last 10 s, and the 1 s start time-out ends well inside them.
        {"no reply while the editor's port is flooded", true, std::nullopt,
         notResponding + "<br>Another program on this computer is crowding the editor's command port %1 with "
                         "connections, which may have held the start back; try again when it has stopped.",
         *shortSession, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes boxes;
        if (c.linked && !publisher)
            connectPlugin();
        start = std::make_unique<FakeReplyServer>(*pluginSession, kStartRequestPort,
                                                  [reply = c.reply](const QByteArray&) { return reply; });
        LinkSession& session = c.session;
        openWindow(&session);
        const int commandPort = kCommandServerPort + session.portOffset();
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        if (c.flooded) {
            const auto crowded = [&] {
                const ConnectionWarden* warden = session.connectionWarden();
                return warden && warden->droppedConnections(commandPort) > 0;
            };
            QElapsedTimer waited;
            waited.start();
            // Far above the moment a quiet machine needs to fill the table.
            while (!crowded() && waited.elapsed() < 60000) {
                flood.push_back(std::make_unique<QTcpSocket>());
                flood.back()->connectToHost(QHostAddress::LocalHost, quint16(commandPort));
                flood.back()->waitForConnected(1000);
                QTest::qWait(flood.size() % 16 == 0 ? 20 : 0);
            }
            ASSERT_TRUE(crowded());
        }
        window->playAction(actionPath, QString(), true);
        EXPECT_EQ(boxes.texts, QStringList{c.flooded ? c.box.arg(commandPort) : c.box});
        // A plug-in that does not answer gets the wait dialog after a moment.
        if (c.waitDialog) {
            EXPECT_EQ(window->waitDialogShownCount(), 1);
        }
        // The start reaches the plug-in, but where the flood crowds the
        // editor's own link a loaded machine may hold it back past the short
        // time-out, as the box says: never more than one is sent.
        if (c.flooded)
            EXPECT_LE(start->requests().size(), 1u);
        else
            EXPECT_EQ(start->requests().size(), c.linked ? 1u : 0u);
        EXPECT_FALSE(window->scriptRunning());
        EXPECT_EQ(window->progressForm(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        window.reset();
        start.reset();
    }
}

TEST_F(PlayActionTest, ADamagedActionFileIsRefusedWithAMessage)
{
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    openWindow();
    const QString damaged = writeAction(shown::oddName() + ".bwf", "{ not an action");
    window->playAction(damaged, QString(), true);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0], "The action file " + shown::oddName() +
                                  ".bwf could not be loaded, so the action cannot be played.\nnot a JSON document at "
                                  "offset 2 (bytes counted from 0): Missing a name for object member.")
        << boxes.shown[0].toStdString();
    EXPECT_TRUE(start->requests().empty());
    EXPECT_EQ(window->runContextCount(), 0);
}

// A FIFO, a folder or a file far larger than any action is refused at once
// with the reason; the file is read while the window goes on handling its
// events, so a timer due at once fires before the box shows.
TEST_F(PlayActionTest, AFileThatIsNoRegularOneOrHugeIsRefusedWithoutFreezingTheWindow)
{
    connectPlugin();
    answerStart("started");
    openWindow();
    const UnreadableFiles files(m_dir);
    const std::vector<UnreadableFiles::Refusal> cases = files.refusals();
    const FifoGuard guard(files.fifo.toStdString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        bool timerFired = false;
        QStringList order;
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                order << (timerFired ? "box after the timer" : "box before the timer") << shown::boxText(*box);
            return int(QDialog::Accepted);
        });
        QTimer::singleShot(0, window.get(), [&] { timerFired = true; });
        window->playAction(c.path, QString(), true);
        ASSERT_EQ(order.size(), 2);
        EXPECT_EQ(order[0], "box after the timer");
        EXPECT_EQ(order[1], "The action file " + QFileInfo(c.path).fileName() +
                                " could not be loaded, so the action cannot be played.\nThe file cannot be read: " +
                                c.reason);
    }
    EXPECT_TRUE(start->requests().empty());
    EXPECT_EQ(window->runContextCount(), 0);
}

TEST_F(PlayActionTest, APluginThatFallsSilentOrClosesMidRunEndsTheRunWithANotice)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "plug-in closed" : "plug-in silent");
        Boxes boxes;
        connectPlugin();
        answerStart("started");
        openWindow();
        if (closing)
            QObject::connect(status.get(), &zmq_utils::ServerStatusThread::pluginClosed, window.get(),
                             &MainWindow::onPluginClosed, Qt::QueuedConnection);
        // The action's name holds quotes, markup and letters beyond ASCII.
        QJsonObject info{{"name", shown::oddName()}};
        QJsonObject action = QJsonDocument::fromJson(kAction).object();
        action.insert("info", info);
        const QString odd = writeAction("odd.bwf", QJsonDocument(action).toJson());
        window->playAction(odd, QString(), true);
        notify([&] { return client->scriptStarted(5, odd, shown::oddName()); });
        ASSERT_NE(window->progressForm(), nullptr);

        // The plug-in dies without its finished notice.
        publisher->stop(closing);
        ASSERT_TRUE(waitUntil([&] { return !window->scriptRunning(); }));
        EXPECT_EQ(window->progressForm(), nullptr);
        // Silence is told in a box; a plug-in that closes closes the window,
        // and no box holds it open. Both name the action (the Output Window in
        // its markup).
        ASSERT_FALSE(notices.isEmpty());
        EXPECT_TRUE(notices.last().contains(shown::oddName().toHtmlEscaped()) &&
                    notices.last().contains(closing ? "Photoshop closed" : "stopped answering"))
            << notices.last().toStdString();
        if (closing) {
            EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('|').toStdString();
        } else {
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_TRUE(boxes.shown[0].contains("the action [" + shown::oddName() + "] was running"))
                << boxes.shown[0].toStdString();
        }
        EXPECT_TRUE(cancel->requests().empty());
        if (closing) {
            EXPECT_FALSE(window->isVisible());
        }
        notices.clear();

        window.reset();
        client.reset();
        start.reset();
        status->requestStop();
        status->wait();
        status.reset();
        publisher.reset();
        PluginLinkState.store(kPluginLinkClosed);
    }
}

// The plug-in says it stops at each stage of a play: while the file is read,
// while the parameters prompt is open, while the start waits for its reply,
// while the box of its answer is open, and once the run goes. At each the
// run is named once (the answer's box names it itself), the window closes
// without a box left open, and the wait for the reply ends at once; then,
// round after round, the same window shown again meets every stop alike:
// nothing one stop leaves behind changes the next.
TEST_F(PlayActionTest, AStopAtAnyStageOfAPlayNamesTheRunOnceAndClosesTheWindowAtEveryStop)
{
    enum class Stage
    {
        Reading,
        Prompt,
        StartWait,
        AnswerBox,
        Running
    };
    const struct
    {
        const char* name;
        Stage stage;
        // What the log says of the run; empty where the answer's box says it.
        QString named;
    } stages[] = {
        {"reading the file", Stage::Reading,
         "Photoshop closed while the action [Staged] was starting: it was not played.<br>"},
        {"parameters prompt", Stage::Prompt,
         "Photoshop closed while the action [Staged] was starting: it was not played.<br>"},
        {"waiting for the start", Stage::StartWait,
         "Photoshop closed while the action [Staged] was starting: it was not played.<br>"},
        {"box of the answer", Stage::AnswerBox, QString()},
        {"run going", Stage::Running,
         "Photoshop closed while the action [Staged] was running: the action may not have finished.<br>"},
    };
    // The status thread's part: the link falls to closed, then the notice
    // reaches the window.
    const auto stopPlugin = [this] {
        PluginLinkState.store(kPluginLinkClosed);
        window->onPluginClosed();
    };
    std::atomic<Stage> current{Stage::Reading};
    start = std::make_unique<FakeReplyServer>(*pluginSession, kStartRequestPort,
                                              [&](const QByteArray&) -> std::optional<QByteArray> {
                                                  switch (current.load()) {
                                                  case Stage::StartWait:
                                                      // Never answered: the stop alone ends the wait.
                                                      QMetaObject::invokeMethod(window.get(), stopPlugin,
                                                                                Qt::QueuedConnection);
                                                      return std::nullopt;
                                                  case Stage::AnswerBox:
                                                      return QByteArray("error");
                                                  default:
                                                      return QByteArray("started");
                                                  }
                                              });
    // The server goes before what its answers use.
    const auto serverGone = qScopeGuard([this] { start.reset(); });
    openWindow();
    int play = 0;
    for (int round = 1; round <= 2; ++round) {
        for (const auto& s : stages) {
            SCOPED_TRACE(std::string(s.name) + ", round " + std::to_string(round));
            current = s.stage;
            PluginLinkState.store(kPluginLinkConnected);
            window->show();
            // A new file each time, so that it is read each time.
            const QString path = writeAction(QString("staged-%1.bwf").arg(++play),
                                              R"({"info": {"name": "Staged"},
                "parameters": [{"type": 2, "id": "count", "caption": "Count:", "int_def": 3}],
                "algorithm": {"version": 2.52, "nodes": [{"id": 1, "name": "StartNode"}], "connections": []}})");
            QStringList boxes;
            QStringList prompts;
            const ScopedModalDialogRunner runner([&](QDialog& dialog) {
                if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                    boxes << shown::boxText(*box);
                else
                    prompts << dialog.metaObject()->className();
                if (!(s.stage == Stage::Prompt && prompts.size() == 1 && boxes.isEmpty()) &&
                    !(s.stage == Stage::AnswerBox && boxes.size() == 1))
                    return int(QDialog::Accepted);
                // Shown and left open for the user, until the stop ends it.
                QTimer::singleShot(0, window.get(), stopPlugin);
                QTimer::singleShot(15000, &dialog, [&dialog] { dialog.done(QDialog::Accepted); });
                return dialog.exec();
            });
            if (s.stage == Stage::Reading)
                QTimer::singleShot(0, window.get(), stopPlugin);
            QElapsedTimer played;
            played.start();
            const std::size_t requestsBefore = start->requests().size();
            window->playAction(path, QString(), s.stage == Stage::Prompt);
            // Half the window's 20 s start time-out: far above what a quiet
            // machine needs, and short of a play the time-out ended.
            EXPECT_LT(played.elapsed(), patientSession->timeout(5000) / 2) << "the start's time-out held the play";
            if (s.stage == Stage::Running) {
                ASSERT_NE(window->progressForm(), nullptr);
                stopPlugin();
            }
            EXPECT_FALSE(window->isVisible());
            EXPECT_FALSE(window->scriptRunning());
            EXPECT_EQ(window->progressForm(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(prompts, s.stage == Stage::Prompt ? QStringList{"ActionWindow"} : QStringList());
            const bool sent = s.stage >= Stage::StartWait;
            EXPECT_EQ(start->requests().size() - requestsBefore, sent ? 1u : 0u);
            if (s.stage == Stage::AnswerBox)
                EXPECT_EQ(boxes, QStringList{"Photoshop did not start the action (it answered \"error\")."});
            else
                EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
            const QStringList named = notices.filter("Photoshop closed while");
            EXPECT_EQ(named, s.named.isEmpty() ? QStringList() : QStringList{s.named})
                << notices.join('|').toStdString();
            notices.clear();
            if (HasFailure())
                return;
        }
    }
}

// One editor, one status thread, the plug-in stopped again and again at an
// early moment of a play (while the file is read, while the start waits,
// just after it), with a signal landing on the status thread just before
// each stop, as a SIGTERM or SIGINT the editor handles may: at every stop
// the run is named and the window closes.
TEST_F(PlayActionTest, EveryEarlyStopOfThePluginNamesTheRunAndClosesTheWindow)
{
    const linktest::CaughtSignal caught(SIGUSR1);
    ASSERT_TRUE(caught.installed());
    std::atomic<pthread_t> statusThread{pthread_t()};
    status = std::make_unique<zmq_utils::ServerStatusThread>(*editorSession);
    QObject::connect(
        status.get(), &QThread::started, status.get(), [&statusThread] { statusThread.store(pthread_self()); },
        Qt::DirectConnection);
    status->start();
    answerStart("started");
    for (const int delay : {0, 5, 20, 50, 100, 0, 20}) {
        SCOPED_TRACE("stopped " + std::to_string(delay) + " ms after the play");
        publisher = std::make_unique<FakeStatusPublisher>(*pluginSession, 50);
        ASSERT_TRUE(waitUntil([] { return PluginLinkState.load() == kPluginLinkConnected; }));
        openWindow();
        window->show();
        QObject::connect(status.get(), &zmq_utils::ServerStatusThread::pluginClosed, window.get(),
                         &MainWindow::onPluginClosed, Qt::QueuedConnection);
        Boxes boxes;
        QTimer::singleShot(delay, window.get(), [this, &statusThread] {
            pthread_kill(statusThread.load(), SIGUSR1);
            publisher->stop(true);
        });
        window->playAction(actionPath, QString(), true);
        ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); })) << notices.join('|').toStdString();
        EXPECT_FALSE(window->scriptRunning());
        EXPECT_EQ(window->progressForm(), nullptr);
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('|').toStdString();
        const QStringList named = notices.filter("Photoshop closed while the action [Make Frame] was ");
        EXPECT_EQ(named.size(), 1) << notices.join('|').toStdString();
        notices.clear();
        window.reset();
        client.reset();
        publisher.reset();
        PluginLinkState.store(kPluginLinkClosed);
        if (HasFailure())
            break;
    }
}

// The plug-in closes while the user still reads the box at the end of a run
// that finished: the run is not told as one that ended without its notice,
// and the window closes, the box with it.
TEST_F(PlayActionTest, ThePluginClosingWhileTheEndBoxIsOpenClosesTheWindowAndTellsNoInterruption)
{
    connectPlugin();
    answerStart("started");
    openWindow();
    QObject::connect(status.get(), &zmq_utils::ServerStatusThread::pluginClosed, window.get(),
                     &MainWindow::onPluginClosed, Qt::QueuedConnection);
    QStringList boxes;
    bool endBoxWasOpen = false;
    // The end box is really shown and waits for the user, who does not
    // answer it; every later box is answered at once.
    const ScopedModalDialogRunner runner([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box)
            boxes << box->text();
        if (!box || box->text() != "Action execution finished!" || endBoxWasOpen)
            return int(QDialog::Accepted);
        endBoxWasOpen = true;
        publisher->stop(true);
        // Ends the wait if nothing else does: the test then fails below.
        QTimer::singleShot(15000, box, [box] { box->done(QMessageBox::Cancel); });
        return dialog.exec();
    });
    window->playAction(actionPath, QString(), true);
    ASSERT_TRUE(window->scriptRunning());
    notify([&] { return client->scriptStarted(3, actionPath, "Make Frame"); });
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(client->scriptFinished(3, actionPath, "Make Frame").has_value());
    EXPECT_TRUE(waitUntil([&] { return endBoxWasOpen && !window->scriptRunning(); }, 20000));
    EXPECT_LT(waited.elapsed(), 10000) << "the end box kept the window open";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(boxes.join('|').toStdString(), "Action execution finished!");
    for (const QString& notice : notices)
        EXPECT_FALSE(notice.contains("while the action")) << notice.toStdString();
    EXPECT_EQ(notices.last().toStdString(), "Action [Make Frame] finished.<br>");
}

TEST_F(PlayActionTest, AFinishedNoticeDuringTheWaitEndsTheRunOnceItStarted)
{
    Boxes boxes;
    connectPlugin();
    openWindow();
    // A run so short that it is over before the editor reads "started".
    start = std::make_unique<FakeReplyServer>(*pluginSession, kStartRequestPort, [this](const QByteArray&) {
        FakeEditorClient fast(*pluginSession);
        fast.scriptStarted(9, actionPath, "Make Frame");
        fast.scriptFinished(9, actionPath, "Make Frame");
        return std::optional<QByteArray>("started");
    });
    window->playAction(actionPath, QString(), true);
    EXPECT_TRUE(waitUntil([&] { return !window->scriptRunning(); }));
    EXPECT_EQ(window->progressForm(), nullptr);
    EXPECT_EQ(boxes.texts, QStringList{"Action execution finished!"});
}

// An earlier run of the same action (which the plug-in numbers alike) that
// this editor stopped waiting for, and that Play found still going, ends just
// before the next start: its late finished notice does not end the new run.
TEST_F(PlayActionTest, ALateFinishedNoticeOfAnEarlierRunDoesNotEndTheNextRun)
{
    Boxes boxes;
    connectPlugin();
    openWindow();
    notify([&] { return client->scriptStarted(9, actionPath, "Make Frame"); });
    start = std::make_unique<FakeReplyServer>(*pluginSession, kStartRequestPort, [this](const QByteArray&) {
        FakeEditorClient late(*pluginSession);
        late.scriptFinished(9, actionPath, "Make Frame");
        return std::optional<QByteArray>("started");
    });
    window->playAction(actionPath, QString(), true);
    QTest::qWait(100);
    EXPECT_TRUE(window->scriptRunning());
    EXPECT_NE(window->progressForm(), nullptr);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();

    // The new run's own notices end it.
    notify([&] { return client->scriptStarted(9, actionPath, "Make Frame"); });
    notify([&] { return client->scriptFinished(9, actionPath, "Make Frame"); });
    EXPECT_FALSE(window->scriptRunning());
    EXPECT_EQ(boxes.texts.join('|').toStdString(), "Action execution finished!");
}

TEST_F(PlayActionTest, ShortcutRunsPlayTheirActionEndWithoutABoxAndAreIgnoredDuringARun)
{
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    openWindow();
    // Pressed through the hot-key back end that offscreen programs get.
    auto* keys = dynamic_cast<TestHotkeyBackend*>(&HotkeyBackend::instance());
    ASSERT_NE(keys, nullptr);
    window->registerShortcut(actionPath, QKeySequence(QStringLiteral("Ctrl+Alt+F")));
    ASSERT_TRUE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+F"))));
    ASSERT_TRUE(window->scriptRunning());
    ASSERT_EQ(start->requests().size(), 1u);
    EXPECT_EQ(start->requests()[0], ActionStartRequester::makeStartRequest(actionPath, QString(), false));
    EXPECT_TRUE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+F"))));
    EXPECT_EQ(start->requests().size(), 1u);
    notify([&] { return client->scriptStarted(2, actionPath, "Make Frame"); });
    notify([&] { return client->scriptFinished(2, actionPath, "Make Frame"); });
    EXPECT_FALSE(window->scriptRunning());
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(notices.last(), "Action [Make Frame] finished.<br>");
}

TEST_F(PlayActionTest, AnEditedFileIsReloadedAndAnUnchangedOneReused)
{
    Boxes boxes;
    connectPlugin();
    answerStart("error");
    openWindow();
    window->playAction(actionPath, QString(), true);
    EXPECT_EQ(window->currentActionCaption(), "Make Frame");
    QByteArray renamed = kAction;
    renamed.replace("Make Frame", "Make Border");
    // A modification time that differs from the first one.
    QFile file(actionPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(renamed);
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    window->playAction(actionPath, QString(), true);
    EXPECT_EQ(window->currentActionCaption(), "Make Border");
    EXPECT_EQ(window->runContextCount(), 1);
}

TEST_F(PlayActionTest, ThePluginGetsTheLibraryListAndTheModifiedFlag)
{
    const QString folder =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/Libraries") + "/";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile config(folder + "libs.cfg");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write(librariesConfigDocument({{"lib1.bnl", "Tools"}, {"lib2.bnl", "Colours"}}));
    config.close();
    setLibrariesModified(true);
    openWindow();
    // The window's own load of the libraries may have read the list.
    setLibrariesModified(true);

    EXPECT_EQ(client->ask(PeerRequest(257)), QByteArray::fromHex("01"));
    EXPECT_EQ(client->ask(PeerRequest(256)),
              QByteArray(PeerRequest(0).text(QDir::toNativeSeparators(folder))).mid(4) +
                  QByteArray::fromHex("0200") + QByteArray(PeerRequest(0).text("lib1.bnl").text("lib2.bnl")).mid(4));
    // The list was read: unchanged since.
    EXPECT_EQ(client->ask(PeerRequest(257)), QByteArray::fromHex("00"));
    // The listed files do not exist: later windows of this program would
    // report them.
    QFile::remove(folder + "libs.cfg");
}

TEST_F(PlayActionTest, ACommandServerThatCannotBindIsShownNotSilent)
{
    // Something else serves the command server's port already.
    FakeReplyServer squatter(*pluginSession, kCommandServerPort,
                             [](const QByteArray&) { return std::optional(QByteArray()); });
    window = std::make_unique<MainWindow>(m_dir.filePath("actions.config"), *editorSession);
    ASSERT_TRUE(waitUntil([&] { return !window->commandServerProblem().isEmpty(); }));
    EXPECT_TRUE(window->commandServerProblem().contains(QString::number(kCommandServerPort + offset)))
        << window->commandServerProblem().toStdString();
    EXPECT_EQ(window->statusBar()->currentMessage(), window->commandServerProblem());

    // Play is refused with the port named, before anything reaches the
    // plug-in: no run could report back.
    Boxes boxes;
    connectPlugin();
    answerStart("started");
    window->playAction(actionPath, QString(), true);
    EXPECT_TRUE(start->requests().empty());
    EXPECT_FALSE(window->scriptRunning());
    EXPECT_EQ(window->progressForm(), nullptr);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("port %1").arg(kCommandServerPort + offset)))
        << boxes.texts[0].toStdString();
}

} // namespace
