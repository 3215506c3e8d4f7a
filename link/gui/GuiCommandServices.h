#pragma once
// The command server's services in the running editor. Clipboard reads are
// handed to the GUI thread and the server thread waits for their result; the
// wait gives up when the messaging context shuts down, so a GUI thread that
// has already left its event loop never holds the shut-down up. Output lines
// leave through newLogMessage, which the shell connects to the UI log.
//
// The object lives in the GUI thread (the window that makes it lives there):
// the handed-over work runs in this object's thread.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "link/core/EditorCommandServices.h"
#include "link/curve/LinkSession.h"

class GuiCommandServices : public QObject, public EditorCommandServices
{
    Q_OBJECT

public:
    explicit GuiCommandServices(LinkSession& session, QObject* parent = nullptr);

    // The libraries' list reader and modified flag of the libraries window.
    // Until they are set the editor has no libraries to offer. They may be
    // set while the server already runs: it takes them under the lock.
    void setLibraryListReader(std::function<QStringList(const QString& folder)> reader);
    void setLibrariesModifiedFlag(std::function<bool()> flag);

    // A GUI thread that is about to wait for the server thread: a clipboard
    // read waiting for the GUI thread gives up.
    void stop() { m_stopping = true; }

    QString librariesFolder() override;
    QStringList libraryFileNames(const QString& folder) override;
    bool librariesModified() override;
    void writeOutputLine(const QString& line, bool writeTime) override;
    bool clipboardHasUrls() override;
    QStringList clipboardFilePaths() override;
    bool clipboardHasImage() override;
    QSize clipboardImageSize() override;

signals:
    void newLogMessage(const QString& message, bool writeTime);

private slots:
    // Runs the work queued for the GUI thread, in order.
    void runPendingWork();

private:
    // One piece of work for the GUI thread; `done` is set under m_mutex once
    // it has run, and its result lives with the work itself, so work that
    // runs after its caller gave up writes into nothing anyone still reads.
    struct PendingWork
    {
        std::function<void()> run;
        bool done = false;
    };

    template<typename T> T onGuiThread(std::function<T()> work);

    LinkSession& m_session;
    std::function<QStringList(const QString&)> m_libraryListReader;
    std::function<bool()> m_librariesModified;
    std::atomic<bool> m_stopping{false};
    // The two readers above, the queue and the done flags are handed over
    // under m_mutex; the server thread waits on m_workDone.
    std::mutex m_mutex;
    std::condition_variable m_workDone;
    std::deque<std::shared_ptr<PendingWork>> m_pending;
};
