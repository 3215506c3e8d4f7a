#pragma once
// An in-memory host serving the suites, plays asynchronous as in the
// plug-in, a script engine that tells a recording editor, and a folder of
// action files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"
#include "plugin/engine/ScriptEngine.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/ExecutionQueueDispatcher.h"
#include "tests/plugin/engine/EngineTestSupport.h"

namespace plugin::test {

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
        playAsynchronously = true;
        auto recording = std::make_unique<RecordingEditor>();
        editor = recording.get();
        engine = std::make_unique<ScriptEngine>(std::move(recording));
        folder = temporaryFolder();
        commandLog().clear();
        clearCommandResults();
        waitGate().reset();
        ExecutionQueueDispatcher::setStopGrace(std::chrono::milliseconds(2000));
    }
    void TearDown() override
    {
        waitGate().release();
        joinWaitThreads();
        host->waitUntilIdle(2000);
        engine.reset();
        ReleaseCachedSuites();
        host.reset();
        basicSuite = nullptr;
        pluginRef = nullptr;
        playAsynchronously = false;
        // The folder holds the test's action files, some of them many
        // megabytes: a test leaves none of them behind.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // What the run answers "Do It" with.
    std::int32_t run(const std::string& path, const std::string& parameters = {}, bool answeredStarted = true)
    {
        return engine->runScript(toUtf16(path), parameters, answeredStarted);
    }

    // The 'Cnt ' of every played test event, in order of play.
    std::vector<std::int32_t> playedCounts()
    {
        std::vector<std::int32_t> counts;
        for (const PlayRecord& play : host->plays()) {
            if (play.event != kTestPlayEvent)
                continue;
            const HostValue* count = play.descriptor.find(kTestCountKey);
            counts.push_back(count ? static_cast<std::int32_t>(count->integer) : -1);
        }
        return counts;
    }

    std::unique_ptr<MemHost> host;
    RecordingEditor* editor = nullptr;
    std::unique_ptr<ScriptEngine> engine;
    std::string folder;
};

} // namespace plugin::test
