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
};

// Over the editor link. A failing exchange (no link, a terminated context)
// is written to the error stream and the run goes on. Inside a run (a
// RunLinkScope on the thread) every one of these is a notice: after one went
// unanswered, the run's later ones are not sent.
std::unique_ptr<RunEditorLink> makeLinkedEditor();

} // namespace plugin
