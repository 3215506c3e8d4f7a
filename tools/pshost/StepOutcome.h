#pragma once
// How a replayed step ended, as pshost tells it on its error stream and in
// its exit status: a whole run is 0 and says nothing; a run in which nodes
// failed, one that was stopped, and one that could not run or ended with an
// error are 1 and say so. ("Do It" answers a run whose nodes failed with 0,
// as the image editor expects of a step that went to its end.)
#include <cstdint>
#include <string>

struct StepOutcome
{
    int status = 0;
    std::string line; // empty for a whole run
};

// "Do It"'s result as a user reads it: a four-character code as its
// characters, any other number as it is, with what it means where pshost
// knows ("'Parm' (the plug-in could not run it, or its run ended with an
// error)", "-128 (stopped)", "7").
std::string stepResultText(std::int32_t result);

StepOutcome stepOutcome(const std::string& file, std::int32_t result, unsigned long long failedNodes);
