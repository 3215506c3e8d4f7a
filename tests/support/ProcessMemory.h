#pragma once
// A process's resident memory, read from /proc, for benchmarks that report it.
#include <fstream>
#include <string>

// The resident memory of the process (its id, or "self"), in kilobytes; 0
// when it cannot be read.
inline double residentKilobytes(const std::string& process = "self")
{
    std::ifstream status("/proc/" + process + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    }
    return 0;
}
