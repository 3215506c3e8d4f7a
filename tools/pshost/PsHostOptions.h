#pragma once
// pshost's command line.
#include <optional>
#include <string>

struct PsHostOptions
{
    std::string pluginPath;
    std::string fixturePath;             // empty: no documents
    std::string logPath;                 // empty: the standard output
    std::optional<std::string> playFile; // a replayed step's 'File'
    std::string playParameters;          // its 'prmS'
    bool serve = false;                  // stay until SIGTERM or SIGINT
    bool help = false;
};

// Reads the arguments; false with a message for arguments it does not know.
bool parsePsHostOptions(int argc, char* argv[], PsHostOptions& options, std::string& error);

const char* psHostHelp();
