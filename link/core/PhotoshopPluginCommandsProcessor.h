#pragma once
// The editor's command server: one REP socket bound on port 5558, served by a
// thread of its own, answering the plug-in's run notifications, output lines,
// library questions, clipboard reads and text and file services, one request
// at a time with exactly one reply each. Its loop ends when the messaging
// context is shut down; any other ZeroMQ error is written to the standard
// error stream and the loop goes on. A port another program holds as the
// server starts is bound as soon as it is free.
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdint>

#include "link/core/CommandTable.h"
#include "link/core/EditorCommandServices.h"
#include "link/core/EditorLinkContext.h"
#include "link/core/ThreadRunGuard.h"

class PhotoshopPluginCommandsProcessor : public QThread
{
    Q_OBJECT

public:
    // The write-time bytes of the report lines: a node that failed (or how
    // many did), why a run ended early, and a node that failed past those
    // the output window names, which goes to the log alone. 1 is an
    // ordinary line.
    enum ReportKind
    {
        FailedNodeLine = 2,
        RunEndedLine = 3,
        FailedNodeLogLine = 4,
    };

    PhotoshopPluginCommandsProcessor(EditorCommandServices& services, QObject* parent,
                                     LinkSession& session = zmqContext());
    // Stops the loop and waits for it: the thread never outlives the object
    // whose members it reads.
    ~PhotoshopPluginCommandsProcessor() override;

    // Ends the loop within one receive time-out without shutting the
    // messaging context down (a window that goes while others keep linking).
    void requestStop() { m_stop = true; }

signals:
    void scriptStarted(quint32 scriptID, const QString& scriptFileName, const QString& scriptTitle);
    void scriptFinished(quint32 scriptID, const QString& scriptFileName, const QString& scriptTitle);
    void newNodeStarted(quint32 scriptID, const QString& nodeCaption);
    // An output line of the run's own report (besides going to the output
    // window, but for one of the log alone): the plug-in marks it by its
    // write-time byte, which stays non-zero, so the line is shown with its
    // time as any other.
    void runReportLine(const QString& line, int kind);
    // The server could not start (the port is taken, the link is refused):
    // the message is for the user. A port another program holds is bound
    // once it is free, and serverListening follows.
    void serverFailed(const QString& message);
    void serverListening();

protected:
    void run() override;

private:
    // Binds the server's socket, waiting while another program holds the
    // port; false when the loop is to end first (its stop, the context's end).
    bool bindServer(zmq::socket_t& socket);
    // Whether the stop was requested within the time.
    bool stopWithin(std::chrono::milliseconds time) const;
    void registerHostCommands();
    void registerClipboardCommands();
    // The short int32 answer; a failure to send it is swallowed.
    static void reply(zmq::socket_t& socket, std::int32_t value);

    EditorCommandServices& m_services;
    LinkSession& m_session;
    CommandTable m_commands;
    std::atomic<bool> m_stop{false};
    // Last: destroyed first.
    ThreadRunGuard m_runGuard;
};
