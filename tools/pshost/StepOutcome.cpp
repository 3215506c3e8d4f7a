/*
 * Turns the number a replayed step returned, and its count of failed nodes, into pshost's exit
 * status and one line for the user. stepOutcome picks the case and stepResultText words the
 * number.
 */
#include "tools/pshost/StepOutcome.h"

#include "plugin/runner/ScriptRunner.h"

namespace {

struct KnownResult
{
    std::int32_t result;
    const char* meaning;
};

// The results the plug-in's runner answers "Do It" with.
constexpr KnownResult kKnownResults[] = {
    {kRunFailed, "the plug-in could not run it, or its run ended with an error"},
    {kRunStopped, "stopped"},
};

bool printable(std::uint32_t byte)
{
    return byte >= 0x20 && byte <= 0x7e;
}

} // namespace

std::string stepResultText(std::int32_t result)
{
    // Unsigned, so the shifts bring in no sign bits.
    const auto bits = static_cast<std::uint32_t>(result);
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const std::uint32_t byte = (bits >> shift) & 0xffu;
        // One unprintable byte makes the whole result a number: -128 is 0xffffff80, whose first
        // byte 0xff already fails, so it reads "-128".
        if (!printable(byte)) {
            text.clear();
            break;
        }
        text.push_back(static_cast<char>(byte));
    }
    text = text.empty() ? std::to_string(result) : "'" + text + "'";
    for (const KnownResult& known : kKnownResults)
        if (known.result == result)
            return text + " (" + known.meaning + ")";
    return text;
}

StepOutcome stepOutcome(const std::string& file, std::int32_t result, unsigned long long failedNodes)
{
    const std::string step = "pshost: the replayed step " + file;
    // Tested before the general failure, since a stopped run is nonzero too.
    if (result == kRunStopped)
        return {1, step + " was stopped before its end: result " + stepResultText(result)};
    if (result != 0)
        return {1, step + " failed: result " + stepResultText(result)};
    if (failedNodes == 0)
        return {0, {}};
    const std::string nodes = failedNodes == 1 ? "1 of its nodes" : std::to_string(failedNodes) + " of its nodes";
    return {1, step + " went to its end, but " + nodes + " failed (named above)"};
}
