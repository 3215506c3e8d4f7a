/*
 * Answers the plug-in's requests on a thread of its own. The constructor fills a table from int32
 * codes to handlers; run() binds the reply socket, then loops: receive, read the code, let the
 * handler read its arguments and append its answer, send. Handlers run on this thread and emit
 * signals or call m_services. A reply socket takes no new request until the last one is answered,
 * so unknown codes and failed requests are answered too, with a bare 0. The loop ends when m_stop
 * is set or the ZeroMQ context is terminated.
 */
#include "link/core/PhotoshopPluginCommandsProcessor.h"

#include <QDir>
#include <QRegularExpression>

#include <thread>

#include "link/core/FileCommands.h"
#include "link/core/LinkDiagnostics.h"
#include "link/core/SessionValueServices.h"
#include "link/core/TextCommands.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"
#include "link/curve/LoopRounds.h"
#include "link/services/FileServices.h"

namespace {

// These numbers travel in the requests, so changing one here breaks a peer that sends it.
enum HostCode : std::int32_t
{
    kScriptStarted = 0,
    kScriptFinished = 1,
    kNodeStarted = 2,
    kPing = 3,
    kLibrariesList = 256,
    kLibrariesModified = 257,
    kOutputLine = 258,
    kClipboardHasFileList = 259,
    kClipboardFileList = 260,
    kClipboardFileName = 261,
    kClipboardFileCount = 262,
    kClipboardHasImage = 263,
    kClipboardImageWidth = 264,
    kClipboardImageHeight = 265,
};

constexpr std::int32_t kDone = 1;
// How often the loop looks at its stop request while no request comes.
constexpr int kStopPollMilliseconds = 100;
constexpr std::int32_t kErrorReply = 0;
// How often a port another program holds is looked at until it is free.
constexpr int kRebindLookMilliseconds = 250;

} // namespace

PhotoshopPluginCommandsProcessor::PhotoshopPluginCommandsProcessor(EditorCommandServices& services,
                                                                   QObject* parent, LinkSession& session)
    : QThread(parent)
    , m_services(services)
    , m_session(session)
{
    registerHostCommands();
    registerClipboardCommands();
    registerTextCommands(m_commands);
    registerFileCommands(m_commands);
}

// The thread must end before the members go: the handlers capture this, and the loop uses
// m_commands, m_services and m_session. wait() alone would block until something else ended the
// loop, so the stop request comes first.
PhotoshopPluginCommandsProcessor::~PhotoshopPluginCommandsProcessor()
{
    requestStop();
    wait();
}

void PhotoshopPluginCommandsProcessor::registerHostCommands()
{
    using Notification = void (PhotoshopPluginCommandsProcessor::*)(quint32, const QString&, const QString&);
    for (const auto& [code, signal] :
         {std::pair<std::int32_t, Notification>{kScriptStarted,
                                                &PhotoshopPluginCommandsProcessor::scriptStarted},
          std::pair<std::int32_t, Notification>{kScriptFinished,
                                                &PhotoshopPluginCommandsProcessor::scriptFinished}}) {
        // signal = signal copies the member pointer into the handler, which outlives this loop; a
        // structured binding cannot be captured by its plain name before C++20.
        m_commands.add(code, [this, signal = signal](auto& request, auto& reply) {
            std::int32_t id;
            QString fileName, title;
            // All arguments are read before the signal is emitted, so a request cut short throws
            // out of the handler with nothing announced, and run() answers it with 0.
            request.readInt32(id).readText(fileName).readText(title);
            emit(this->*signal)(static_cast<quint32>(id), fileName, title);
            reply.appendInt32(kDone);
        });
    }
    m_commands.add(kNodeStarted, [this](auto& request, auto& reply) {
        std::int32_t id;
        QString caption;
        request.readInt32(id).readText(caption);
        emit newNodeStarted(static_cast<quint32>(id), caption);
        reply.appendInt32(kDone);
    });
    m_commands.add(kPing, [](auto&, auto& reply) { reply.appendInt32(kDone); });
    m_commands.add(kLibrariesList, [this](auto&, auto& reply) {
        const QString folder = m_services.librariesFolder();
        const QStringList names = folder.isEmpty() ? QStringList() : m_services.libraryFileNames(folder);
        reply.appendText(QDir::toNativeSeparators(folder)).appendTextList(names);
    });
    m_commands.add(kLibrariesModified,
                   [this](auto&, auto& reply) { reply.appendFlag(m_services.librariesModified()); });
    m_commands.add(kOutputLine, [this](auto& request, auto& reply) {
        QString line;
        std::uint8_t writeTime;
        request.readText(line).readByte(writeTime);
        // The byte is both a flag and a kind of line. FailedNodeLogLine is only reported by
        // signal, FailedNodeLine and RunEndedLine are written and reported, and another value is
        // only written.
        if (writeTime != FailedNodeLogLine)
            m_services.writeOutputLine(line, writeTime != 0);
        if (writeTime == FailedNodeLine || writeTime == RunEndedLine || writeTime == FailedNodeLogLine)
            emit runReportLine(line, writeTime);
        reply.appendInt32(kDone);
    });
}

void PhotoshopPluginCommandsProcessor::registerClipboardCommands()
{
    m_commands.add(kClipboardHasFileList,
                   [this](auto&, auto& reply) { reply.appendInt32(m_services.clipboardHasUrls() ? 1 : 0); });
    m_commands.add(kClipboardFileList, [this](auto& request, auto& reply) {
        QString masks;
        request.readText(masks);
        QStringList paths = m_services.clipboardFilePaths();
        // An empty mask text keeps every path.
        if (!masks.isEmpty())
            paths.removeIf([&masks](const QString& path) { return !FileServices::masksFindMatch(masks, path); });
        reply.appendTextList(paths);
    });
    m_commands.add(kClipboardFileName, [this](auto& request, auto& reply) {
        std::int32_t index;
        request.readInt32(index);
        reply.appendText(clipboardFileAt(m_services, index));
    });
    m_commands.add(kClipboardFileCount, [this](auto&, auto& reply) {
        // Counts without masks: with 5 paths of which 2 match, kClipboardFileList answers 2 paths
        // while this answers 5.
        reply.appendInt32(static_cast<std::int32_t>(m_services.clipboardFilePaths().size()));
    });
    m_commands.add(kClipboardHasImage,
                   [this](auto&, auto& reply) { reply.appendInt32(m_services.clipboardHasImage() ? 1 : 0); });
    m_commands.add(kClipboardImageWidth, [this](auto&, auto& reply) {
        reply.appendInt32(m_services.clipboardImageSize().width());
    });
    m_commands.add(kClipboardImageHeight, [this](auto&, auto& reply) {
        reply.appendInt32(m_services.clipboardImageSize().height());
    });
}

void PhotoshopPluginCommandsProcessor::reply(zmq::socket_t& socket, std::int32_t value)
{
    // Called from the loop's error handling, so nothing may escape from here. If this send fails
    // as well, the socket still owes its reply; the next receive then fails with EFSM, and the
    // rounds' error handler tries again.
    try {
        CommandReplyWriter writer;
        writer.appendInt32(value);
        (void)linkwaits::send(socket, zmq::buffer(writer.bytes().constData(), writer.bytes().size()));
    } catch (...) {
    }
}

bool PhotoshopPluginCommandsProcessor::stopWithin(std::chrono::milliseconds time) const
{
    // sleep_for sleeps again for what is left when a signal cuts it short.
    const auto end = std::chrono::steady_clock::now() + time;
    // Sleeps in whole steps, so the wait may run over: 250 ms takes three sleeps of 100 ms, about
    // 300 ms. A stop request is noticed after at most about one step, and a time of 0 does not
    // sleep.
    while (!m_stop && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(kStopPollMilliseconds));
    return m_stop;
}

bool PhotoshopPluginCommandsProcessor::bindServer(zmq::socket_t& socket)
{
    const std::string endpoint = m_session.endpoint(kCommandServerPort);
    // loopbackPortFree() gets the number with the session's offset added, while endpoint() and
    // makeListeningSocket() are given the base port.
    const int port = kCommandServerPort + m_session.portOffset();
    bool told = false;
    for (;;) {
        try {
            socket = m_session.makeListeningSocket(zmq::socket_type::rep, kCommandServerPort);
            // Without this time-out a receive would block while no request comes, and a stop
            // request would go unseen.
            socket.set(zmq::sockopt::rcvtimeo, kStopPollMilliseconds);
            // A bind that works at once emits nothing; serverListening only follows an earlier
            // serverFailed.
            if (told) {
                LinkDiagnostics::line("The editor serves Photoshop on " + endpoint + " again.");
                emit serverListening();
            }
            return true;
        } catch (const zmq::error_t& error) {
            if (error.num() == ETERM)
                return false;
            // A port already taken (another editor, another program) is
            // shown once, not left to end the thread silently, and bound
            // again once the port is free.
            if (!told) {
                told = true;
                LinkDiagnostics::zmqError(error);
                emit serverFailed(tr("The editor cannot serve Photoshop on %1: %2")
                                      .arg(QString::fromStdString(endpoint), QString::fromLocal8Bit(error.what())));
            }
        }
        std::string reason;
        // Waits before the first look, and binds again only once the port looks free. Another
        // program may still take it in between; the bind then fails without a second message, and
        // the waiting goes on.
        do {
            if (stopWithin(std::chrono::milliseconds(m_session.timeout(kRebindLookMilliseconds))))
                return false;
        } while (!loopbackPortFree(port, reason));
    }
}

void PhotoshopPluginCommandsProcessor::run()
{
    const auto running = m_runGuard.enter();
    if (!reportLinkRefusal(m_session)) {
        emit serverFailed(
            tr("The link to Photoshop is off: %1").arg(QString::fromStdString(m_session.whyNotLinked())));
        return;
    }
    // Made, used and closed on this thread, as a ZeroMQ socket must not be shared between threads.
    // It is empty until bindServer() assigns the listening one.
    zmq::socket_t socket;
    if (!bindServer(socket))
        return;
    // A receive refused because the socket still owes a reply (its last one
    // failed) is answered too, so that the socket takes requests again.
    bool requestPending = false;
    linkwaits::LoopRounds rounds(
        [](const zmq::error_t& error) { LinkDiagnostics::line(std::string("ZeroMQ error: ") + error.what()); },
        [&](const zmq::error_t& error) {
            if (requestPending || error.num() == EFSM)
                reply(socket, kErrorReply);
        });
    // A bad request's failure is said once while it repeats: a peer that
    // keeps sending bad requests floods no log, and a request served well
    // lets the next failure be said.
    linkwaits::OnceWhileRepeats badRequests;
    const auto sayBadRequest = [&badRequests](const std::string& line) {
        if (badRequests.shouldSay(line))
            LinkDiagnostics::line(line);
    };
    rounds.loop(
        [&] {
            // Tells whether this round owes a reply. When sending an answer fails, the error
            // leaves the round with the flag true and a 0 is tried. If that fails too, the next
            // round starts with false, but its receive reports EFSM, which also leads to a 0.
            requestPending = false;
            try {
                zmq::message_t request;
                // No request within the poll time: look at the stop request.
                if (!linkwaits::receive(socket, request))
                    return true;
                requestPending = true;
                // Its connection stays until the reply is sent, however
                // crowded the port.
                const LinkSession::HeldRequest held(m_session, kCommandServerPort, request);
                CommandMessageReader reader(request.data(), request.size());
                std::int32_t code;
                reader.readInt32(code);
                // Local to the round: what a handler appended before it threw is dropped, and the
                // peer gets the bare 0 instead of half a reply.
                CommandReplyWriter writer;
                const CommandHandler* handler = m_commands.find(code);
                if (handler)
                    (*handler)(reader, writer);
                else
                    writer.appendInt32(kErrorReply);
                (void)linkwaits::send(socket, zmq::buffer(writer.bytes().constData(), writer.bytes().size()));
                // An unknown code is answered with 0 but does not count as served well, so it does
                // not let a repeated failure be said again.
                if (handler)
                    badRequests.calm();
            } catch (const zmq::error_t&) {
                // Left to the rounds: the terminated context (the normal end
                // at shut-down) ends the loop, another error is said and
                // answered.
                throw;
            } catch (const std::exception& error) {
                sayBadRequest(std::string("Standard exception: ") + error.what());
                if (requestPending)
                    reply(socket, kErrorReply);
            } catch (...) {
                sayBadRequest("Unknown exception occurred.");
                if (requestPending)
                    reply(socket, kErrorReply);
            }
            return true;
        },
        [this] { return m_stop.load(); });
    socket.close();
}
