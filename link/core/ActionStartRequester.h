#pragma once
// Carries one start request to the plug-in on port 5556 on the program's
// link worker (made at its start, so that a start needs no new thread
// however few descriptors are left) and emits replied exactly once: ok when
// a reply came within 5000 ms, with its bytes ("started", "stopped" or
// "error"); not ok at once when an interruption was asked for before.
// started, replied and finished are emitted on the worker.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "link/core/EditorLinkContext.h"
#include "link/core/ThreadRunGuard.h"

class ActionStartRequester : public QObject
{
    Q_OBJECT

public:
    ActionStartRequester(QByteArray request, QObject* parent, LinkSession& session = zmqContext());

    // int32 0, the action file's path, the parameters as compact JSON (the
    // empty text when there are none), then the group flag byte.
    static QByteArray makeStartRequest(const QString& path, const QString& parametersJson, bool group);

    // The reply that counts as a started run.
    static bool isStarted(const QByteArray& reply);

    // Gives the request to the worker; called once.
    void start();
    // The request ends at once, without a reply.
    void requestInterruption() { m_interrupted = true; }
    // Whether the request ended (or was never started) within the time.
    bool wait(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Whether a reply that did not come failed for want of a descriptor (the
    // program's table of open files and connections was full): set before
    // replied is emitted.
    bool ranOutOfDescriptors() const { return m_outOfDescriptors; }
    // Whether the plug-in's port dropped the connection after its handshake
    // (a port crowded past its bound of keyed connections): set before
    // replied is emitted.
    bool droppedAfterHandshake() const { return m_droppedAfterHandshake; }

signals:
    void started();
    void replied(bool ok, const QByteArray& reply);
    void finished();

private:
    void run();
    // A monitor of the socket's handshakes and ends (an empty socket when it
    // cannot be made), and the reading of its events.
    zmq::socket_t watchDrops(zmq::socket_t& socket);
    void readDrops(zmq::socket_t& events, bool& letIn);

    QByteArray m_request;
    LinkSession& m_session;
    std::atomic<bool> m_interrupted{false};
    std::atomic<bool> m_outOfDescriptors{false};
    std::atomic<bool> m_droppedAfterHandshake{false};
    std::mutex m_mutex;
    std::condition_variable m_endedChanged;
    bool m_running = false;
    // Last: destroyed first.
    ThreadRunGuard m_runGuard;
};
