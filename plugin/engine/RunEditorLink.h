#pragma once
// What the script runner tells and asks the editor around a run: whether the
// libraries changed (request 257), the libraries themselves (request 256 and
// the files it lists), the run notifications and output lines (258). The
// linked form goes over the plug-in's editor link; tests put their own.
#include <cstdint>
#include <memory>
#include <string>

namespace plugin {

class RunEditorLink
{
public:
    virtual ~RunEditorLink() = default;

    // True when the editor reports changed libraries.
    virtual bool librariesModified() = 0;
    // Asks for the libraries list and loads every library file it names.
    virtual void loadLibraries() = 0;
    virtual void scriptStarted(std::int32_t scriptNumber, const std::u16string& path,
                               const std::u16string& actionName) = 0;
    virtual void scriptFinished(std::int32_t scriptNumber, const std::u16string& path,
                                const std::u16string& actionName) = 0;
    virtual void nodeStarted(std::int32_t scriptNumber, const std::u16string& caption) = 0;
    virtual void outputLine(const std::string& line) = 0;
    // A line of the run's own report: a node that failed (or the count of
    // those that did), or why the run did not finish. The editor shows it as
    // an output line and tells the user about it when the run ends.
    // A node past the first kNamedFailedNodes that failed goes to the
    // editor's log only: the output window names the first ones and counts
    // the rest.
    enum class Report
    {
        FailedNode,
        RunEnded,
        FailedNodeInLog,
    };
    virtual void reportLine(const std::string& line, Report kind)
    {
        (void)kind;
        outputLine(line);
    }
};

// The output line's write-time byte of a report line: still non-zero (the
// line is shown with its time), and telling the editor what the line is.
// 1 is an ordinary line.
constexpr std::uint8_t kFailedNodeLine = 2;
constexpr std::uint8_t kRunEndedLine = 3;
constexpr std::uint8_t kFailedNodeLogLine = 4;

// The UTF-16 units a run's line goes to the editor in. A line holds the
// host's own texts (a refusal naming a layer), which the command core hands
// on as their units lie: a lone surrogate unit in its three-byte form is read
// back as that unit, and any other byte that is no UTF-8 becomes U+FFFD, so
// every line can be sent and none ends the run's talk with its editor.
std::u16string editorLineUnits(const std::string& line);

// Over the editor link. A failing exchange (no link) is written to the error
// stream and the run goes on. Inside a run (a RunLinkScope on the thread)
// every one of these is a notice: after one went unanswered, the run's later
// ones are not sent; one given up because the run was stopped does not
// count, and the finished notice waits its whole time-out, also for a
// stopped run. A terminated context (the runner shuts down) stops the run
// instead, without a word.
std::unique_ptr<RunEditorLink> makeLinkedEditor();

} // namespace plugin
