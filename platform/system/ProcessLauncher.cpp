#include "platform/system/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <iostream>
#include <thread>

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
    // Nobody waits for the program; this reaps it when it ends, so that it
    // leaves no zombie behind in the host's process table.
    std::thread([child] {
        int status = 0;
        waits::waitpid(child, &status, 0);
    }).detach();
    return true;
}
