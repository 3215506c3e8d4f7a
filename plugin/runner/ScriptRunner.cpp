#include "plugin/runner/ScriptRunner.h"

#include <iostream>
#include <mutex>
#include <string>

#include "plugin/runner/ScriptParameters.h"

namespace {

// Stands in until the script engine is built in: it names the file it was
// asked to run and runs nothing.
class AbsentScriptRunner : public ScriptRunner
{
public:
    std::int32_t executeRunner(PIActionDescriptor descriptor, bool) override
    {
        std::string path;
        if (descriptor)
            readScriptFile(descriptor, path);
        std::cerr << "The plug-in has no script engine; \"" << path << "\" is not run." << std::endl;
        return kRunFailed;
    }
    void releaseCurrentScene() override {}
    void cancelCurrentScene() override {}
};

std::mutex s_runnerMutex;
std::unique_ptr<ScriptRunner> s_runner;

} // namespace

ScriptRunner& scriptRunner()
{
    std::lock_guard lock(s_runnerMutex);
    if (!s_runner)
        s_runner = std::make_unique<AbsentScriptRunner>();
    return *s_runner;
}

void setScriptRunner(std::unique_ptr<ScriptRunner> runner)
{
    std::lock_guard lock(s_runnerMutex);
    s_runner = std::move(runner);
}
