#include "tests/e2e/EditorTestDriver.h"

#include "canvas/BasicGraphicsScene.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionWindow.h"
#include "editor/main/MainWindow.h"
#include "editor/main/ProgressForm.h"
#include "editor/window/BrindlewickEditor.h"
#include "editor/window/DocumentPrompts.h"
#include "link/core/PhotoshopPluginCommandsProcessor.h"
#include "link/core/PluginLinkState.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/pickers/FontLists.h"
#include "model/widgets/FocusLineEdit.h"
#include "platform/waits/InterruptedWaits.h"

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QThread>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

void emitEvent(const QString& event)
{
    QString line = event;
    line.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString plain(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().trimmed();
}

// The action editor's questions answered as a user saving under one name.
class SaveAsPrompts : public DocumentPrompts
{
public:
    explicit SaveAsPrompts(const QString& path)
        : m_path(path)
    {}
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return m_path; }
    Choice askToSave(QWidget*, const QString&, const QString&, bool) override { return Choice::Discard; }
    void showError(QWidget*, const QString& text, const QString& detail) override
    {
        emitEvent("error " + text + " " + detail);
    }

private:
    QString m_path;
};

// The node captions of the editor's graph, sorted, and its custom node count.
QString graphSummary(BrindlewickEditor& editor)
{
    QStringList captions;
    BrindlewickGraphModel& graph = editor.graphModel();
    for (QtNodes::NodeId id : graph.allNodeIds())
        captions << graph.nodeModel(id)->caption();
    captions.sort();
    return QStringLiteral("%1 | custom nodes %2")
        .arg(captions.join(QStringLiteral(", ")))
        .arg(editor.actionContext()->customNodesList().size());
}

class Driver : public QObject
{
    Q_OBJECT

public:
    explicit Driver(MainWindow* window)
        : QObject(window)
        , m_window(window)
    {
        BrindlewickLogger* log = BrindlewickLogger::instance();
        connect(log, &BrindlewickLogger::newSystemMessage, this,
                [](const QString& message) { emitEvent("notice " + plain(message)); });
        // A flood of output lines is counted by the window, not echoed.
        if (!qEnvironmentVariableIsSet("BRINDLEWICK_DRIVER_QUIET_LINES"))
            connect(log, &BrindlewickLogger::newLogMessage, this,
                    [](const QString& message, bool) { emitEvent("line " + message); });
        PhotoshopPluginCommandsProcessor* server = window->commandServer();
        connect(server, &PhotoshopPluginCommandsProcessor::scriptStarted, this,
                [](quint32 id, const QString&, const QString&) { emitEvent(QStringLiteral("started %1").arg(id)); });
        if (qEnvironmentVariableIsSet("BRINDLEWICK_DRIVER_COUNT_NODES")) {
            // For measuring the run itself: the node notices are counted on
            // the server's thread, so that neither this driver's thread nor
            // its reader is woken for each, and the count ends the finished
            // line.
            connect(
                server, &PhotoshopPluginCommandsProcessor::scriptStarted, this,
                [this](quint32, const QString&, const QString&) { m_nodeNotices = 0; }, Qt::DirectConnection);
            connect(
                server, &PhotoshopPluginCommandsProcessor::newNodeStarted, this,
                [this](quint32, const QString&) { ++m_nodeNotices; }, Qt::DirectConnection);
            connect(server, &PhotoshopPluginCommandsProcessor::scriptFinished, this,
                    [this](quint32 id, const QString&, const QString&) {
                        emitEvent(QStringLiteral("finished %1 nodes %2").arg(id).arg(m_nodeNotices.load()));
                    });
        } else {
            connect(server, &PhotoshopPluginCommandsProcessor::newNodeStarted, this,
                    [](quint32 id, const QString& caption) {
                        emitEvent(QStringLiteral("node %1 %2").arg(id).arg(caption));
                    });
            connect(server, &PhotoshopPluginCommandsProcessor::scriptFinished, this,
                    [](quint32 id, const QString&, const QString&) {
                        emitEvent(QStringLiteral("finished %1").arg(id));
                    });
        }
        connect(server, &PhotoshopPluginCommandsProcessor::serverFailed, this,
                [](const QString& message) { emitEvent("server-problem " + message); });
        connect(server, &PhotoshopPluginCommandsProcessor::serverListening, this,
                [] { emitEvent(QStringLiteral("server-listening")); });
        // A user who leaves the box at the end of a run open: it waits until
        // something else closes it (at most a while).
        const bool holdEndBox = qEnvironmentVariableIsSet("BRINDLEWICK_DRIVER_HOLD_END_BOX");
        ModalDialogRunner::setRunner([this, holdEndBox](QDialog& dialog) {
            if (m_walking)
                return openAndCancel(dialog);
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                emitEvent("box " + plain(box->text()));
                if (!box->informativeText().isEmpty())
                    emitEvent("box-detail " + plain(box->informativeText()));
                if (holdEndBox && box->text().startsWith(QLatin1String("Action execution finished"))) {
                    QTimer::singleShot(30000, box, [box] { box->done(QMessageBox::Ok); });
                    return box->exec();
                }
                // A question is answered yes, as the user who asked for it would.
                if (box->standardButtons() & QMessageBox::Yes)
                    return int(QMessageBox::Yes);
            }
            if (auto* prompt = qobject_cast<ActionWindow*>(&dialog)) {
                emitEvent("prompt " + prompt->windowTitle());
                // A picture of the prompt as the user would see it.
                const QString pictures = qEnvironmentVariable("BRINDLEWICK_DRIVER_PICTURES");
                if (!pictures.isEmpty()) {
                    prompt->show();
                    prompt->grab().save(pictures + QStringLiteral("/prompt.png"));
                }
            }
            return int(QDialog::Accepted);
        });
        // The form may open and close inside one handler of the window (a run
        // that ended during the wait): its show and its end are seen as they
        // happen.
        qApp->installEventFilter(this);
        // Read with the wait that outlasts a signal: the tests send storms of
        // them at every thread of the editor, and one would end a read of
        // std::cin.
        std::thread([this] {
            std::string pending;
            char chunk[4096];
            ssize_t got = 0;
            while ((got = waits::read(STDIN_FILENO, chunk, sizeof chunk)) > 0) {
                pending.append(chunk, std::size_t(got));
                for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                    {
                        std::lock_guard lock(m_commandsMutex);
                        m_commands.push_back(QString::fromStdString(pending.substr(0, end)));
                    }
                    pending.erase(0, end + 1);
                    // Queued by name, carrying nothing: the line itself goes
                    // through m_commands under the lock.
                    QMetaObject::invokeMethod(this, "runQueuedCommands", Qt::QueuedConnection);
                }
            }
        }).detach();
        QTimer::singleShot(0, this, [this] {
            if (!m_window->commandServerProblem().isEmpty())
                emitEvent("server-problem " + m_window->commandServerProblem());
            emitEvent(QStringLiteral("ready"));
        });
    }

private slots:
    // The lines read so far, in order; a command that waits in a loop of its
    // own runs the lines that come meanwhile from there.
    void runQueuedCommands()
    {
        for (;;) {
            QString command;
            {
                std::lock_guard lock(m_commandsMutex);
                if (m_commands.empty())
                    return;
                command = std::move(m_commands.front());
                m_commands.pop_front();
            }
            run(command);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* form = qobject_cast<ProgressForm*>(watched); form && form != m_lastForm) {
                // Once per form, however often it is shown.
                m_lastForm = form;
                emitEvent(QStringLiteral("form-open"));
                connect(form, &QObject::destroyed, this, [] { emitEvent(QStringLiteral("form-closed")); });
            }
        return false;
    }

private:
    void run(const QString& command)
    {
        const QString verb = command.section(QLatin1Char(' '), 0, 0);
        const QString argument = command.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("import")) {
            m_window->importActionFiles({argument});
            emitEvent("imported " + argument);
        } else if (verb == QLatin1String("play")) {
            play(argument);
        } else if (verb == QLatin1String("cancel")) {
            ProgressForm* form = m_window->progressForm();
            if (!form) {
                emitEvent(QStringLiteral("error no progress form"));
                return;
            }
            form->buttonBox->button(QDialogButtonBox::Cancel)->click();
            emitEvent(QStringLiteral("cancel-clicked"));
        } else if (verb == QLatin1String("output")) {
            emitEvent("output-window " + m_window->outputWindow()->textEdit()->toPlainText());
        } else if (verb == QLatin1String("output-count")) {
            // The lines the output window holds, how many went, and its words.
            OutputWindow* output = m_window->outputWindow();
            emitEvent(QStringLiteral("output-count %1 gone %2 label %3")
                          .arg(output->textEdit()->document()->blockCount())
                          .arg(output->linesGone())
                          .arg(output->linesGoneShown() ? output->linesGoneLabel()->text() : QString()));
        } else if (verb == QLatin1String("grab")) {
            // Pictures of what the user sees: the main window, and the
            // progress form while one is open.
            m_window->grab().save(argument + QStringLiteral("-main.png"));
            if (ProgressForm* form = m_window->progressForm())
                form->grab().save(argument + QStringLiteral("-progress.png"));
            if (m_window->outputWindow()->isVisible())
                m_window->outputWindow()->grab().save(argument + QStringLiteral("-output.png"));
            emitEvent("grabbed " + argument);
        } else if (verb == QLatin1String("show-output")) {
            m_window->commandNamed(QStringLiteral("actShowOutputWindow"))->trigger();
            emitEvent(QStringLiteral("output-shown"));
        } else if (verb == QLatin1String("make-custom")) {
            makeCustomNodeAction(argument);
        } else if (verb == QLatin1String("edit")) {
            reopen(argument);
        } else if (verb == QLatin1String("font")) {
            // Whether a font row shows the full name as one of Photoshop's
            // fonts or marks it missing.
            emitEvent(QStringLiteral("font %1 %2").arg(fontFamilyIndex(argument) >= 0 ? "listed" : "missing", argument));
        } else if (verb == QLatin1String("link")) {
            emitEvent(QStringLiteral("link %1").arg(PluginLinkState.load()));
        } else if (verb == QLatin1String("take-descriptors")) {
            // Every descriptor the editor has left, held until given back: a
            // table as full as a flood or a low limit can make it.
            takeFreeDescriptors();
            emitEvent(QStringLiteral("descriptors-taken %1").arg(m_heldDescriptors.size()));
        } else if (verb == QLatin1String("give-descriptors")) {
            for (const int descriptor : m_heldDescriptors)
                ::close(descriptor);
            m_heldDescriptors.clear();
            emitEvent(QStringLiteral("descriptors-given"));
        } else if (verb == QLatin1String("marks")) {
            // The mark of the listed action's card (empty: none), and whether
            // its file is to be read again.
            const QList<ActionTreeItem*> items = ActionTreeItem::itemsForFile(argument);
            const QString mark = items.isEmpty() ? QStringLiteral("not listed")
                                                 : m_window->actionsModel()
                                                       ->indexFor(items.first())
                                                       .data(ActionTreeModel::ReadProblemRole)
                                                       .toString();
            emitEvent(QStringLiteral("mark %1 | read again %2")
                          .arg(mark, m_window->filesToReadAgain().contains(argument) ? "yes" : "no"));
        } else if (verb == QLatin1String("open-every-dialog")) {
            openEveryDialog();
        } else if (verb == QLatin1String("threads")) {
            // The process's threads by their ids: a thread made since the
            // last look has an id not seen before.
            QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            std::sort(threads.begin(), threads.end());
            emitEvent("threads " + threads.join(','));
        } else if (verb == QLatin1String("quit")) {
            m_window->close();
        } else {
            emitEvent("error unknown command " + command);
        }
    }

    // As a user does: the action's category, the action, then the command.
    void play(const QString& path)
    {
        const QList<ActionTreeItem*> items = ActionTreeItem::itemsForFile(path);
        if (items.isEmpty()) {
            emitEvent("error not in the list " + path);
            return;
        }
        ActionTreeModel* model = m_window->actionsModel();
        const QModelIndex action = model->indexFor(items.first());
        m_window->categoriesView()->setCurrentIndex(action.parent());
        m_window->actionsView()->setCurrentIndex(action);
        m_window->commandNamed(QStringLiteral("actActionPlay"))->trigger();
        emitEvent("play-returned " + path);
    }

    // Every descriptor the editor has left, held until given back.
    void takeFreeDescriptors()
    {
        for (int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC); descriptor >= 0;
             descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            m_heldDescriptors.push_back(descriptor);
    }

    // A dialog as the user sees it opened: shown, painted and its own threads
    // started, then cancelled.
    int openAndCancel(QDialog& dialog)
    {
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            text = " | " + plain(box->text());
        emitEvent(QStringLiteral("dialog %1 %2%3")
                      .arg(QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle(), text));
        dialog.show();
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        dialog.reject();
        return int(QDialog::Rejected);
    }

    // Every command of the main window, then of each window they opened
    // (the Libraries window, the action editor, the output window), as a
    // user triggers them: every dialog and box they open is shown and
    // cancelled ("dialog <class> <title>"), every window they open is told
    // ("window <title>"). Left out: the commands that end the program or
    // close a window, and the one that hands a folder to the desktop's file
    // manager, another program.
    void openEveryDialog()
    {
        m_walking = true;
        const auto leftOut = [](const QAction* action) {
            const QString name = action->objectName();
            const QString text = action->text().remove(QLatin1Char('&'));
            return action->isSeparator() || action->menu() || text.isEmpty() ||
                   name == QLatin1String("actExit") || name == QLatin1String("actActionOpenLocation") ||
                   text.startsWith(QLatin1String("Close")) || text.startsWith(QLatin1String("Exit")) ||
                   text.startsWith(QLatin1String("Quit"));
        };
        QList<QWidget*> walked;
        QList<QWidget*> windows{m_window};
        int triggered = 0;
        while (!windows.isEmpty()) {
            QWidget* window = windows.takeFirst();
            walked << window;
            // What removes the current category or action goes last: the
            // commands on them open their dialogs first.
            QList<QAction*> actions = window->findChildren<QAction*>();
            std::stable_partition(actions.begin(), actions.end(), [](const QAction* action) {
                return !action->objectName().contains(QLatin1String("Remove"));
            });
            for (QAction* action : actions) {
                if (leftOut(action))
                    continue;
                if (!action->isEnabled())
                    continue;
                // What the last command's dialog gave back is taken too:
                // the table is full at each.
                if (!m_heldDescriptors.empty())
                    takeFreeDescriptors();
                action->trigger();
                ++triggered;
            }
            for (QToolButton* button : window->findChildren<QToolButton*>())
                if (button->isVisible() && button->isEnabled() && !button->menu()) {
                    if (!m_heldDescriptors.empty())
                        takeFreeDescriptors();
                    button->click();
                    ++triggered;
                }
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !qobject_cast<QDialog*>(top) && !qobject_cast<QMenu*>(top) &&
                    !walked.contains(top) && !windows.contains(top)) {
                    emitEvent("window " + top->windowTitle());
                    windows << top;
                }
        }
        m_walking = false;
        // Given back before the event loop goes on: what is looked at is
        // each dialog opened at a full table.
        for (const int descriptor : m_heldDescriptors)
            ::close(descriptor);
        m_heldDescriptors.clear();
        emitEvent(QStringLiteral("walked %1").arg(triggered));
    }

    BrindlewickEditor* actionEditor() const
    {
        return m_window->findChild<BrindlewickEditor*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // As a user does: a new action Start -> Branch -> Branch -> Branch, the
    // first two Branch nodes made a custom node from the selection and saved
    // in the child window, the action saved under path.
    void makeCustomNodeAction(const QString& path)
    {
        m_window->commandNamed(QStringLiteral("actActionNew"))->trigger();
        BrindlewickEditor* editor = actionEditor();
        if (!editor || !editor->isVisible()) {
            emitEvent(QStringLiteral("error no action editor"));
            return;
        }
        editor->setPrompts(std::make_shared<SaveAsPrompts>(path));
        BrindlewickGraphModel& graph = editor->graphModel();
        QtNodes::NodeId previous = *graph.allNodeIds().begin();
        QString previousPort = QStringLiteral("start");
        QList<QtNodes::NodeId> branches;
        for (int i = 0; i < 3; ++i) {
            const QtNodes::NodeId id = graph.addNode(QStringLiteral("Branch"), false,
                                                     QtNodes::AbstractGraphModel::RegularNode, QString());
            graph.setNodeData(id, QtNodes::NodeRole::Position, QPointF(200.0 * (i + 1), 100.0 + 40 * i));
            const QtNodes::ConnectionId c{
                previous, QtNodes::PortIndex(graph.nodeModel(previous)->outPortIndex(previousPort)), id,
                QtNodes::PortIndex(graph.nodeModel(id)->inPortIndex(QStringLiteral("sequence")))};
            graph.addConnection(c);
            branches << id;
            previous = id;
            previousPort = QStringLiteral("true_out");
        }
        editor->scene()->setSelection({branches[0], branches[1]}, {});
        editor->findChild<QToolButton*>(QStringLiteral("btnNewCustomNodeFromSel"))->click();
        BrindlewickEditor* child = editor->childEditor();
        if (!child || !child->isVisible()) {
            emitEvent(QStringLiteral("error no child editor"));
            return;
        }
        emitEvent("child " + child->windowTitle() + " | " + graphSummary(*child));
        child->infoLineEdit("lineEditCaption")->setText(QStringLiteral("Two Branches"));
        child->onSaveCustomNode();
        child->close();
        editor->infoLineEdit("lineEditCaption")->setText(QStringLiteral("Custom Branches"));
        editor->onSaveDocument();
        emitEvent("made " + graphSummary(*editor));
        editor->close();
    }

    // Opens the listed action in the action editor as "&Edit action..." does
    // and tells what it holds.
    void reopen(const QString& path)
    {
        const QList<ActionTreeItem*> items = ActionTreeItem::itemsForFile(path);
        if (items.isEmpty()) {
            emitEvent("error not in the list " + path);
            return;
        }
        const QModelIndex action = m_window->actionsModel()->indexFor(items.first());
        m_window->categoriesView()->setCurrentIndex(action.parent());
        m_window->actionsView()->setCurrentIndex(action);
        m_window->commandNamed(QStringLiteral("actActionEdit"))->trigger();
        BrindlewickEditor* editor = actionEditor();
        if (!editor || !editor->isVisible()) {
            emitEvent(QStringLiteral("error no action editor"));
            return;
        }
        emitEvent("opened " + graphSummary(*editor));
        editor->close();
    }

    MainWindow* m_window;
    QPointer<QObject> m_lastForm;
    std::vector<int> m_heldDescriptors;
    bool m_walking = false;
    std::mutex m_commandsMutex;
    std::deque<QString> m_commands;
    std::atomic<int> m_nodeNotices{0};
};

} // namespace

void installEditorTestDriver(MainWindow* window)
{
    new Driver(window);
}

#include "EditorTestDriver.moc"
