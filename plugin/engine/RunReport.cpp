#include "plugin/engine/RunReport.h"

#include <system_error>

#include "platform/memhost/HostErrors.h"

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
    {kErrPARM, "'PARM'"},
    {kErrNotImplemented, "'!IMP'"},
};

// What the codes a node can report mean, in words a user can act on: the
// image editor's own (every one pshost gives, kHostErrors, and the common
// ones of the plug-in interface) and this system's (kOwnResults).
struct KnownResult
{
    OSErr result;
    const char* meaning;
};
constexpr KnownResult kKnownResults[] = {
    {kHostErrNoDocument, "no document open"},
    {kHostErrNoSuchElement, "not available"},
    {kHostErrNoSuchKey, "the image editor has no such property"},
    {kHostErrWrongType, "the image editor holds that property as another type"},
    {kHostErrBadHandle, "the image editor was handed an object it does not know"},
    {kHostErrUnknownId, "the image editor does not know that name"},
    {kHostErrNoSuchSuite, "the image editor lacks a service the command needs"},
    {kHostErrBadParameter, "parameter error"},
    {kHostErrIndexRange, "no item at that position"},
    {kHostErrBufferTooSmall, "a text too long for the image editor"},
    {kHostErrNoSuchRequest, "the command was no longer pending"},
    {kHostErrSaveFailed, "the file could not be saved"},
    {kHostErrInjected, "a failure the image editor was told to give"},
    {kHostErrUserCancelled, "cancelled"},
    {kHostErrNotEnoughMemory, "not enough memory"},
    {paramErr, "parameter error"},
    {kFolderNotCreated, "the folder could not be made"},
    {kErrParm, "parameter error"},
    {kErrPARM, "parameter error"},
    {kErrBWer, "the command could not be carried out"},
    {kErrNotImplemented, "an answer of a kind that is not read"},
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
    // The image editor's codes are negative; a positive one is an operating
    // system error that a file step of a builder met (its number as it is).
    if (result > 0)
        return text + " (" + std::generic_category().message(result) + ")";
    return text;
}

std::string failedNodeLine(const std::string& nodeLabel, OSErr result, const std::string& reason)
{
    std::string line = nodeLabel + " failed: error " + resultText(result);
    if (!reason.empty())
        line += ": " + reason;
    if (line.back() != '.')
        line += '.';
    return line;
}

std::string refusedNodeLine(const std::string& nodeLabel, const std::string& queryLabel, OSErr result,
                            const std::string& reason)
{
    return nodeLabel + " did not run: " + failedNodeLine(queryLabel, result, reason);
}

std::string moreFailedNodesLine(unsigned long long failed)
{
    const unsigned long long more = failed > kNamedFailedNodes ? failed - kNamedFailedNodes : 0;
    return "... and " + std::to_string(more) + (more == 1 ? " more node" : " more nodes") + " failed (" +
           std::to_string(failed) + " in all); the editor's log names every one.";
}

} // namespace plugin
