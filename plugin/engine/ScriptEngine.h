#pragma once
// The script runner behind the runner's seam: runs the action file a
// descriptor names ('File' an alias, 'prmS' the parameters JSON) on the
// calling thread. Before each run it makes sure the editor's custom-node
// libraries are loaded (asking whether they changed), keeps every loaded
// script in a cache by path (reloading one whose file changed), and makes
// the run the current run, which stop and cancel reach.
//
// The cache, the script counter and the libraries state are shared by the
// command receiver thread and the image editor's thread, so they are used
// under one lock; one context runs on one thread at a time.
//
// A run the editor was told "started" for always ends with the
// script-finished notice, also when the file is missing or broken, has no
// Start node, or its Start node leads nowhere; the reason goes to the
// editor's output window as well. An action holding nodes this plug-in
// cannot make does not run: the reason names them.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "plugin/engine/RunEditorLink.h"
#include "plugin/engine/RunScriptSceneContext.h"
#include "plugin/runner/ScriptRunner.h"

namespace plugin {

class ScriptEngine : public ScriptRunner
{
public:
    explicit ScriptEngine(std::unique_ptr<RunEditorLink> editor = makeLinkedEditor());

    std::int32_t executeRunner(PIActionDescriptor descriptor, bool answeredStarted) override;
    void announceRun() override;
    void releaseCurrentScene() override;
    void cancelCurrentScene() override;
    void stopForShutDown() override;
    void runnerStarted() override;
    bool waitForRunsToEnd(std::chrono::milliseconds limit) override;
    unsigned long long failedNodesOfLastRun() const override;

    // ExecuteRunner with the descriptor already read. The run keeps a
    // RunLinkScope on this thread: once the editor leaves a notice
    // unanswered the run tells it nothing more, a request whose answer it
    // needs and does not get ends it with an error, and a stop ends every
    // wait for the editor.
    std::int32_t runScript(const std::u16string& path, const std::string& parameters, bool answeredStarted);

    // The cached context of a path; null when none.
    std::shared_ptr<RunScriptSceneContext> loadedScript(const std::u16string& path);
    std::shared_ptr<RunScriptSceneContext> currentRun();

private:
    void checkLibraries();
    void installCallbacks(RunScriptSceneContext& context);
    // The early end of a run that never began: the reason to the error
    // stream and, when the editor waits, to its output window with the
    // script-finished notice.
    void endWithoutRun(bool answeredStarted, std::int32_t number, const std::u16string& path,
                       const std::u16string& actionName, const std::string& reason);

    std::unique_ptr<RunEditorLink> m_editor;

    std::mutex m_tablesMutex;
    std::unordered_map<std::u16string, std::shared_ptr<RunScriptSceneContext>> m_loadedScripts;
    std::int32_t m_scriptCounter = 0;
    bool m_librariesLoaded = false;

    // Stops the current run only (a new run's own start).
    void releasePreviousRun();
    // With m_currentRunMutex held: stops the runs on their way and the
    // announced one.
    void stopStartingRuns();

    std::mutex m_currentRunMutex;
    std::shared_ptr<RunScriptSceneContext> m_currentRun;
    // The link states of the runs on their way (libraries, load) and of the
    // current run: stop and cancel reach them before the run has a stop
    // flag of its own.
    std::set<RunLinkState*> m_startingRuns;
    RunLinkState* m_currentLink = nullptr;
    // A run the editor was told "started" for and that has not begun yet,
    // and whether a stop came for it meanwhile.
    bool m_announced = false;
    bool m_announcedStopped = false;
    // The runner shuts down: a run stopped now says so.
    std::atomic<bool> m_shuttingDown{false};
    // Runs inside runScript, and their end.
    int m_runsGoing = 0;
    std::condition_variable m_runEnded;
};

// Installs the script engine and the Photoshop information lists in the
// runner's seams and the linked clipboard for the clipboard loops, once per
// process, and makes every play asynchronous.
void installPluginEngine();

} // namespace plugin
