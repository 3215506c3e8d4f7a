#pragma once
// What the editor link knows of the run on the calling thread:
//
// - whether the run was stopped: an exchange that waits for the editor then
//   gives up within a tenth of a second instead of waiting out its time-out;
// - whether the editor was found silent in this run: once a notice went
//   unanswered, the run sends no further notices (their answers are not
//   used) and says so once; the next run tries again;
// - the first request whose answer the run needed and did not get: such a
//   request raises EditorDidNotAnswer, and the run ends with an error that
//   names it and the node that asked, instead of going on with a default
//   that looks like an answer.
//
// A run opens a RunLinkScope on its thread for its whole length; outside a
// run there is no state, and every request gives its stated default.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

class RunLinkState
{
public:
    RunLinkState() = default;
    RunLinkState(const RunLinkState&) = delete;
    RunLinkState& operator=(const RunLinkState&) = delete;

    // How the run's stop is seen; until set, only requestStop stops it.
    void watchStop(std::function<bool()> stopped);
    // Stops the run also before it has a stop flag of its own (while it
    // asks the editor for its libraries, say).
    void requestStop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested.load(); }
    bool stopped() const;

    bool editorSilent() const { return m_editorSilent.load(); }
    // The editor did not answer a notice: later notices of the run are not
    // sent. The first call writes one line saying so to the error stream.
    void markEditorSilent();

    // The first unanswered request whose answer the run needed, as a text
    // for the user; later ones are not kept. node names the node that
    // asked ("Caption" (node 3)), empty when none was at work.
    void recordUnanswered(const std::string& what, const std::string& node = {});
    std::optional<std::string> unanswered() const;
    // The node of the first unanswered request; empty when none was known.
    std::string unansweredNode() const;
    // A request whose answer the run needed was given up because the run was
    // stopped: no failure, but nothing may act on its missing answer.
    void markAbandonedAtStop() { m_abandonedAtStop = true; }
    bool abandonedAtStop() const { return m_abandonedAtStop.load(); }

private:
    std::function<bool()> m_stopped;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_editorSilent{false};
    std::atomic<bool> m_hasUnanswered{false};
    std::atomic<bool> m_abandonedAtStop{false};
    mutable std::mutex m_mutex;
    std::optional<std::string> m_unanswered;
    std::string m_unansweredNode;
};

// Makes a state the calling thread's run state while it lives (scopes nest:
// the outer one comes back at the end).
class RunLinkScope
{
public:
    explicit RunLinkScope(RunLinkState& state);
    ~RunLinkScope();
    RunLinkScope(const RunLinkScope&) = delete;
    RunLinkScope& operator=(const RunLinkScope&) = delete;

private:
    RunLinkState* m_outer;
};

// The calling thread's run state; null outside a run.
RunLinkState* currentRunLinkState();

// Raised by a request whose answer the run needs when the editor gave none.
class EditorDidNotAnswer : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// While it lives, a request made on this thread inside a run needs its
// answer: without one, the run's state records it and EditorDidNotAnswer is
// raised. what names the node kind that asks ("File Exists").
class NeededAnswer
{
public:
    explicit NeededAnswer(const char* what);
    ~NeededAnswer();
    NeededAnswer(const NeededAnswer&) = delete;
    NeededAnswer& operator=(const NeededAnswer&) = delete;

    // The innermost needed answer of this thread, null when none.
    static const char* current();

private:
    const char* m_outer;
};

// While it lives, exchanges on this thread wait out their whole time-out
// even when the thread's run was stopped: what a stopped run still owes the
// editor (its last lines, its finished notice) is not given up at the stop.
class WholeWait
{
public:
    WholeWait();
    ~WholeWait();
    WholeWait(const WholeWait&) = delete;
    WholeWait& operator=(const WholeWait&) = delete;

    static bool active();

private:
    bool m_outer;
};

// Called by the link when an exchange got no answer (stopped: the run was
// stopped while it waited): inside a run, a needed answer raises
// EditorDidNotAnswer, and is recorded as the run's failure, with the node at
// work on the thread, unless the run was stopped. Either way the answer is
// counted missing on the thread, so no node reads a value computed without it.
void noAnswerFromEditor(bool stopped);
