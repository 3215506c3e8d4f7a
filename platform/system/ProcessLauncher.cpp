#include "platform/system/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <mutex>
#include <vector>

#include "platform/system/WorkerThread.h"
#include "platform/waits/InterruptedWaits.h"

extern char** environ;

namespace {

bool isBareDrive(const std::string& part)
{
    return part.size() == 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

std::string parentFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// How often the reaper looks whether a started program has ended: a program
// that ends stays in the process table at most this long.
constexpr auto kReapEvery = std::chrono::milliseconds(500);

// The started programs not reaped yet, and whether the reaper looks at them.
std::mutex gChildrenMutex;
std::vector<pid_t> gChildren;
bool gReaping = false;

// Reaps every started program that has ended; true while one still runs.
bool reapEnded()
{
    const std::lock_guard<std::mutex> lock(gChildrenMutex);
    gChildren.erase(std::remove_if(gChildren.begin(), gChildren.end(),
                                   [](pid_t child) {
                                       int status = 0;
                                       // 0: still running; the child, or an
                                       // error (none to reap): done with it.
                                       return waits::waitpid(child, &status, WNOHANG) != 0;
                                   }),
                    gChildren.end());
    gReaping = !gChildren.empty();
    return gReaping;
}

// Nobody waits for a started program; the reaper worker, made at the
// program's start, reaps it when it ends, so that it leaves no zombie behind
// in the host's process table and no thread is made for it.
void reapWhenEnded(pid_t child)
{
    const std::lock_guard<std::mutex> lock(gChildrenMutex);
    gChildren.push_back(child);
    if (gReaping)
        return;
    gReaping = true;
    worker(Work::ChildReaping).postRepeating(kReapEvery, reapEnded);
}

} // namespace

std::string joinPath(const std::string& left, const std::string& right)
{
    if (left.empty() || left.back() == '/' || left.back() == '\\' || isBareDrive(left))
        return left + right;
    return left + "/" + right;
}

std::string quoteCommandLineArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < argument.size() && argument[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i == argument.size()) {
            quoted.append(2 * backslashes, '\\');
            break;
        }
        if (argument[i] == '"') {
            quoted.append(2 * backslashes + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        quoted += argument[i];
    }
    return quoted + "\"";
}

std::string commandLine(const std::string& programPath, const std::vector<std::string>& arguments)
{
    std::string line = quoteCommandLineArgument(programPath);
    for (const std::string& argument : arguments)
        line += " " + quoteCommandLineArgument(argument);
    return line;
}

bool startProcess(const std::string& programPath, const std::vector<std::string>& arguments)
{
    std::vector<std::string> argumentTexts{programPath};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string folder = parentFolder(programPath);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error = posix_spawn(&child, programPath.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::cerr << "posix_spawn failed, error=" << error << "\n";
        return false;
    }
    reapWhenEnded(child);
    return true;
}
