#pragma once
// The seam between the runner's entries and servers and the script engine
// that loads and runs an action file inside Photoshop. The engine installs
// itself with setScriptRunner; until one is installed, a run request is
// reported on the error stream and runs nothing.
#include <chrono>
#include <cstdint>
#include <memory>

#include "base/values/OSErr.h"
#include "platform/photoshop/PITypes.h"

// The results of a run, as the runner's "Do It" answers them: a run that
// failed is never reported as done.
constexpr std::int32_t kRunFailed = static_cast<std::int32_t>(fourCharCode("Parm"));
constexpr std::int32_t kRunStopped = -128; // the user cancelled

class ScriptRunner
{
public:
    virtual ~ScriptRunner() = default;

    // Runs the action file of the descriptor ('File' an alias, 'prmS' the
    // parameters JSON) on the calling thread; the descriptor may be null.
    // answeredStarted: the editor was told "started" and waits for the
    // script-finished notice, which must come also when no run begins.
    // 0 when the run went to its end; kRunFailed when it could not run or
    // ended with an error, kRunStopped when it was stopped.
    virtual std::int32_t executeRunner(PIActionDescriptor descriptor, bool answeredStarted) = 0;
    // The editor is about to be told "started" for a run that another thread
    // begins: a stop or cancel from now on reaches that run (the next one
    // with answeredStarted), also when it comes before the run has begun.
    virtual void announceRun() {}
    // The current run stops before its next node and is no longer current.
    virtual void releaseCurrentScene() = 0;
    // The current run stops before its next node; it stays current.
    virtual void cancelCurrentScene() = 0;
    // The image editor shuts the runner down: the current run stops as a
    // cancel stops it, but tells the editor why before its finished notice,
    // so that the editor never takes it for a run that went to its end.
    virtual void stopForShutDown() { cancelCurrentScene(); }
    // The runner started again after a shut-down: stops are the editor's own.
    virtual void runnerStarted() {}
    // Waits up to the limit for every run on its way to end (its finished
    // notice sent); true when none goes any more.
    virtual bool waitForRunsToEnd(std::chrono::milliseconds limit)
    {
        (void)limit;
        return true;
    }
    // How many nodes failed (reported a result other than 0, which does not
    // end a run) in the last run executeRunner made on the calling thread;
    // 0 before any.
    virtual unsigned long long failedNodesOfLastRun() const { return 0; }
};

// The installed runner; never null.
ScriptRunner& scriptRunner();
// Installs a runner (null puts the stand-in back).
void setScriptRunner(std::unique_ptr<ScriptRunner> runner);
