#include "plugin/engine/RunReport.h"

#include <iterator>

namespace plugin {

namespace {

// Results whose 16 bits are those of one of this system's four-character
// codes, told as the code.
struct FourCharResult
{
    OSErr result;
    const char* code;
};
constexpr FourCharResult kFourCharResults[] = {
    {kErrBWer, "'BWer'"},
    {kErrParm, "'Parm'"},
    {kErrNotImplemented, "'!IMP'"},
};

// What the image editor's own codes mean, where a user can act on it.
struct KnownResult
{
    OSErr result;
    const char* meaning;
};
constexpr KnownResult kKnownResults[] = {
    {-30011, "no document open"},  {-30001, "not available"},   {-128, "cancelled"},
    {paramErr, "parameter error"}, {-30007, "parameter error"}, {kErrParm, "parameter error"},
};

} // namespace

std::string resultText(OSErr result)
{
    std::string text = std::to_string(result);
    for (const FourCharResult& known : kFourCharResults)
        if (known.result == result)
            text = known.code;
    for (const KnownResult& known : kKnownResults)
        if (known.result == result)
            return text + " (" + known.meaning + ")";
    return text;
}

std::string failedNodeLine(const std::string& nodeLabel, OSErr result)
{
    return nodeLabel + " failed: error " + resultText(result) + ".";
}

std::string refusedNodeLine(const std::string& nodeLabel, const std::string& queryLabel, OSErr result)
{
    return nodeLabel + " did not run: " + failedNodeLine(queryLabel, result);
}

std::string moreFailedNodesLine(unsigned long long failed)
{
    const unsigned long long more = failed > kNamedFailedNodes ? failed - kNamedFailedNodes : 0;
    return "... and " + std::to_string(more) + (more == 1 ? " more node" : " more nodes") + " failed (" +
           std::to_string(failed) + " in all).";
}

} // namespace plugin
