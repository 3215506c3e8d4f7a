#include "plugin/runner/RunnerLifecycle.h"

#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/system/InstallPathSetting.h"
#include "platform/system/ProcessLauncher.h"
#include "platform/system/WorkerThread.h"
#include "plugin/link/EditorLink.h"
#include "plugin/runner/PluginSocketServers.h"
#include "plugin/runner/ScriptRunner.h"

namespace {

std::unique_ptr<std::thread> s_statusPublisher;
std::unique_ptr<std::thread> s_commandsReceiver;
std::unique_ptr<std::thread> s_getCommands;
std::unique_ptr<std::thread> s_cancel;

std::mutex s_stopMutex;
std::condition_variable s_stopSignal;

void joinAndDrop(std::unique_ptr<std::thread>& thread, const char* missing)
{
    if (!thread)
        throw std::runtime_error(missing);
    thread->join();
    thread.reset();
}

const char* const kEditorFolder = "App";
const char* const kEditorProgram = "Brindlewick";

} // namespace

bool waitWhileRunning(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(s_stopMutex);
    return !s_stopSignal.wait_until(lock, deadline, [] { return !runnerRunning.load(); });
}

std::int32_t startRunner()
{
    if (runnerContext)
        return 0;
    try {
        runnerContext = LinkSession::fromEnvironment(LinkSide::Plugin);
        if (!runnerContext->canLink())
            std::cerr << "The link to the editor is off: " << runnerContext->whyNotLinked() << std::endl;
        {
            std::lock_guard lock(s_stopMutex);
            runnerRunning.exchange(true);
        }
        scriptRunner().runnerStarted();
        // The workers (the reaper of the editor the launcher starts among
        // them) are made with the runner's own threads, at the start.
        startWorkers();
        s_statusPublisher = std::make_unique<std::thread>(statusPublisherThread);
        s_commandsReceiver = std::make_unique<std::thread>(commandsReceiverThread);
        s_getCommands = std::make_unique<std::thread>(getCommandsThread);
        s_cancel = std::make_unique<std::thread>(cancelThread);
        return 0;
    } catch (const std::exception&) {
        return kResultParm;
    }
}

std::int32_t stopRunner()
{
    {
        std::lock_guard lock(s_stopMutex);
        runnerRunning.exchange(false);
    }
    s_stopSignal.notify_all();
    try {
        // The run stops at its next node and tells the editor why, with its
        // finished notice, while the link still works; one that does not get
        // there in time (a node that waits for the image editor) is cut off
        // by the context's shut-down below.
        scriptRunner().stopForShutDown();
        scriptRunner().waitForRunsToEnd(kRunEndAtShutDown);
        joinAndDrop(s_statusPublisher, "Bad thread pointer 1.");
        if (!runnerContext)
            throw std::runtime_error("Bad ZeroMQ context pointer.");
        runnerContext->shutdown();
        joinAndDrop(s_commandsReceiver, "Bad thread pointer 2.");
        joinAndDrop(s_getCommands, "Bad thread pointer 3.");
        joinAndDrop(s_cancel, "Bad thread pointer 4.");
        {
            std::lock_guard lock(editorLinkMutex);
            closeEditorSocket();
        }
        runnerContext.reset();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "Standard exception: " << error.what() << std::endl;
        return kResultParm;
    } catch (...) {
        std::cerr << "Unknown exception occurred." << std::endl;
        return 0;
    }
}

int launchEditor()
{
    const std::string folder = readInstallPath();
    if (folder.empty() || folder.front() != '/') {
        // A relative program path would start whatever lies below the image
        // editor's current folder.
        std::cerr << "The editor is not started: the install path \"" << folder
                  << "\" is not an absolute folder." << std::endl;
        return 0;
    }
    startProcess(joinPath(joinPath(folder, kEditorFolder), kEditorProgram), {});
    return 0;
}
