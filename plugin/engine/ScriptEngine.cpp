#include "plugin/engine/ScriptEngine.h"

#include <iostream>

#include "photoshop/core/PlayEvents.h"
#include "plugin/catalogue/actionsets/PluginActionSets.h"
#include "plugin/catalogue/presets/PluginPhotoshopLists.h"
#include "plugin/engine/ActionFileProblems.h"
#include "plugin/engine/LinkedEditorClipboard.h"
#include "plugin/engine/PhotoshopInformationLists.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/link/EditorValueServices.h"
#include "plugin/link/LibraryFiles.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "plugin/runner/InformationLists.h"
#include "plugin/runner/ScriptParameters.h"

namespace plugin {

namespace {

// Per thread: a run started from the editor's link on its own thread does
// not change what a replayed step on the image editor's thread reads.
thread_local unsigned long long t_failedNodesOfLastRun = 0;

// Why a run stopped at the runner's shut-down did not go to its end.
std::string shutDownLine(const std::u16string& path)
{
    return "The run of \"" + toUtf8(path) + "\" was stopped before its end: Photoshop is shutting the plug-in down.";
}

} // namespace

ScriptEngine::ScriptEngine(std::unique_ptr<RunEditorLink> editor)
    : m_editor(std::move(editor))
{}

std::int32_t ScriptEngine::executeRunner(PIActionDescriptor descriptor, bool answeredStarted)
{
    std::string path;
    std::string parameters;
    if (descriptor) {
        // A descriptor without 'File' (or 'prmS') leaves the text empty.
        readScriptFile(descriptor, path);
        readScriptParameters(descriptor, parameters);
    }
    return runScript(toUtf16(path), parameters, answeredStarted);
}

void ScriptEngine::checkLibraries()
{
    if (m_editor->librariesModified()) {
        m_librariesLoaded = false;
        clearLibraryTables();
    }
    if (!m_librariesLoaded) {
        m_editor->loadLibraries();
        m_librariesLoaded = true;
    }
}

void ScriptEngine::installCallbacks(RunScriptSceneContext& context)
{
    // The context outlives none of these: it is cached by this engine.
    RunScriptSceneContext* self = &context;
    context.scriptStarted = [this, self] {
        m_editor->scriptStarted(self->scriptNumber, self->scriptPath, self->actionName);
    };
    context.scriptFinished = [this, self] {
        m_editor->scriptFinished(self->scriptNumber, self->scriptPath, self->actionName);
    };
    context.newNodeExecStarted = [this, self](const std::u16string& caption) {
        m_editor->nodeStarted(self->scriptNumber, caption);
        return true;
    };
    context.reportLine = [this](const std::string& line, RunEditorLink::Report kind) {
        m_editor->reportLine(line, kind);
    };
    context.outputLine = [this](const std::string& line) { m_editor->outputLine(line); };
    context.stopReason = [this, self] { return m_shuttingDown ? shutDownLine(self->scriptPath) : std::string(); };
}

void ScriptEngine::endWithoutRun(bool answeredStarted, std::int32_t number, const std::u16string& path,
                                 const std::u16string& actionName, const std::string& reason)
{
    if (!reason.empty())
        std::cerr << reason << std::endl;
    if (!answeredStarted)
        return;
    // The editor ends a run on the finished notice of the run it was told
    // of: a run that never began is told as one that began and ended at
    // once, with its reason between. A run stopped on its way owes these too.
    const WholeWait whole;
    m_editor->scriptStarted(number, path, actionName);
    if (!reason.empty())
        m_editor->reportLine(reason, RunEditorLink::Report::RunEnded);
    m_editor->scriptFinished(number, path, actionName);
}

namespace {

// "Foo" (node 3), "Bar" (node 7) and 2 more.
std::string namedNodes(const std::vector<std::pair<std::uint32_t, std::string>>& nodes)
{
    constexpr std::size_t kNamed = 5;
    std::string text;
    for (std::size_t i = 0; i < nodes.size() && i < kNamed; ++i)
        text += (i ? ", \"" : "\"") + nodes[i].second + "\" (node " + std::to_string(nodes[i].first) + ")";
    if (nodes.size() > kNamed)
        text += " and " + std::to_string(nodes.size() - kNamed) + " more";
    return text;
}

// "Failed to load script from: <path>: <reason>".
std::string loadFailure(const std::u16string& path, const std::string& reason)
{
    return "Failed to load script from: " + toUtf8(path) + ": " + reason;
}

} // namespace

std::int32_t ScriptEngine::runScript(const std::u16string& path, const std::string& parameters,
                                     bool answeredStarted)
{
    t_failedNodesOfLastRun = 0;
    RunLinkState link;
    const RunLinkScope scope(link);
    {
        std::lock_guard<std::mutex> lock(m_currentRunMutex);
        ++m_runsGoing;
        m_startingRuns.insert(&link);
        // The stop that came between the "started" answer and this moment
        // is this run's.
        if (answeredStarted && m_announced) {
            m_announced = false;
            if (m_announcedStopped)
                link.requestStop();
        }
    }
    struct Leave
    {
        ScriptEngine& engine;
        RunLinkState& link;
        ~Leave()
        {
            {
                std::lock_guard<std::mutex> lock(engine.m_currentRunMutex);
                engine.m_startingRuns.erase(&link);
                if (engine.m_currentLink == &link)
                    engine.m_currentLink = nullptr;
                --engine.m_runsGoing;
            }
            engine.m_runEnded.notify_all();
        }
    } leave{*this, link};
    std::shared_ptr<RunScriptSceneContext> context;
    bool cached = false;
    {
        std::lock_guard<std::mutex> lock(m_tablesMutex);
        releasePreviousRun();
        // What a look at the file shows is said before the editor is asked
        // anything (a missing editor costs its time-out).
        if (path.empty()) {
            endWithoutRun(answeredStarted, 0, path, {}, "File path is empty.");
            return kRunFailed;
        }
        if (const std::string problem = actionFileProblemAtFirstLook(path); !problem.empty()) {
            const auto found = m_loadedScripts.find(path);
            const std::int32_t number = found != m_loadedScripts.end() ? found->second->scriptNumber : ++m_scriptCounter;
            endWithoutRun(answeredStarted, number, path, {}, loadFailure(path, problem));
            return kRunFailed;
        }
        checkLibraries();
        const auto found = m_loadedScripts.find(path);
        if (found != m_loadedScripts.end()) {
            context = found->second;
            cached = true;
        } else {
            context = std::make_shared<RunScriptSceneContext>();
            context->scriptNumber = ++m_scriptCounter;
            installCallbacks(*context);
        }
    }
    std::lock_guard<std::mutex> use(context->useMutex());
    // The context stays alive in the cache or in this call.
    link.watchStop([raw = context.get()] { return raw->isStopped(); });
    bool finishedSent = false;
    try {
        if (!cached) {
            if (!context->loadScript(path)) {
                endWithoutRun(answeredStarted, context->scriptNumber, path, {},
                              loadFailure(path, actionFileProblemAfterLoad(path)));
                return kRunFailed;
            }
            std::lock_guard<std::mutex> lock(m_tablesMutex);
            m_loadedScripts[path] = context;
        } else if (RunScriptSceneContext::fileTime(path) != context->lastWriteTime) {
            // A failed reload leaves the context cleared, so the next run
            // tries again.
            if (!context->loadScript(path)) {
                endWithoutRun(answeredStarted, context->scriptNumber, path, {},
                              "Failed to execute script: " + toUtf8(path) + ": " +
                                  actionFileProblemAfterLoad(path));
                return kRunFailed;
            }
        }
        // (Without a Start node it cannot run at all, which is said below.)
        if (context->startNode && !context->unmadeNodes.empty()) {
            // Running the rest would skip the work of these nodes and still
            // look like a whole run.
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          "The action \"" + toUtf8(path) + "\" is not run: it holds nodes the plug-in cannot make: " +
                              namedNodes(context->unmadeNodes) + ".");
            return kRunFailed;
        }
        {
            std::lock_guard<std::mutex> lock(m_currentRunMutex);
            m_currentRun = context;
            m_startingRuns.erase(&link);
            m_currentLink = &link;
        }
        if (link.stopRequested()) {
            // Stopped on its way: nothing ran.
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          m_shuttingDown ? shutDownLine(path) : std::string());
            return kRunStopped;
        }
        const bool ran = context->runWithParameters(parameters);
        t_failedNodesOfLastRun = context->lastRunFailedNodes();
        finishedSent = context->lastRunBegan();
        if (!ran) {
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          "Failed to execute script: " + toUtf8(path));
            return kRunFailed;
        }
        if (!finishedSent) {
            // Nothing ran: no success, whoever asked for the run.
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          "The Start node of \"" + toUtf8(path) + "\" leads to no node: nothing was run.");
            return context->isStopped() ? kRunStopped : kRunFailed;
        }
        if (context->lastRunFailed())
            return kRunFailed;
        return context->isStopped() ? kRunStopped : 0;
    } catch (const std::exception& error) {
        if (!finishedSent)
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          "The run of \"" + toUtf8(path) + "\" failed: " + error.what());
        throw;
    }
}

unsigned long long ScriptEngine::failedNodesOfLastRun() const
{
    return t_failedNodesOfLastRun;
}

void ScriptEngine::releasePreviousRun()
{
    std::lock_guard<std::mutex> lock(m_currentRunMutex);
    if (m_currentLink)
        m_currentLink->requestStop();
    if (m_currentRun) {
        m_currentRun->stop();
        m_currentRun.reset();
    }
}

void ScriptEngine::announceRun()
{
    std::lock_guard<std::mutex> lock(m_currentRunMutex);
    m_announced = true;
    m_announcedStopped = false;
}

void ScriptEngine::stopStartingRuns()
{
    for (RunLinkState* starting : m_startingRuns)
        starting->requestStop();
    if (m_announced)
        m_announcedStopped = true;
}

void ScriptEngine::releaseCurrentScene()
{
    {
        std::lock_guard<std::mutex> lock(m_currentRunMutex);
        stopStartingRuns();
    }
    releasePreviousRun();
}

void ScriptEngine::cancelCurrentScene()
{
    std::shared_ptr<RunScriptSceneContext> run;
    {
        std::lock_guard<std::mutex> lock(m_currentRunMutex);
        run = m_currentRun;
        stopStartingRuns();
        if (m_currentLink)
            m_currentLink->requestStop();
    }
    if (run)
        run->stop();
}

void ScriptEngine::stopForShutDown()
{
    m_shuttingDown = true;
    cancelCurrentScene();
}

void ScriptEngine::runnerStarted()
{
    m_shuttingDown = false;
}

bool ScriptEngine::waitForRunsToEnd(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_currentRunMutex);
    return m_runEnded.wait_for(lock, limit, [this] { return m_runsGoing == 0; });
}

std::shared_ptr<RunScriptSceneContext> ScriptEngine::loadedScript(const std::u16string& path)
{
    std::lock_guard<std::mutex> lock(m_tablesMutex);
    const auto found = m_loadedScripts.find(path);
    return found == m_loadedScripts.end() ? nullptr : found->second;
}

std::shared_ptr<RunScriptSceneContext> ScriptEngine::currentRun()
{
    std::lock_guard<std::mutex> lock(m_currentRunMutex);
    return m_currentRun;
}

void installPluginEngine()
{
    static std::once_flag once;
    std::call_once(once, [] {
        playAsynchronously = true;
        setScriptRunner(std::make_unique<ScriptEngine>());
        setInformationLists(std::make_unique<PhotoshopInformationLists>());
        // The preset and font nodes read the same lists.
        installPluginPhotoshopLists();
        // Play Action resolves its Action value against the same action sets.
        installPluginActionSets();
        setEditorClipboardService(std::make_shared<LinkedEditorClipboard>());
        // The string and file nodes compute through the editor's services.
        installEditorValueServices();
    });
}

} // namespace plugin
