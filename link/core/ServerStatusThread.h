#pragma once
// Follows the plug-in's status messages on port 5565 and keeps the link
// state: 1 while the last status is at most 2 s old, 2 after a longer
// silence, 0 when the plug-in announces that it stops (then pluginClosed).
// A ZeroMQ error is written to the standard error stream and the thread goes
// on, making its socket again when it could not be made.
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>

#include "link/core/EditorLinkContext.h"
#include "link/core/PluginLinkState.h"
#include "link/core/ThreadRunGuard.h"

namespace zmq_utils {

class ServerStatusThread : public QThread
{
    Q_OBJECT

public:
    explicit ServerStatusThread(LinkSession& session = zmqContext(),
                                std::atomic<std::int32_t>& state = PluginLinkState,
                                QObject* parent = nullptr);

    // The one status thread of the program: made and started when none runs.
    static ServerStatusThread* startInstance();
    // Stops the one status thread, waits for it without a time limit and
    // deletes it; the loop notices the stop within one receive time-out, or
    // at once where interrupt, run once the stop is asked, ends its wait on
    // the link (the context's shut-down).
    static void stopInstance(const std::function<void()>& interrupt = {});

    void requestStop() { m_stop = true; }

signals:
    void pluginClosed();

protected:
    void run() override;

private:
    void onStatus(std::int32_t status);

    LinkSession& m_session;
    std::atomic<std::int32_t>& m_state;
    std::atomic<bool> m_stop{false};
    // Last: destroyed first.
    ThreadRunGuard m_runGuard;
};

} // namespace zmq_utils
