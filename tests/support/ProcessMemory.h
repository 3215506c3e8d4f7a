#pragma once
// A process's resident memory and processor time, read from /proc, for
// benchmarks that report them.
#include <unistd.h>

#include <fstream>
#include <sstream>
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

// The processor time the process (its id, or "self") has used so far, user
// and system, in seconds; 0 when it cannot be read.
inline double processorSeconds(const std::string& process = "self")
{
    std::ifstream stat("/proc/" + process + "/stat");
    std::string text;
    std::getline(stat, text);
    // The name in brackets may hold spaces: the fields are counted after it.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}
