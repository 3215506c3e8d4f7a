#pragma once
// What a node that tells a failing command's reason also is: the side whose
// run reports name reasons (the plug-in's node model) implements it beside
// the neutral node interface, and shared code reaches it through
// ReportToNode with a reason (photoshop/core/FailureReason.h).
#include <string>

class FailureReasonSink
{
public:
    // Why the command the node reports next failed, in words for the user:
    // the image editor's own text, or what a builder found. Told just before
    // the failing result.
    virtual void reportFailureReason(const std::string& reason) = 0;

protected:
    ~FailureReasonSink() = default;
};
