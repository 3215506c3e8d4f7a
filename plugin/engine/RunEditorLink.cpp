#include "plugin/engine/RunEditorLink.h"

#include <iostream>

#include "platform/photoshop/TextUnits.h"
#include "plugin/link/EditorLink.h"
#include "plugin/link/EditorRequestWriter.h"
#include "plugin/link/EditorServiceRequests.h"
#include "plugin/link/LibraryFiles.h"
#include "plugin/link/RunLinkState.h"
#include "plugin/link/RunNotifications.h"

namespace plugin {

namespace {

constexpr std::int32_t kLibrariesModified = 257;

enum class Exchanged
{
    Answered,
    Unanswered,
    // The runner's context was terminated: it shuts down.
    Ended,
};

// A failing exchange is said on the error stream and counts as unanswered;
// a terminated context (the runner shuts down) is no error to say.
template<typename Exchange> Exchanged guarded(Exchange exchange)
{
    try {
        return exchange() ? Exchanged::Answered : Exchanged::Unanswered;
    } catch (const zmq::error_t& error) {
        if (error.num() == ETERM)
            return Exchanged::Ended;
        std::cerr << "ZeroMQ error: " << error.what() << " (errno: " << error.num() << ")" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "Standard exception: " << error.what() << std::endl;
    }
    return Exchanged::Unanswered;
}

// One exchange of the run that needs no answer: not made once the run's
// editor fell silent; one that goes unanswered makes it silent, so a run
// without an editor waits out one time-out, not one per notice.
template<typename Exchange> void notice(Exchange exchange)
{
    RunLinkState* run = currentRunLinkState();
    if (run && run->editorSilent())
        return;
    const Exchanged exchanged = guarded(exchange);
    if (!run || exchanged == Exchanged::Answered)
        return;
    // A shut-down runner tells no editor anything more, whoever listens: the
    // run stops there, at its next node.
    if (exchanged == Exchanged::Ended) {
        run->requestStop();
        return;
    }
    // An exchange given up because the run was stopped says nothing about
    // the editor: the run's finished notice is still owed.
    if (!run->stopped())
        run->markEditorSilent();
}

class LinkedEditor : public RunEditorLink
{
public:
    bool librariesModified() override
    {
        bool modified = false;
        notice([&] {
            const auto reply = exchangeWithEditor(EditorRequestWriter(kLibrariesModified).bytes());
            modified = reply && !reply->empty() && reply->front() != 0;
            return reply.has_value();
        });
        return modified;
    }
    void loadLibraries() override
    {
        notice([] {
            librariesFolder.clear();
            libraryFileNames.clear();
            const bool answered = requestEditorLibraries();
            loadEditorLibraries();
            return answered;
        });
    }
    void scriptStarted(std::int32_t number, const std::u16string& path, const std::u16string& name) override
    {
        notice([&] { return notifyScriptStarted(number, path, name); });
    }
    void scriptFinished(std::int32_t number, const std::u16string& path, const std::u16string& name) override
    {
        const WholeWait whole;
        notice([&] { return notifyScriptFinished(number, path, name); });
    }
    void nodeStarted(std::int32_t number, const std::u16string& caption) override
    {
        notice([&] { return notifyNodeStarted(number, caption); });
    }
    void outputLine(const std::string& line) override
    {
        notice([&] { return requestEditorWriteOutput(editorLineUnits(line), true); });
    }
    void reportLine(const std::string& line, Report kind) override
    {
        const std::uint8_t lineKind = kind == Report::FailedNode        ? kFailedNodeLine
                                      : kind == Report::FailedNodeInLog ? kFailedNodeLogLine
                                                                        : kRunEndedLine;
        notice([&] { return requestEditorWriteReport(editorLineUnits(line), lineKind); });
    }
};

} // namespace

std::u16string editorLineUnits(const std::string& line)
{
    return utf8ToUtf16(line);
}

std::unique_ptr<RunEditorLink> makeLinkedEditor()
{
    return std::make_unique<LinkedEditor>();
}

} // namespace plugin
