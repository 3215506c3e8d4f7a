#include "plugin/engine/ScriptEngine.h"

#include <iostream>

#include "photoshop/core/PlayEvents.h"
#include "plugin/engine/LinkedEditorClipboard.h"
#include "plugin/engine/PhotoshopInformationLists.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/link/EditorValueServices.h"
#include "plugin/link/LibraryFiles.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "plugin/runner/InformationLists.h"
#include "plugin/runner/ScriptParameters.h"

namespace plugin {

ScriptEngine::ScriptEngine(std::unique_ptr<RunEditorLink> editor)
    : m_editor(std::move(editor))
{}

void ScriptEngine::executeRunner(PIActionDescriptor descriptor, bool answeredStarted)
{
    std::string path;
    std::string parameters;
    if (descriptor) {
        // A descriptor without 'File' (or 'prmS') leaves the text empty.
        readScriptFile(descriptor, path);
        readScriptParameters(descriptor, parameters);
    }
    runScript(toUtf16(path), parameters, answeredStarted);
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
    context.failureReported = [this](const std::string& line) { m_editor->outputLine(line); };
}

void ScriptEngine::endWithoutRun(bool answeredStarted, std::int32_t number, const std::u16string& path,
                                 const std::u16string& actionName, const std::string& reason)
{
    std::cerr << reason << std::endl;
    if (!answeredStarted)
        return;
    m_editor->outputLine(reason);
    m_editor->scriptFinished(number, path, actionName);
}

void ScriptEngine::runScript(const std::u16string& path, const std::string& parameters, bool answeredStarted)
{
    std::shared_ptr<RunScriptSceneContext> context;
    bool cached = false;
    {
        std::lock_guard<std::mutex> lock(m_tablesMutex);
        checkLibraries();
        releaseCurrentScene();
        if (path.empty()) {
            endWithoutRun(answeredStarted, 0, path, {}, "File path is empty.");
            return;
        }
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
    bool finishedSent = false;
    try {
        if (!cached) {
            if (!context->loadScript(path)) {
                endWithoutRun(answeredStarted, context->scriptNumber, path, {},
                              "Failed to load script from: " + toUtf8(path));
                return;
            }
            std::lock_guard<std::mutex> lock(m_tablesMutex);
            m_loadedScripts[path] = context;
        } else if (RunScriptSceneContext::fileTime(path) != context->lastWriteTime) {
            // A failed reload leaves the context cleared, so the next run
            // tries again.
            context->loadScript(path);
        }
        {
            std::lock_guard<std::mutex> lock(m_currentRunMutex);
            m_currentRun = context;
        }
        const bool ran = context->runWithParameters(parameters);
        finishedSent = context->lastRunBegan();
        if (!ran) {
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          "Failed to execute script: " + toUtf8(path));
        } else if (!finishedSent && answeredStarted) {
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          "The Start node of \"" + toUtf8(path) + "\" leads to no node: nothing was run.");
        }
    } catch (const std::exception& error) {
        if (!finishedSent)
            endWithoutRun(answeredStarted, context->scriptNumber, path, context->actionName,
                          "The run of \"" + toUtf8(path) + "\" failed: " + error.what());
        throw;
    }
}

void ScriptEngine::releaseCurrentScene()
{
    std::lock_guard<std::mutex> lock(m_currentRunMutex);
    if (m_currentRun) {
        m_currentRun->stop();
        m_currentRun.reset();
    }
}

void ScriptEngine::cancelCurrentScene()
{
    std::shared_ptr<RunScriptSceneContext> run;
    {
        std::lock_guard<std::mutex> lock(m_currentRunMutex);
        run = m_currentRun;
    }
    if (run)
        run->stop();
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
        setEditorClipboardService(std::make_shared<LinkedEditorClipboard>());
        // The string and file nodes compute through the editor's services.
        installEditorValueServices();
    });
}

} // namespace plugin
