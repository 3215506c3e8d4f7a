#include "plugin/link/RunLinkState.h"

#include <iostream>

#include "plugin/model/BaseNodeDataModel.h"
#include "plugin/model/MissingAnswers.h"

namespace {
thread_local RunLinkState* t_runState = nullptr;
thread_local const char* t_neededAnswer = nullptr;
thread_local bool t_wholeWait = false;
} // namespace

void RunLinkState::watchStop(std::function<bool()> stopped)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = std::move(stopped);
}

bool RunLinkState::stopped() const
{
    if (m_stopRequested.load())
        return true;
    std::function<bool()> stopped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stopped = m_stopped;
    }
    return stopped && stopped();
}

void RunLinkState::markEditorSilent()
{
    if (!m_editorSilent.exchange(true))
        std::cerr << "No editor answers: this run goes on without telling it anything more." << std::endl;
}

void RunLinkState::recordUnanswered(const std::string& what, const std::string& node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_unanswered) {
        m_unanswered = what;
        m_unansweredNode = node;
    }
    m_hasUnanswered = true;
}

std::string RunLinkState::unansweredNode() const
{
    if (!m_hasUnanswered.load())
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unansweredNode;
}

std::optional<std::string> RunLinkState::unanswered() const
{
    // Asked after every node: the common case takes no lock.
    if (!m_hasUnanswered.load())
        return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unanswered;
}

RunLinkScope::RunLinkScope(RunLinkState& state)
    : m_outer(t_runState)
{
    t_runState = &state;
}

RunLinkScope::~RunLinkScope()
{
    t_runState = m_outer;
}

RunLinkState* currentRunLinkState()
{
    return t_runState;
}

NeededAnswer::NeededAnswer(const char* what)
    : m_outer(t_neededAnswer)
{
    t_neededAnswer = what;
}

NeededAnswer::~NeededAnswer()
{
    t_neededAnswer = m_outer;
}

const char* NeededAnswer::current()
{
    return t_neededAnswer;
}

WholeWait::WholeWait()
    : m_outer(t_wholeWait)
{
    t_wholeWait = true;
}

WholeWait::~WholeWait()
{
    t_wholeWait = m_outer;
}

bool WholeWait::active()
{
    return t_wholeWait;
}

void noAnswerFromEditor(bool stopped)
{
    RunLinkState* state = t_runState;
    if (!state || !t_neededAnswer)
        return;
    // Whoever catches the exception, the value it leaves is no answer.
    plugin::noteAnswerMissing();
    // A stopped run is no failure, but its node must not act on a default
    // either.
    if (stopped) {
        state->markAbandonedAtStop();
        throw EditorDidNotAnswer(std::string("the run was stopped while the ") + t_neededAnswer +
                                 " request waited for the editor");
    }
    const std::string what = std::string("no editor answered the ") + t_neededAnswer +
                             " request, and the run needs its answer";
    const plugin::BaseNodeDataModel* asking = plugin::nodeAtWork();
    state->recordUnanswered(what, asking ? plugin::nodeLabel(*asking) : std::string());
    throw EditorDidNotAnswer(what);
}
