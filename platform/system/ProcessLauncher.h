#pragma once
// Starting a program as a new, independent process: posix_spawn where
// Windows has CreateProcessW. The caller neither waits for the process nor
// keeps it.
#include <string>
#include <vector>

// Joins two path parts with "/" unless the left part is empty, already ends
// in "/" or "\", or is a bare drive letter with its colon.
std::string joinPath(const std::string& left, const std::string& right);

// The quoting that a Windows command-line parser undoes: an argument without
// space, tab, line feed, vertical tab or double quote stays as it is; any
// other is enclosed in double quotes with its backslashes and quotes escaped.
std::string quoteCommandLineArgument(const std::string& argument);

// The command line of a program and its arguments, each quoted.
std::string commandLine(const std::string& programPath, const std::vector<std::string>& arguments);

// Starts the program with the arguments, in the program's folder as working
// directory. A failure writes "posix_spawn failed, error=" and the error
// number to the standard error stream. True when the process was created.
bool startProcess(const std::string& programPath, const std::vector<std::string>& arguments);
