#include "plugin/runner/PluginSocketServers.h"

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"
#include "link/curve/LoopRounds.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/TextUnits.h"
#include "plugin/link/EditorLink.h"
#include "plugin/link/EditorReplyReader.h"
#include "plugin/link/EditorRequestWriter.h"
#include "plugin/runner/InformationLists.h"
#include "plugin/runner/RunnerLifecycle.h"
#include "plugin/runner/ScriptParameters.h"
#include "plugin/runner/ScriptRunner.h"

std::atomic<bool> runnerRunning{false};

namespace {

enum PluginStatus : std::int32_t
{
    kStatusStarted = 1,
    kStatusAlive = 2,
    kStatusStopping = 3
};
enum CommandCode : std::int32_t
{
    kStartScript = 0,
    kStopScript = 1
};
enum InformationCode : std::int32_t
{
    kFonts = 1,
    kActionSets = 2,
    kContours = 3,
    kPatterns = 4,
    kGradients = 5
};

constexpr int kStatusIntervalMilliseconds = 1000;
// A closing socket gives its last messages (the final status among them) at
// most this long to leave, so that shut-down never waits for a gone peer.
constexpr int kLingerMilliseconds = 1000;
constexpr std::int32_t kListFollows = 0;
constexpr std::int32_t kFailure = -1;
constexpr std::int32_t kCancelled = 1;
constexpr std::int32_t kCancelFailed = 0;
const std::string kStarted = "started";
const std::string kStopped = "stopped";
const std::string kError = "error";
const std::string kRunning = "running";

using Bytes = std::vector<std::uint8_t>;

void errorLine(const std::string& text)
{
    std::cerr << text << std::endl;
}

std::string zmqErrorText(const zmq::error_t& error)
{
    return std::string(error.what()) + " (errno: " + std::to_string(error.num()) + ")";
}

zmq::socket_t makeBoundServer(zmq::socket_type type, int port)
{
    zmq::socket_t socket = runnerContext->makeListeningSocket(type, port);
    socket.set(zmq::sockopt::linger, runnerContext->timeout(kLingerMilliseconds));
    return socket;
}

void sendInt32(zmq::socket_t& socket, std::int32_t value)
{
    const Bytes bytes = EditorRequestWriter(value).bytes();
    linkwaits::send(socket, zmq::buffer(bytes.data(), bytes.size()));
}

// The reply procedures swallow every error of their own.
void sendErrorReply(zmq::socket_t& socket)
{
    try {
        linkwaits::send(socket, zmq::buffer(kError));
    } catch (...) {
    }
}

void sendFailureReply(zmq::socket_t& socket)
{
    try {
        sendInt32(socket, kFailure);
    } catch (...) {
    }
}

void sendZeroReply(zmq::socket_t& socket)
{
    try {
        sendInt32(socket, kCancelFailed);
    } catch (...) {
    }
}

Bytes toBytes(const zmq::message_t& message)
{
    const auto* data = static_cast<const std::uint8_t*>(message.data());
    return Bytes(data, data + message.size());
}

void appendNames(EditorRequestWriter& reply, const std::vector<std::u16string>& names)
{
    reply.int32(static_cast<std::int32_t>(names.size()));
    for (const std::u16string& name : names)
        reply.text(name);
}

// Runs the editor's start requests one at a time on a thread of its own, so
// that the command port keeps answering while an action runs: a stop request
// reaches the run at once, and a start while a run still goes (one an
// earlier editor started, say) is answered "running" instead of waiting
// unanswered until the run ends.
class RunWorker
{
public:
    ~RunWorker() { join(); }

    // Whether a run still goes after waiting up to the limit for its end
    // (a run whose finished notice just went out ends within moments).
    bool busyAfter(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_ended.wait_for(lock, limit, [this] { return !m_busy; });
    }

    // Runs the descriptor's action and frees the descriptor. Anything the
    // run raises is swallowed.
    void start(PIActionDescriptor descriptor)
    {
        join();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = true;
        }
        m_thread = std::thread([this, descriptor] {
            try {
                scriptRunner().executeRunner(descriptor, true);
            } catch (...) {
            }
            try {
                GetActionDescriptorSuite()->Free(descriptor);
            } catch (...) {
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
            m_ended.notify_all();
        });
    }

    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_busy = false;
    std::thread m_thread;
};

constexpr std::chrono::milliseconds kRunEndWait(1000);

// Runs one start request: "running" while a run still goes; otherwise the
// descriptor, "started", then the run on the worker.
void startScript(zmq::socket_t& socket, RunWorker& worker, const std::u16string& path,
                 const std::u16string& parameters)
{
    if (worker.busyAfter(kRunEndWait)) {
        linkwaits::send(socket, zmq::buffer(kRunning));
        return;
    }
    PIActionDescriptor descriptor = nullptr;
    if (OSErr error = makeScriptDescriptor(utf16ToUtf8(path), parameters, descriptor))
        throw std::runtime_error("The start request's descriptor cannot be made (error " +
                                 std::to_string(error) + ").");
    // The run begins on the worker's thread moments after the answer: a stop
    // or cancel that comes first (a quick Cancel, a shut-down) is kept for it.
    scriptRunner().announceRun();
    try {
        linkwaits::send(socket, zmq::buffer(kStarted));
    } catch (...) {
        GetActionDescriptorSuite()->Free(descriptor);
        throw;
    }
    worker.start(descriptor);
}

// The diagnostics of one server's loop. The terminated context is the
// normal end of every loop at shut-down and says nothing.
struct ServerMessages
{
    const char* zmqError;
    const char* standardException;
    const char* unknownException;
    bool reportEmptyReceive;
};

// Receives requests while the runner runs and hands each to handle, which
// sends its reply and gives whether the request was one the server knows. A
// failure after a request came is answered with the server's failure reply,
// and so is a receive refused because the socket still owes one (its reply
// failed); the terminated context ends the loop. A bad request's failure is
// said once while it repeats: a peer that keeps sending bad requests floods
// no log, and a request served well lets the next failure be said.
template<typename Handler>
void serveRequests(zmq::socket_t& socket, int port, const ServerMessages& messages,
                   void (*failureReply)(zmq::socket_t&), Handler handle)
{
    bool received = false;
    const auto say = [&messages](const zmq::error_t& error) {
        errorLine(messages.zmqError + zmqErrorText(error));
    };
    const auto owedReply = [&](const zmq::error_t& error) {
        if (received || error.num() == EFSM)
            failureReply(socket);
    };
    linkwaits::LoopRounds rounds(say, owedReply);
    linkwaits::OnceWhileRepeats badRequests;
    const auto sayBadRequest = [&badRequests](const std::string& line) {
        if (badRequests.shouldSay(line))
            errorLine(line);
    };
    rounds.loop(
        [&] {
            received = false;
            try {
                zmq::message_t message;
                if (!linkwaits::receive(socket, message)) {
                    if (messages.reportEmptyReceive)
                        sayBadRequest("Failed to receive command.");
                    return true;
                }
                received = true;
                // Its connection stays until the reply is sent, however
                // crowded the port.
                const LinkSession::HeldRequest held(*runnerContext, port, message);
                if (handle(message))
                    badRequests.calm();
            } catch (const zmq::error_t&) {
                // Left to the rounds: the terminated context (the normal end
                // at shut-down) ends the loop, another error is said and
                // answered.
                throw;
            } catch (const std::exception& error) {
                sayBadRequest(messages.standardException + std::string(error.what()));
                if (received)
                    failureReply(socket);
            } catch (...) {
                sayBadRequest(messages.unknownException);
                if (received)
                    failureReply(socket);
            }
            return true;
        },
        [] { return !runnerRunning; });
}

const ServerMessages kCommandMessages{"ZeroMQ error: ", "Standard exception: ", "Unknown exception occurred.",
                                      false};
const ServerMessages kInformationMessages{"ZeroMQ error: ", "Standard exception: ", "Unknown exception occurred.",
                                          true};
const ServerMessages kCancelMessages{"ZeroMQ error (cancel thread): ", "Standard exception (cancel thread): ",
                                     "Unknown exception occurred (cancel thread).", false};

// Makes a server's socket; on failure says which server, which port and
// why, and gives nothing. A context shut down before the thread got to its
// bind (a start-up followed at once by a shut-down) is no failure.
std::optional<zmq::socket_t> boundServerOrSay(zmq::socket_type type, int port, const char* server)
{
    try {
        return makeBoundServer(type, port);
    } catch (const zmq::error_t& error) {
        if (error.num() != ETERM)
            errorLine(std::string(server) + " bind failed: " + error.what() + " (port " +
                      std::to_string(port + runnerContext->portOffset()) + ")");
    } catch (const std::exception& error) {
        errorLine(std::string(server) + " bind failed: " + error.what() + " (port " + std::to_string(port) + ")");
    }
    return std::nullopt;
}

} // namespace

void statusPublisherThread()
{
    const auto sayError = [](const zmq::error_t& error) {
        errorLine("ZeroMQ error: " + zmqErrorText(error) + " (status port " +
                  std::to_string(kStatusPort + runnerContext->portOffset()) + ")");
    };
    try {
        zmq::socket_t socket;
        try {
            socket = makeBoundServer(zmq::socket_type::pub, kStatusPort);
        } catch (const zmq::error_t& error) {
            // A port that cannot be bound is not tried again.
            if (error.num() != ETERM)
                sayError(error);
            return;
        }
        const auto interval = std::chrono::milliseconds(runnerContext->timeout(kStatusIntervalMilliseconds));
        // A status that could not be sent is said, and the next one goes out
        // in its time: the editor hears a silence, not the end of the plug-in.
        linkwaits::LoopRounds rounds(sayError);
        const auto send = [&socket](std::int32_t status) {
            return [&socket, status] {
                sendInt32(socket, status);
                return true;
            };
        };
        if (rounds.run(send(kStatusStarted)))
            rounds.loop([&] {
                return waitWhileRunning(std::chrono::steady_clock::now() + interval) && send(kStatusAlive)();
            });
        // An editor told that the plug-in stops closes, and answers none of
        // a stopped run's last notices (why it ended, its end): the run would
        // wait for each answer until the shut-down gives up on it. So the
        // last status waits a little for the runs' end: a run stops at its
        // next node and tells its end within that; one held in a node (by
        // the image editor's answer) is not waited for here.
        scriptRunner().waitForRunsToEnd(kRunEndBeforeLastStatus);
        rounds.run(send(kStatusStopping));
    } catch (const std::exception& error) {
        errorLine(std::string("Standard exception: ") + error.what());
    }
}

void commandsReceiverThread()
{
    std::optional<zmq::socket_t> bound = boundServerOrSay(zmq::socket_type::rep, kStartRequestPort, "commandsThread");
    if (!bound)
        return;
    zmq::socket_t& socket = *bound;
    // Joined when the loop ends: shut-down has stopped its run first.
    RunWorker worker;
    serveRequests(socket, kStartRequestPort, kCommandMessages, sendErrorReply, [&socket, &worker](zmq::message_t& message) {
        const CommandRequest request = readCommandRequest(toBytes(message));
        if (request.kind == CommandRequest::Kind::StartScript) {
            startScript(socket, worker, request.path, request.parameters);
        } else if (request.kind == CommandRequest::Kind::StopScript) {
            scriptRunner().releaseCurrentScene();
            linkwaits::send(socket, zmq::buffer(kStopped));
        } else {
            linkwaits::send(socket, zmq::buffer(kError));
            return false;
        }
        return true;
    });
}

CommandRequest readCommandRequest(const std::vector<std::uint8_t>& request)
{
    EditorReplyReader reader(request);
    CommandRequest read;
    const std::int32_t code = reader.int32();
    if (code == kStartScript) {
        read.kind = CommandRequest::Kind::StartScript;
        read.path = reader.text();
        read.parameters = reader.text();
    } else if (code == kStopScript) {
        read.kind = CommandRequest::Kind::StopScript;
    }
    return read;
}

std::vector<std::uint8_t> informationReply(const std::vector<std::uint8_t>& request)
{
    if (request.size() < 4)
        return EditorRequestWriter(kFailure).bytes();
    const std::int32_t code = EditorReplyReader(request).int32();
    InformationLists& lists = informationLists();
    EditorRequestWriter reply(kListFollows);
    switch (code) {
    case kFonts: {
        const std::vector<FontInfo> fonts = lists.fonts();
        reply.int32(static_cast<std::int32_t>(fonts.size()));
        for (const FontInfo& font : fonts) {
            reply.text(font.familyName).int32(static_cast<std::int32_t>(font.styles.size()));
            for (const FontStyleEntry& style : font.styles)
                reply.text(style.styleName).text(style.postScriptName);
        }
        break;
    }
    case kActionSets: {
        const std::vector<ActionSetInfo> sets = lists.actionSets();
        reply.int32(static_cast<std::int32_t>(sets.size()));
        for (const ActionSetInfo& set : sets) {
            reply.text(set.name);
            appendNames(reply, set.actions);
        }
        break;
    }
    case kContours:
        appendNames(reply, lists.contourPresets());
        break;
    case kPatterns:
        appendNames(reply, lists.patternPresets());
        break;
    case kGradients:
        appendNames(reply, lists.gradientPresets());
        break;
    default:
        return EditorRequestWriter(kFailure).bytes();
    }
    return reply.bytes();
}

void getCommandsThread()
{
    std::optional<zmq::socket_t> bound = boundServerOrSay(zmq::socket_type::rep, kInformationPort, "getInfoThread");
    if (!bound)
        return;
    zmq::socket_t& socket = *bound;
    serveRequests(socket, kInformationPort, kInformationMessages, sendFailureReply, [&socket](zmq::message_t& message) {
        const Bytes request = toBytes(message);
        const Bytes reply = informationReply(request);
        linkwaits::send(socket, zmq::buffer(reply.data(), reply.size()));
        return reply != EditorRequestWriter(kFailure).bytes();
    });
}

void cancelThread()
{
    std::optional<zmq::socket_t> bound = boundServerOrSay(zmq::socket_type::rep, kCancelPort, "Cancel thread");
    if (!bound)
        return;
    zmq::socket_t& socket = *bound;
    // The answer goes out before the run is told to stop: a run that ends at
    // once can end its program with it (pshost --play), whose shut-down
    // closes this socket, and an answer not yet sent then would never reach
    // the editor, which waits for it. A cancel whose answer fails is still
    // carried out.
    serveRequests(socket, kCancelPort, kCancelMessages, sendZeroReply, [&socket](zmq::message_t&) {
        try {
            sendInt32(socket, kCancelled);
        } catch (...) {
            scriptRunner().cancelCurrentScene();
            throw;
        }
        scriptRunner().cancelCurrentScene();
        return true;
    });
}
