#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fstream>
#include <sstream>
#include <thread>
#include <tuple>

#include <atomic>
#include <map>
#include <mutex>

#include "base/catalogue/PullDepth.h"
#include "link/curve/LinkPorts.h"
#include "platform/memhost/HostErrors.h"
#include "tests/link/support/LinkTestSupport.h"
#include "tests/plugin/engine/EngineTestSupport.h"
#include "tools/pshost/StepOutcome.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The longest chain a test expects to run: the pull depth itself, less in a
// sanitizer build, whose larger frames reach the stack's reserve first (the
// pull is refused then as well, with the stack's reason).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kRunningChain = kMaxPullDepth / 4;
#else
constexpr int kRunningChain = kMaxPullDepth;
#endif

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A pshost process with its output in files; killed if a test leaves it.
class PsHost
{
public:
    // folder: the working folder pshost starts in (empty: the test's own).
    PsHost(int portOffset, std::vector<std::string> arguments, const std::string& folder = {})
    {
        m_folder = linktest::makeTemporaryFolder();
        setenv("BRINDLEWICK_PORT_OFFSET", std::to_string(portOffset).c_str(), 1);
        arguments.insert(arguments.begin(), BW_PSHOST_EXE);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, (m_folder + "/out").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (m_folder + "/err").c_str(), O_WRONLY | O_CREAT, 0600);
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        EXPECT_EQ(posix_spawn(&m_pid, BW_PSHOST_EXE, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        unsetenv("BRINDLEWICK_PORT_OFFSET");
    }
    ~PsHost()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // The exit status, or -1 when it did not end in time.
    int waitForExit(std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }
    void signal(int number) { kill(m_pid, number); }
    bool running() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }
    std::string out() const { return readFile(m_folder + "/out"); }
    std::string err() const { return readFile(m_folder + "/err"); }

private:
    pid_t m_pid = -1;
    std::string m_folder;
};

std::unique_ptr<LinkSession> editorSession(int offset)
{
    std::string whyNot;
    auto keys = LinkKeys::loadOrCreate(LinkKeys::defaultFolder(), whyNot);
    EXPECT_TRUE(keys) << whyNot;
    return std::make_unique<LinkSession>(LinkSide::Editor, keys, whyNot, offset);
}

std::int32_t int32Of(const zmq::message_t& message)
{
    std::int32_t value = 0;
    if (message.size() >= 4)
        std::memcpy(&value, message.data(), 4);
    return value;
}

// One request and its reply, or nothing within the wait.
std::optional<std::string> ask(LinkSession& session, int port, const std::string& request,
                               int waitMilliseconds = 3000)
{
    zmq::socket_t socket = session.makeClientSocket(zmq::socket_type::req);
    socket.set(zmq::sockopt::rcvtimeo, waitMilliseconds);
    socket.set(zmq::sockopt::linger, 0);
    socket.connect(session.endpoint(port));
    socket.send(zmq::buffer(request), zmq::send_flags::none);
    zmq::message_t reply;
    if (!socket.recv(reply))
        return std::nullopt;
    return reply.to_string();
}

std::string int32Bytes(std::int32_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

// A start request: code 0, the path and the parameters as UTF-16 texts.
std::string startRequest(const std::string& path)
{
    std::string bytes = int32Bytes(0) + int32Bytes(static_cast<std::int32_t>(path.size()));
    for (char c : path)
        bytes += std::string{c, '\0'};
    return bytes + int32Bytes(0) + std::string(1, '\0');
}

// Waits until pshost answers on the cancel port. A request sent before the
// port is bound goes out once it is; each ask waits far longer than a quiet
// machine needs for the start, the handshake and the answer, for a loaded
// one (an ask that gives up first would lose an answer on its way).
bool waitUntilServing(LinkSession& session)
{
    for (int i = 0; i < 3; ++i)
        if (ask(session, kCancelPort, "x", 10000))
            return true;
    return false;
}

// The editor's command server on 5558 as far as runs need it: it records
// every request and answers the run notices and the output line with 1,
// request 257 with "unchanged" and request 256 with no libraries.
class FakeEditor
{
public:
    // delay: how long each answer takes (an editor that is there but slow);
    // firstLineHold: how long the answer to the first output line (or the
    // first request of heldCode) takes (an editor busy for a moment); replies:
    // answers of some codes in place of the usual ones.
    explicit FakeEditor(LinkSession& session, std::chrono::milliseconds delay = 0ms,
                        std::chrono::milliseconds firstLineHold = 0ms,
                        std::map<std::int32_t, std::string> replies = {}, std::int32_t heldCode = 258)
        : m_socket(session.makeServerSocket(zmq::socket_type::rep))
        , m_delay(delay)
        , m_firstLineHold(firstLineHold)
        , m_heldCode(heldCode)
        , m_replies(std::move(replies))
    {
        m_socket.set(zmq::sockopt::rcvtimeo, 50);
        m_socket.set(zmq::sockopt::linger, 0);
        m_socket.bind(session.endpoint(kCommandServerPort));
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeEditor()
    {
        m_stop = true;
        m_thread.join();
    }

    // Each request as "<code>" followed by its int32 and text fields as far
    // as the code has them: "0 1 /path name", "2 1 For Loop", "258 line".
    std::vector<std::string> requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    bool waitFor(const std::string& prefix, std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            for (const std::string& request : requests())
                if (request.rfind(prefix, 0) == 0)
                    return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

private:
    static std::int32_t int32At(const std::string& bytes, std::size_t& at)
    {
        std::int32_t value = 0;
        if (at + 4 <= bytes.size())
            std::memcpy(&value, bytes.data() + at, 4);
        at += 4;
        return value;
    }
    // UTF-16 units kept as their low bytes: the tests' texts are ASCII.
    static std::string textAt(const std::string& bytes, std::size_t& at)
    {
        const std::int32_t units = int32At(bytes, at);
        std::string text;
        for (std::int32_t i = 0; i < units && at + 2 <= bytes.size(); ++i, at += 2)
            text += bytes[at];
        return text;
    }
    static std::string describe(const std::string& bytes)
    {
        std::size_t at = 0;
        const std::int32_t code = int32At(bytes, at);
        std::string text = std::to_string(code);
        if (code == 0 || code == 1) {
            text += " " + std::to_string(int32At(bytes, at));
            text += " " + textAt(bytes, at);
            text += " " + textAt(bytes, at);
        } else if (code == 2) {
            text += " " + std::to_string(int32At(bytes, at));
            text += " " + textAt(bytes, at);
        } else if (code == 258) {
            text += " " + textAt(bytes, at);
        }
        return text;
    }
    void serve()
    {
        while (!m_stop) {
            zmq::message_t message;
            if (!m_socket.recv(message))
                continue;
            const std::string bytes = message.to_string();
            std::int32_t code = -1;
            if (bytes.size() >= 4)
                std::memcpy(&code, bytes.data(), 4);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(describe(bytes));
            }
            std::this_thread::sleep_for(m_delay);
            if (code == m_heldCode && !m_heldLine) {
                m_heldLine = true;
                // The test's end ends the hold too.
                for (const auto end = Clock::now() + m_firstLineHold; Clock::now() < end && !m_stop;)
                    std::this_thread::sleep_for(10ms);
            }
            std::string reply;
            if (const auto own = m_replies.find(code); own != m_replies.end())
                reply = own->second;
            else if (code == 257)
                reply = std::string(1, '\0');
            else if (code == 256)
                reply = int32Bytes(0) + std::string(2, '\0');
            else
                reply = int32Bytes(1);
            m_socket.send(zmq::buffer(reply), zmq::send_flags::none);
        }
    }

    zmq::socket_t m_socket;
    std::chrono::milliseconds m_delay;
    std::chrono::milliseconds m_firstLineHold;
    std::int32_t m_heldCode;
    bool m_heldLine = false;
    std::map<std::int32_t, std::string> m_replies;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Start -> For Loop from 1 to last with an empty body: the loop node runs
// once per pass and once more to finish.
std::string writeLoopAction(const std::string& path, std::int32_t last = 2)
{
    plugin::test::ActionBuilder action;
    action.name = u"Loop";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.setInput(1, "last_index", last);
    action.link(0, "start", 1, "sequence");
    return action.save(path);
}

// Start -> For Loop from 1 to last whose body arranges the selected layers:
// one 'move' event played on the host per pass.
std::string writeArrangeAction(const std::string& path, std::int32_t last = 2)
{
    plugin::test::ActionBuilder action;
    action.name = u"Arrange";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.setInput(1, "last_index", last);
    action.add(2, "ArrangeSelectedLayers");
    action.link(0, "start", 1, "sequence");
    action.link(1, "loop_body", 2, "sequence");
    return action.save(path);
}

// Start -> For Loop from 1 to 2 whose body writes a line to the editor's
// output window; the line's write-time flag comes from Character Is Digit,
// which asks the editor too.
std::string writeOutputAction(const std::string& path)
{
    plugin::test::ActionBuilder action;
    action.name = u"Lines";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.setInput(1, "last_index", std::int32_t(2));
    action.add(2, "WriteToOutput");
    action.setInput(2, "message", std::u16string(u"pass done"));
    action.add(3, "CharIsDigit");
    action.setInput(3, "char", std::u16string(u"7"));
    action.link(0, "start", 1, "sequence");
    action.link(1, "loop_body", 2, "sequence");
    action.link(3, "result", 2, "write_time");
    return action.save(path);
}

// Start -> For Loop from 1 to the end of a chain of length value nodes that
// clamp 2, with an empty body.
std::string writeValueChainAction(const std::string& path, int length)
{
    plugin::test::ActionBuilder action;
    action.name = u"Chain";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.link(0, "start", 1, "sequence");
    action.clampChain(2, length, 2, 1, "last_index");
    return action.save(path);
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(PsHost, HelpSaysWhatItDoes)
{
    PsHost help(0, {"--help"});
    EXPECT_EQ(help.waitForExit(5s), 0);
    const std::string text = help.out();
    for (const char* part :
         {"Usage: pshost", "--fixture", "--log", "--play", "--parameters", "--serve", "SIGTERM", "'File'",
          "'prmS'", "start-up", "shut-down", "BRINDLEWICK_PORT_OFFSET"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    PsHost wrong(0, {"--no-such-option"});
    EXPECT_EQ(wrong.waitForExit(5s), 2);
    EXPECT_NE(wrong.err().find("unknown option --no-such-option"), std::string::npos);
}

TEST(PsHost, PublishesItsStatusAboutEverySecondAndStopsOnSigterm)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    zmq::socket_t subscriber = session->makeClientSocket(zmq::socket_type::sub);
    subscriber.set(zmq::sockopt::subscribe, "");
    // Far above the second a status takes, for a loaded machine slow to
    // start pshost.
    subscriber.set(zmq::sockopt::rcvtimeo, 20000);
    subscriber.connect(session->endpoint(kStatusPort));
    const Clock::time_point launched = Clock::now();
    PsHost host(offset, {"--serve"});

    constexpr std::size_t kStatuses = 6;
    std::vector<std::pair<std::int32_t, Clock::time_point>> statuses;
    while (statuses.size() < kStatuses) {
        zmq::message_t message;
        if (!subscriber.recv(message))
            break;
        statuses.emplace_back(int32Of(message), Clock::now());
    }
    ASSERT_EQ(statuses.size(), kStatuses) << host.err();
    // The first status may go out before the subscription is made.
    EXPECT_TRUE(statuses[0].first == 1 || statuses[0].first == 2);
    for (std::size_t i = 1; i < kStatuses; ++i)
        EXPECT_EQ(statuses[i].first, 2) << i;
    // pshost waits a whole second after each status before the next, so the
    // status received i-th went out at least i seconds after pshost started
    // (later where the first were sent before the subscription took), at any
    // load. The periods between receipts are not bounded: a test process
    // held back takes two queued statuses in a row, and a loaded machine
    // lengthens them; they are printed.
    Clock::duration shortest = statuses[1].second - statuses[0].second;
    Clock::duration longest = shortest;
    for (std::size_t i = 1; i < kStatuses; ++i) {
        EXPECT_GE(statuses[i].second - launched, static_cast<int>(i) * 800ms) << "status " << i << " came too soon";
        shortest = std::min(shortest, statuses[i].second - statuses[i - 1].second);
        longest = std::max(longest, statuses[i].second - statuses[i - 1].second);
    }
    std::printf("statuses received %lld to %lld ms apart\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(shortest).count()),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));

    host.signal(SIGTERM);
    bool stopping = false;
    for (int i = 0; i < 5 && !stopping; ++i) {
        zmq::message_t message;
        if (subscriber.recv(message))
            stopping = int32Of(message) == 3;
    }
    EXPECT_TRUE(stopping) << "status 3 before the sockets closed";
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
    // A normal shut-down writes nothing that looks like an error.
    EXPECT_EQ(host.err(), "");

    // Nothing is left listening: a second pshost binds the same ports at once.
    PsHost second(offset, {"--serve"});
    EXPECT_TRUE(waitUntilServing(*session)) << second.err();
    EXPECT_EQ(second.err().find("bind failed"), std::string::npos) << second.err();
    second.signal(SIGINT);
    EXPECT_EQ(second.waitForExit(5s), 0);
    subscriber.close();
}

TEST(PsHost, ServersAnswerAsTheEditorExpects)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    PsHost host(offset, {"--serve"});
    ASSERT_TRUE(waitUntilServing(*session)) << host.err();

    const struct
    {
        const char* name;
        int port;
        std::string request;
        std::string reply;
    } cases[] = {
        {"cancel", kCancelPort, "anything", int32Bytes(1)},
        {"stop", kStartRequestPort, int32Bytes(1), "stopped"},
        {"unknown code", kStartRequestPort, int32Bytes(7), "error"},
        {"three bytes", kStartRequestPort, std::string("\0\0\0", 3), "error"},
        {"start without a path text", kStartRequestPort, int32Bytes(0) + "\x05", "error"},
        {"start", kStartRequestPort, startRequest("/nowhere/a.bwf"), "started"},
        {"fonts", kInformationPort, int32Bytes(1), int32Bytes(0) + int32Bytes(0)},
        {"action sets", kInformationPort, int32Bytes(2), int32Bytes(0) + int32Bytes(0)},
        {"gradients", kInformationPort, int32Bytes(5), int32Bytes(0) + int32Bytes(0)},
        {"code 0", kInformationPort, int32Bytes(0), int32Bytes(-1)},
        {"code 6", kInformationPort, int32Bytes(6), int32Bytes(-1)},
        {"short", kInformationPort, "ab", int32Bytes(-1)},
    };
    for (const auto& c : cases) {
        const auto reply = ask(*session, c.port, c.request);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(*reply, c.reply) << c.name;
    }

    // A peer without the keys gets nothing, on every server.
    auto stranger = linktest::makeStrangerSession(LinkSide::Editor, offset);
    for (int port : {kStartRequestPort, kInformationPort, kCancelPort})
        EXPECT_FALSE(ask(*stranger, port, int32Bytes(1), 500)) << port;
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(5s), 0);
    EXPECT_NE(host.err().find("Failed to load script from: /nowhere/a.bwf"), std::string::npos) << host.err();
}

// A text as the link writes it: int32 unit count, then UTF-16LE units.
std::string textBytes(const std::string& ascii)
{
    std::string bytes = int32Bytes(static_cast<std::int32_t>(ascii.size()));
    for (char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

TEST(PsHost, TheInformationServerAnswersWithTheDocumentsLists)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = folder + "/lists.json";
    std::ofstream(fixture) << R"({"documents": [],
        "fonts": [{"family": "Arial", "style": "Bold", "postScript": "Arial-B"},
                  {"family": "Times", "style": "Roman", "postScript": "Times-R"},
                  {"family": "Arial", "style": "Italic", "postScript": "Arial-I"}],
        "actionSets": [{"name": "Default", "actions": ["Vignette", "Frame"]}, {"name": "Empty"}],
        "presets": {"contours": ["Cone"], "patterns": [], "gradients": ["Blue", "Red"]}})";
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    PsHost host(offset, {"--serve", "--fixture", fixture});
    ASSERT_TRUE(waitUntilServing(*session)) << host.err();
    const struct
    {
        const char* name;
        std::int32_t code;
        std::string reply;
    } cases[] = {
        {"fonts", 1,
         int32Bytes(0) + int32Bytes(2) + textBytes("Arial") + int32Bytes(2) + textBytes("Bold") +
             textBytes("Arial-B") + textBytes("Italic") + textBytes("Arial-I") + textBytes("Times") +
             int32Bytes(1) + textBytes("Roman") + textBytes("Times-R")},
        {"action sets", 2,
         int32Bytes(0) + int32Bytes(2) + textBytes("Default") + int32Bytes(2) + textBytes("Vignette") +
             textBytes("Frame") + textBytes("Empty") + int32Bytes(0)},
        {"contours", 3, int32Bytes(0) + int32Bytes(1) + textBytes("Cone")},
        {"patterns", 4, int32Bytes(0) + int32Bytes(0)},
        {"gradients", 5, int32Bytes(0) + int32Bytes(2) + textBytes("Blue") + textBytes("Red")},
    };
    for (const auto& c : cases) {
        const auto reply = ask(*session, kInformationPort, int32Bytes(c.code));
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(*reply, c.reply) << c.name;
    }
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
}

TEST(PsHost, AStartRequestRunsTheActionAndEveryStartedRunEndsWithItsNotice)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session);
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string action = writeLoopAction(folder + "/loop.bwf");
    PsHost host(offset, {"--serve"});
    ASSERT_TRUE(waitUntilServing(*session)) << host.err();

    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(action)), std::optional<std::string>("started"));
    ASSERT_TRUE(editor.waitFor("1 1", 10s)) << testing::PrintToString(editor.requests()) << host.err();
    const std::vector<std::string> run = editor.requests();
    EXPECT_EQ(run, (std::vector<std::string>{"257", "256", "0 1 " + action + " Loop", "2 1 For Loop",
                                             "2 1 For Loop", "1 1 " + action + " Loop"}));

    // A file that does not load: told as a run that began and ended at once
    // with the reason between, the notice the editor's progress window
    // closes on last; the reason is known before the editor is asked
    // anything.
    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest("/nowhere/a.bwf")),
              std::optional<std::string>("started"));
    ASSERT_TRUE(editor.waitFor("1 2", 10s)) << testing::PrintToString(editor.requests());
    const std::vector<std::string> failed = editor.requests();
    const std::vector<std::string> tail(failed.begin() + static_cast<std::ptrdiff_t>(run.size()),
                                        failed.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"0 2 /nowhere/a.bwf ",
                                              "258 Failed to load script from: /nowhere/a.bwf: No such file",
                                              "1 2 /nowhere/a.bwf "}));
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
}

// A chain of value nodes pulled deeper than the pull depth, on both roads
// (a start request on the runner's thread, a replayed step on the host's
// main thread): the run ends with the error that names the node left
// uncomputed and the editor gets the finished notice; pshost lives on. A
// chain as deep as the pull depth runs on the runner's thread. (The chain
// of 100,000 nodes runs in the engine's own test; 20,000 keep this test's
// time and already overflowed either thread before the depth was bounded.)
TEST(PsHost, ADeepChainOfValueNodesEndsTheRunWithItsErrorAndNeverCrashesTheHost)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session);
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string deep = writeValueChainAction(folder + "/deep.bwb", 20000);
    const std::string limit = writeValueChainAction(folder + "/limit.bwb", kRunningChain);
    const std::string refused =
        "258 The run of \"" + deep + "\" ended: \"For Loop\" (node 1) failed: The value of \"Clamp Integer\"";
    {
        PsHost host(offset, {"--serve"});
        ASSERT_TRUE(waitUntilServing(*session)) << host.err();
        EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(deep)), std::optional<std::string>("started"));
        ASSERT_TRUE(editor.waitFor("1 1", 60s)) << testing::PrintToString(editor.requests()) << host.err();
        std::vector<std::string> run = editor.requests();
        ASSERT_EQ(run.size(), 5u) << testing::PrintToString(run);
        EXPECT_EQ(run[2], "0 1 " + deep + " Chain");
        EXPECT_EQ(run[3].rfind(refused, 0), 0u) << run[3];
        EXPECT_NE(run[3].find("is not computed"), std::string::npos) << run[3];
        EXPECT_EQ(run[4], "1 1 " + deep + " Chain");

        EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(limit)), std::optional<std::string>("started"));
        ASSERT_TRUE(editor.waitFor("1 2", 60s)) << testing::PrintToString(editor.requests()) << host.err();
        const std::vector<std::string> all = editor.requests();
        const std::vector<std::string> tail(all.begin() + static_cast<std::ptrdiff_t>(run.size()), all.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"257", "0 2 " + limit + " Chain", "2 2 For Loop",
                                                  "2 2 For Loop", "1 2 " + limit + " Chain"}));
        host.signal(SIGTERM);
        EXPECT_EQ(host.waitForExit(10s), 0) << host.err();
    }
    {
        // The replayed step fails, so pshost reports it with its exit status.
        PsHost host(offset, {"--log", folder + "/plays.log", "--play", deep});
        EXPECT_EQ(host.waitForExit(60s), 1) << host.err();
        EXPECT_NE(host.err().find("is not computed"), std::string::npos) << host.err();
        EXPECT_NE(readFile(folder + "/plays.log").find("do-it " + deep + " result "), std::string::npos);
    }
}

// The real plug-in's delegated nodes: each pass asks the character class
// (513) and then writes its line (258).
TEST(PsHost, AStepsDelegatedNodesAskTheEditor)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string action = writeOutputAction(folder + "/lines.bwf");
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session);
    PsHost host(offset, {"--log", folder + "/plays.log", "--play", action});
    EXPECT_EQ(host.waitForExit(10s), 0) << host.err();
    std::vector<std::string> delegated;
    for (const std::string& request : editor.requests())
        if (request.rfind("513", 0) == 0 || request.rfind("258", 0) == 0)
            delegated.push_back(request);
    EXPECT_EQ(delegated, (std::vector<std::string>{"513", "258 pass done", "513", "258 pass done"}))
        << testing::PrintToString(editor.requests()) << host.err();
}

TEST(PsHost, ReplaysAStepFromItsCommandLineAndExits)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = folder + "/document.json";
    std::ofstream(fixture) << R"({"documents": [{"name": "Poster", "width": 100, "height": 50,
                                  "layers": [{"name": "Background", "background": true}]}]})";
    const std::string action = writeLoopAction(folder + "/step.bwf");
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    {
        FakeEditor editor(*session);
        PsHost host(offset, {"--fixture", fixture, "--log", folder + "/plays.log", "--play", action,
                             "--parameters", R"({"a":1})"});
        EXPECT_EQ(host.waitForExit(10s), 0) << host.err();
        const std::string log = readFile(folder + "/plays.log");
        EXPECT_NE(log.find("do-it " + action + " result 0"), std::string::npos) << log;
        EXPECT_EQ(host.err().find("Failed"), std::string::npos) << host.err();
        // The replayed step ran on the image editor's thread and told the editor.
        EXPECT_EQ(editor.requests(),
                  (std::vector<std::string>{"257", "256", "0 1 " + action + " Loop", "2 1 For Loop",
                                            "2 1 For Loop", "1 1 " + action + " Loop"}));
    }
    {
        // A step whose nodes play commands: the log holds every played event.
        const std::string arrange = writeArrangeAction(folder + "/arrange.bwb");
        std::ofstream(fixture, std::ios::trunc)
            << R"({"documents": [{"name": "Poster", "width": 100, "height": 50,
            "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
            "selected": ["A"]}]})";
        setenv("BRINDLEWICK_LINK_TIME_PERCENT", "2", 1);
        PsHost host(offset, {"--fixture", fixture, "--log", folder + "/arrange.log", "--play", arrange});
        unsetenv("BRINDLEWICK_LINK_TIME_PERCENT");
        EXPECT_EQ(host.waitForExit(10s), 0) << host.err();
        const std::string log = readFile(folder + "/arrange.log");
        EXPECT_EQ(countOf(log, "'move' dialog 2 asynchronous result "), 2u) << log;
        EXPECT_NE(log.find("play 2 'move'"), std::string::npos) << log;
        EXPECT_NE(log.find("do-it " + arrange + " result 0"), std::string::npos) << log;
    }
    PsHost broken(linktest::freePortOffset(), {"--fixture", folder + "/missing.json"});
    EXPECT_EQ(broken.waitForExit(5s), 1);
    EXPECT_NE(broken.err().find("cannot be read"), std::string::npos);
}

// A plain TCP listener on one loopback port: a program that holds it.
class PortSquatter
{
public:
    explicit PortSquatter(int port)
        : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // Connections of an earlier test on the port may still be closing;
        // like any server, the listener binds over them.
        const int on = 1;
        if (m_fd >= 0)
            setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_listening = m_fd >= 0 && bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      listen(m_fd, 1) == 0;
    }
    ~PortSquatter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool listening() const { return m_listening; }

private:
    int m_fd;
    bool m_listening = false;
};

TEST(PsHost, ServingWithAPortAnotherProgramHoldsNamesThePortAndExits)
{
    for (const int port : {kStartRequestPort, kInformationPort, kCancelPort, kStatusPort}) {
        SCOPED_TRACE(port);
        // Another test may take a port between the search and the listen:
        // then the search goes on.
        int offset = linktest::freePortOffset();
        auto squatter = std::make_unique<PortSquatter>(port + offset);
        for (int attempt = 0; attempt < 20 && !squatter->listening(); ++attempt) {
            offset = linktest::freePortOffset();
            squatter = std::make_unique<PortSquatter>(port + offset);
        }
        ASSERT_TRUE(squatter->listening()) << std::strerror(errno);
        const std::string folder = linktest::makeTemporaryFolder();
        std::ofstream(folder + "/plays.log") << "the other host's plays\n";
        PsHost host(offset, {"--serve", "--log", folder + "/plays.log"});
        EXPECT_EQ(host.waitForExit(5s), 1) << host.err();
        const std::string err = host.err();
        EXPECT_NE(err.find("pshost: cannot serve: port " + std::to_string(port + offset) +
                           " is in use (Address already in use)"),
                  std::string::npos)
            << err;
        // Only the held port is named, and the plug-in was never started.
        EXPECT_EQ(countOf(err, "cannot serve: port "), 1u) << err;
        EXPECT_EQ(host.out().find("pshost: loaded"), std::string::npos) << host.out();
        // A log that may be another host's is left as it was.
        EXPECT_EQ(readFile(folder + "/plays.log"), "the other host's plays\n");
    }
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void replaceInFile(const std::string& path, const std::string& from, const std::string& to)
{
    std::string text = readFile(path);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, from.size(), to);
    writeText(path, text);
}

// A document with two layers above its background, A selected: what the
// arrange node moves.
std::string writeLayersFixture(const std::string& folder)
{
    const std::string fixture = folder + "/layers.json";
    writeText(fixture, R"({"documents": [{"name": "Poster", "width": 100, "height": 50,
        "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
        "selected": ["A"]}]})");
    return fixture;
}

// Sets an environment variable for the processes a test starts.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value)
        : m_name(name)
    {
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() { unsetenv(m_name); }

private:
    const char* m_name;
};

TEST(PsHost, TakesThePluginAsAPathRelativeToTheCurrentFolder)
{
    const std::string plugin = BW_PLUGIN_FILE;
    const std::size_t slash = plugin.rfind('/');
    ASSERT_NE(slash, std::string::npos);
    const std::string name = plugin.substr(slash + 1);
    PsHost host(linktest::freePortOffset(), {name}, plugin.substr(0, slash));
    EXPECT_EQ(host.waitForExit(10s), 0) << host.err();
    EXPECT_NE(host.out().find("pshost: loaded " + name), std::string::npos) << host.out() << host.err();
    // A name that is no file there is still refused.
    PsHost missing(linktest::freePortOffset(), {"NoSuchPlugin.so"}, plugin.substr(0, slash));
    EXPECT_EQ(missing.waitForExit(10s), 1);
    EXPECT_NE(missing.err().find("cannot load NoSuchPlugin.so"), std::string::npos) << missing.err();
}

// A replayed step that does not run is no success: pshost ends with status
// 1, and the log has no "result 0" for it.
TEST(PsHost, AStepThatCannotRunEndsWithAFailureAndNoSuccessLine)
{
    const std::string folder = linktest::makeTemporaryFolder();
    writeText(folder + "/empty.bwf", "");
    writeText(folder + "/damaged.bwf", "{ \"info\": ");
    // The arrange body made of a node type this plug-in does not know: the
    // loop alone would run and look like a whole run.
    const std::string unknown = writeArrangeAction(folder + "/unknown.bwf");
    replaceInFile(unknown, "\"ArrangeSelectedLayers\"", "\"NoSuchCommand\"");
    const struct
    {
        std::string file;
        std::string said;
    } cases[] = {
        {folder + "/missing.bwf", "Failed to load script from: " + folder + "/missing.bwf"},
        {folder + "/empty.bwf", "Failed to load script from: " + folder + "/empty.bwf"},
        {folder + "/damaged.bwf", "Failed to load script from: " + folder + "/damaged.bwf"},
        {unknown, "it holds nodes the plug-in cannot make: \"NoSuchCommand\" (node 2)"},
    };
    const std::string fixture = writeLayersFixture(folder);
    // No editor: each exchange gives up after a fiftieth of its time-out.
    const ScopedEnvironment shorter("BRINDLEWICK_LINK_TIME_PERCENT", "2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PsHost host(linktest::freePortOffset(),
                    {"--fixture", fixture, "--log", folder + "/plays.log", "--play", c.file});
        EXPECT_EQ(host.waitForExit(10s), 1) << host.err();
        const std::string log = readFile(folder + "/plays.log");
        EXPECT_NE(log.find("do-it " + c.file + " result "), std::string::npos) << log;
        EXPECT_EQ(log.find("do-it " + c.file + " result 0"), std::string::npos) << log;
        EXPECT_EQ(log.find("'move'"), std::string::npos) << log;
        EXPECT_NE(host.err().find(c.said), std::string::npos) << host.err();
        EXPECT_NE(host.err().find("pshost: the replayed step " + c.file + " failed"), std::string::npos)
            << host.err();
    }
}

// Ctrl+C or kill end a replayed step within a second, whether it plays
// commands or waits for an editor that is not there; the log holds what was
// played so far, written as it went.
TEST(PsHost, AnInterruptedReplayEndsWithinASecondWithItsLogWritten)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = writeLayersFixture(folder);
    const std::string action = writeArrangeAction(folder + "/long.bwf", 100000000);
    const struct
    {
        const char* name;
        int signal;
        const char* timePercent;
        bool playsFirst;
    } cases[] = {
        {"SIGINT while it plays", SIGINT, "2", true},
        {"SIGTERM while it plays", SIGTERM, "2", true},
        // Twenty seconds for the absent editor's answer.
        {"SIGTERM while it waits for the editor", SIGTERM, "400", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string log = folder + "/" + std::to_string(c.signal) + c.timePercent + ".log";
        const ScopedEnvironment time("BRINDLEWICK_LINK_TIME_PERCENT", c.timePercent);
        PsHost host(linktest::freePortOffset(), {"--fixture", fixture, "--log", log, "--play", action});
        if (c.playsFirst) {
            const auto end = Clock::now() + 10s;
            while (Clock::now() < end && readFile(log).find("play 20 'move'") == std::string::npos)
                std::this_thread::sleep_for(20ms);
            ASSERT_NE(readFile(log).find("play 20 'move'"), std::string::npos) << host.err();
            EXPECT_TRUE(host.running());
        } else {
            std::this_thread::sleep_for(1s);
            ASSERT_TRUE(host.running()) << host.err();
        }
        const auto signalled = Clock::now();
        host.signal(c.signal);
        EXPECT_EQ(host.waitForExit(15s), 128 + c.signal) << host.err();
        // Within a second on a quiet machine; the limit is far above that,
        // for a loaded one, and well below the twenty seconds of the
        // editor's answer and the hours of the loop.
        EXPECT_LT(Clock::now() - signalled, 10s);
        const std::string written = readFile(log);
        EXPECT_NE(written.find("do-it " + action + " result "), std::string::npos) << host.err();
        EXPECT_EQ(written.find("do-it " + action + " result 0"), std::string::npos);
    }
}

// Without an editor a long run waits out one time-out, says once that no
// editor answers, and goes on without waiting for each node's notice.
TEST(PsHost, WithoutAnEditorARunWaitsOutOneTimeOutAndSaysSoOnce)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string action = writeLoopAction(folder + "/passes.bwf", 10000);
    // A time-out of a second; 10,001 notices would take hours.
    const ScopedEnvironment time("BRINDLEWICK_LINK_TIME_PERCENT", "20");
    const auto started = Clock::now();
    PsHost host(linktest::freePortOffset(), {"--log", folder + "/plays.log", "--play", action});
    EXPECT_EQ(host.waitForExit(30s), 0) << host.err();
    EXPECT_LT(Clock::now() - started, 15s);
    EXPECT_EQ(countOf(host.err(), "No editor answers"), 1u) << host.err();
    EXPECT_NE(readFile(folder + "/plays.log").find("do-it " + action + " result 0"), std::string::npos);
}

// Start -> Write To Output whose message comes from Change String Case: both
// ask the editor, and the line needs the case change's answer.
std::string writeCaseLineAction(const std::string& path)
{
    plugin::test::ActionBuilder action;
    action.name = u"Case";
    action.add(1, "WriteToOutput");
    action.add(2, "ChangeStringCase");
    action.setInput(2, "source", std::u16string(u"abc"));
    action.link(0, "start", 1, "sequence");
    action.link(2, "result", 1, "message");
    return action.save(path);
}

// Start -> Branch on File Exists -> (true) arrange the layers.
std::string writeFileBranchAction(const std::string& path)
{
    plugin::test::ActionBuilder action;
    action.name = u"Branch";
    action.add(1, "Branch");
    action.add(2, "FileExists");
    action.setInput(2, "file_name", std::u16string(u"/tmp"));
    action.add(3, "ArrangeSelectedLayers");
    action.link(0, "start", 1, "sequence");
    action.link(2, "result", 1, "condition");
    action.link(1, "true_out", 3, "sequence");
    return action.save(path);
}

// Start -> Select Slice whose "add to selection" comes from Character Is
// Digit: the command would play on the test's false without its answer.
std::string writeSliceByDigitAction(const std::string& path)
{
    plugin::test::ActionBuilder action;
    action.name = u"Slice";
    action.add(1, "SelectSlice");
    action.add(2, "CharIsDigit");
    action.setInput(2, "char", std::u16string(u"7"));
    action.link(0, "start", 1, "sequence");
    action.link(2, "result", 1, "add_to_sel");
    return action.save(path);
}

// Start -> For Loop up to the clipboard's file count, arranging the layers.
std::string writeClipboardLoopAction(const std::string& path)
{
    plugin::test::ActionBuilder action;
    action.name = u"Clipboard";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.setInput(1, "last_index", std::int32_t(3));
    action.add(2, "GetClipboardFileListCount");
    action.add(3, "ArrangeSelectedLayers");
    action.link(0, "start", 1, "sequence");
    action.link(2, "count", 1, "last_index");
    action.link(1, "loop_body", 3, "sequence");
    return action.save(path);
}

// A delegated node whose answer the run needs fails the run without an
// editor, naming the node that asked and what was not answered; the node
// that would read its value does not run. A line for the output window
// needs no answer and the run goes on.
TEST(PsHost, WithoutAnEditorANodeThatNeedsItsAnswerFailsTheRun)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = writeLayersFixture(folder);
    plugin::test::ActionBuilder lineOnly;
    lineOnly.name = u"Line";
    lineOnly.add(1, "WriteToOutput");
    lineOnly.setInput(1, "message", std::u16string(u"hello"));
    lineOnly.link(0, "start", 1, "sequence");
    const struct
    {
        std::string file;
        int status;
        std::string said;
    } cases[] = {
        {writeCaseLineAction(folder + "/case.bwf"), 1,
         "ended: \"Change String Case\" (node 2) failed: no editor answered the change case request, and the run "
         "needs its answer."},
        {writeFileBranchAction(folder + "/branch.bwf"), 1,
         "ended: \"File Exists\" (node 2) failed: no editor answered the file exists request, and the run needs "
         "its answer."},
        {writeSliceByDigitAction(folder + "/slice.bwf"), 1,
         "ended: \"Character Is Digit\" (node 2) failed: no editor answered the character class request"},
        {writeClipboardLoopAction(folder + "/clipboard.bwf"), 1,
         "ended: \"Get Clipboard File List Count\" (node 2) failed: no editor answered the clipboard file count "
         "request"},
        {lineOnly.save(folder + "/line.bwf"), 0, "No editor answers"},
    };
    const ScopedEnvironment shorter("BRINDLEWICK_LINK_TIME_PERCENT", "5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PsHost host(linktest::freePortOffset(),
                    {"--fixture", fixture, "--log", folder + "/plays.log", "--play", c.file});
        EXPECT_EQ(host.waitForExit(10s), c.status) << host.err();
        EXPECT_NE(host.err().find(c.said), std::string::npos) << host.err();
        // Neither the node that read the missing value nor any after it ran.
        const std::string log = readFile(folder + "/plays.log");
        EXPECT_EQ(log.find("'move'"), std::string::npos) << log;
        EXPECT_EQ(log.find("'slct'"), std::string::npos) << log;
    }
}

// An editor that is there but slow still gets its whole time-out: the run
// takes its answer and goes on.
TEST(PsHost, ASlowEditorsAnswerIsWaitedFor)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = writeLayersFixture(folder);
    const std::string action = writeFileBranchAction(folder + "/branch.bwf");
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session, 400ms);
    PsHost host(offset, {"--fixture", fixture, "--log", folder + "/plays.log", "--play", action});
    EXPECT_EQ(host.waitForExit(20s), 0) << host.err();
    EXPECT_TRUE(editor.waitFor("770", 1s)) << testing::PrintToString(editor.requests());
    // File Exists answered true: the Branch went on to the arrange node.
    EXPECT_NE(readFile(folder + "/plays.log").find("'move'"), std::string::npos) << host.err();
    EXPECT_EQ(host.err().find("No editor answers"), std::string::npos) << host.err();
}

// A cancel that comes while the editor holds its answer to an output line:
// the run stops, the held exchange is given up without taking the editor for
// silent, and the finished notice still reaches it on a fresh connection.
TEST(PsHost, ACancelWhileTheEditorHoldsItsAnswerStillEndsTheRunWithItsNotice)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session, 0ms, 1500ms);
    const std::string folder = linktest::makeTemporaryFolder();
    plugin::test::ActionBuilder action;
    action.name = u"Lines";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.setInput(1, "last_index", std::int32_t(100000000));
    action.add(2, "WriteToOutput");
    action.setInput(2, "message", std::u16string(u"pass"));
    action.link(0, "start", 1, "sequence");
    action.link(1, "loop_body", 2, "sequence");
    const std::string path = action.save(folder + "/lines.bwf");
    PsHost host(offset, {"--serve"});
    ASSERT_TRUE(waitUntilServing(*session)) << host.err();

    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(path)), std::optional<std::string>("started"));
    ASSERT_TRUE(editor.waitFor("258 pass", 10s)) << testing::PrintToString(editor.requests()) << host.err();
    EXPECT_EQ(ask(*session, kCancelPort, "cancel"), std::optional<std::string>(int32Bytes(1)));
    EXPECT_TRUE(editor.waitFor("1 1 " + path, 10s)) << testing::PrintToString(editor.requests()) << host.err();
    std::vector<std::string> codes;
    for (const std::string& request : editor.requests())
        codes.push_back(request.substr(0, request.find(' ')));
    EXPECT_EQ(codes, (std::vector<std::string>{"257", "256", "0", "2", "258", "1"}));
    EXPECT_EQ(host.err().find("No editor answers"), std::string::npos) << host.err();
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
}

// An editor that answers the backup name request with no name: the save
// plays nothing, keeps the file, and the node's error is told; the run goes
// on to its end.
TEST(PsHost, ASaveOverAFileWithoutABackupNameKeepsTheFileAndFailsWithItsCode)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session, 0ms, 0ms, {{776, int32Bytes(0)}});
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = writeLayersFixture(folder);
    const std::string target = folder + "/poster.png";
    writeText(target, "original");
    plugin::test::ActionBuilder action;
    action.name = u"Save";
    action.add(1, "SaveToPNG");
    action.setInput(1, "file_name", std::u16string(target.begin(), target.end()));
    action.setInput(1, "overwrite", true);
    action.link(0, "start", 1, "sequence");
    const std::string path = action.save(folder + "/save.bwf");
    PsHost host(offset, {"--fixture", fixture, "--log", folder + "/plays.log", "--play", path});
    // The run went to its end with a node failed: no success.
    EXPECT_EQ(host.waitForExit(20s), 1) << host.err();
    EXPECT_TRUE(editor.waitFor("776", 1s)) << testing::PrintToString(editor.requests());
    EXPECT_NE(host.err().find("\"Save To PNG\" (node 1) failed: error 'BWer' (the command could not be carried out): "
                              "nothing was saved: the file \"poster.png\" in the folder \"" +
                              folder + "\" could not be kept aside, as no backup name was found."),
              std::string::npos)
        << host.err();
    EXPECT_EQ(readFile(folder + "/plays.log").find("'save'"), std::string::npos);
    EXPECT_EQ(readFile(target), "original");
    EXPECT_TRUE(editor.waitFor("258 \"Save To PNG\" (node 1) failed", 1s)) << testing::PrintToString(editor.requests());
}

// A save into a folder that is not there fails with a line that says so and
// names the folder, on pshost's error stream and to the editor; the run goes
// on to its end.
TEST(PsHost, ASaveIntoAMissingFolderNamesTheFolderInItsFailureLine)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session, 0ms, 0ms, {});
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = writeLayersFixture(folder);
    const std::string target = folder + "/gone/poster.png";
    plugin::test::ActionBuilder action;
    action.name = u"Save";
    action.add(1, "SaveToPNG");
    action.setInput(1, "file_name", std::u16string(target.begin(), target.end()));
    action.link(0, "start", 1, "sequence");
    const std::string path = action.save(folder + "/save.bwf");
    PsHost host(offset, {"--fixture", fixture, "--log", folder + "/plays.log", "--play", path});
    host.waitForExit(20s);
    const std::string line = "\"Save To PNG\" (node 1) failed: error -30050 (the file could not be saved): the "
                             "folder \"" + folder + "/gone\" does not exist.";
    EXPECT_NE(host.err().find(line), std::string::npos) << host.err();
    EXPECT_TRUE(editor.waitFor("258 " + line, 1s)) << testing::PrintToString(editor.requests());
    EXPECT_FALSE(std::filesystem::exists(folder + "/gone"));
}

// pshost's normal shut-down says nothing, however soon after its start-up it
// comes; a port another program holds is named with the reason.
TEST(PsHost, ANormalShutDownIsQuietAndABusyPortIsNamed)
{
    for (int i = 0; i < 5; ++i) {
        PsHost host(linktest::freePortOffset(), {});
        EXPECT_EQ(host.waitForExit(10s), 0) << host.err();
        EXPECT_EQ(host.err(), "") << i;
    }
    int offset = linktest::freePortOffset();
    auto squatter = std::make_unique<PortSquatter>(kCancelPort + offset);
    for (int attempt = 0; attempt < 20 && !squatter->listening(); ++attempt) {
        offset = linktest::freePortOffset();
        squatter = std::make_unique<PortSquatter>(kCancelPort + offset);
    }
    ASSERT_TRUE(squatter->listening());
    // A step that waits a moment for an editor that listens and never
    // answers, so the servers reach their binds before the shut-down.
    const PortSquatter silentEditor(kCommandServerPort + offset);
    ASSERT_TRUE(silentEditor.listening());
    const ScopedEnvironment shorter("BRINDLEWICK_LINK_TIME_PERCENT", "10");
    PsHost host(offset, {"--play", writeLoopAction(linktest::makeTemporaryFolder() + "/loop.bwf", 1)});
    EXPECT_EQ(host.waitForExit(10s), 0) << host.err();
    EXPECT_NE(host.err().find("Cancel thread bind failed: Address already in use (port " +
                              std::to_string(kCancelPort + offset) + ")"),
              std::string::npos)
        << host.err();
}

// The command port answers while a run goes: a start is answered "running"
// (an earlier editor's run, say), a stop ends the run at once, and then a
// start runs again.
TEST(PsHost, TheCommandPortAnswersWhileARunGoes)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session);
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string action = writeLoopAction(folder + "/long.bwf", 100000000);
    PsHost host(offset, {"--serve"});
    ASSERT_TRUE(waitUntilServing(*session)) << host.err();

    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(action)), std::optional<std::string>("started"));
    ASSERT_TRUE(editor.waitFor("2 1 For Loop", 10s)) << host.err();
    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(action)), std::optional<std::string>("running"));
    EXPECT_EQ(ask(*session, kStartRequestPort, int32Bytes(1)), std::optional<std::string>("stopped"));
    // The loop's passes would take hours: its finished notice within the
    // limit (far above the moment a quiet machine needs) is the stop's.
    EXPECT_TRUE(editor.waitFor("1 1 ", 20s)) << host.err();
    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(action)), std::optional<std::string>("started"));
    EXPECT_TRUE(editor.waitFor("0 1 ", 5s));
    EXPECT_EQ(ask(*session, kCancelPort, "cancel"), std::optional<std::string>(int32Bytes(1)));
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
}

// A stop while a cancelled run's finished notice waits for an editor that
// holds its answer: the wait ends at once and pshost exits promptly.
TEST(PsHost, AStopEndsAPendingFinishedNoticeAtOnce)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session, 0ms, 60s, {}, 1);
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string action = writeLoopAction(folder + "/long.bwf", 100000000);
    // The editor's answer is waited for twenty seconds: far longer than
    // pshost takes to exit on a loaded machine.
    const ScopedEnvironment longer("BRINDLEWICK_LINK_TIME_PERCENT", "400");
    PsHost host(offset, {"--serve"});
    ASSERT_TRUE(waitUntilServing(*session)) << host.err();
    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(action)), std::optional<std::string>("started"));
    ASSERT_TRUE(editor.waitFor("2 1 For Loop", 10s)) << host.err();
    EXPECT_EQ(ask(*session, kCancelPort, "cancel"), std::optional<std::string>(int32Bytes(1)));
    ASSERT_TRUE(editor.waitFor("1 1 " + action, 10s)) << testing::PrintToString(editor.requests()) << host.err();
    const auto stopped = Clock::now();
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(30s), 0) << host.err();
    EXPECT_LT(Clock::now() - stopped, 10s);
    EXPECT_EQ(host.err().find("No editor answers"), std::string::npos) << host.err();
}

// A run whose editor does not answer tells it nothing more; the next run
// tries again and reaches an editor that is back.
TEST(PsHost, TheRunAfterASilentOneTellsTheEditorAgain)
{
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string action = writeLoopAction(folder + "/loop.bwf", 3);
    // The editor's answers are waited for five seconds, far longer than the
    // editor here takes on a loaded machine.
    PsHost host(offset, {"--serve"});
    ASSERT_TRUE(waitUntilServing(*session)) << host.err();
    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest(action)), std::optional<std::string>("started"));
    const auto end = Clock::now() + 30s;
    while (Clock::now() < end && host.err().find("No editor answers") == std::string::npos)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(countOf(host.err(), "No editor answers"), 1u) << host.err();
    // The silent run is over once a start is taken again.
    FakeEditor editor(*session);
    std::optional<std::string> reply;
    for (int i = 0; i < 50 && reply != std::optional<std::string>("started"); ++i) {
        reply = ask(*session, kStartRequestPort, startRequest(action));
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(reply, std::optional<std::string>("started"));
    EXPECT_TRUE(editor.waitFor("1 1 " + action, 20s)) << testing::PrintToString(editor.requests()) << host.err();
    std::size_t nodeNotices = 0;
    for (const std::string& request : editor.requests())
        nodeNotices += request.rfind("2 1 For Loop", 0) == 0;
    EXPECT_EQ(nodeNotices, 3u) << testing::PrintToString(editor.requests());
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
}

} // namespace

// pshost --play ends as its help says: 0 for a whole run, 1 when nodes
// failed (the run goes on past them and "Do It" answers 0), when the step is
// refused and when the editor stops it; each but the whole run says so, a
// four-character code as its characters with what it means.
TEST(PsHost, APlayedStepEndsWithTheStatusItsHelpGives)
{
    const std::string folder = linktest::makeTemporaryFolder();
    writeText(folder + "/damaged.bwf", "{ \"info\": ");
    const struct
    {
        const char* name;
        std::string file;
        bool document;
        bool stopFromTheEditor;
        int status;
        std::vector<std::string> said;
    } cases[] = {
        {"whole run", writeArrangeAction(folder + "/whole.bwf"), true, false, 0, {}},
        {"nodes failed", writeArrangeAction(folder + "/nodes.bwf"), false, false, 1,
         {"(node 2) failed: error " + std::to_string(kHostErrNoDocument) + " (no document open).",
          "pshost: the replayed step " + folder + "/nodes.bwf went to its end, but 2 of its nodes failed"}},
        {"refused", folder + "/damaged.bwf", true, false, 1,
         {"pshost: the replayed step " + folder + "/damaged.bwf failed: result 'Parm' (the plug-in could not run "
          "it, or its run ended with an error)"}},
        {"Start leads nowhere", plugin::test::ActionBuilder().save(folder + "/lonely.bwf"), true, false, 1,
         {"The Start node of \"" + folder + "/lonely.bwf\" leads to no node: nothing was run.",
          "pshost: the replayed step " + folder + "/lonely.bwf failed: result 'Parm'"}},
        {"stopped by the editor", writeArrangeAction(folder + "/long.bwf", 100000000), true, true, 1,
         {"pshost: the replayed step " + folder + "/long.bwf was stopped before its end: result -128 (stopped)"}},
    };
    const std::string fixture = writeLayersFixture(folder);
    const ScopedEnvironment shorter("BRINDLEWICK_LINK_TIME_PERCENT", "2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int offset = linktest::freePortOffset();
        std::vector<std::string> arguments = {"--log", folder + "/plays.log", "--play", c.file};
        if (c.document)
            arguments.insert(arguments.begin(), {"--fixture", fixture});
        std::filesystem::remove(folder + "/plays.log");
        PsHost host(offset, arguments);
        if (c.stopFromTheEditor) {
            // The editor's Stop once the run is going (its first play is in
            // the log): one cancel, whose answer comes back although the
            // run, and with it pshost, ends at once. The limits are far above
            // the fraction of a second a quiet machine needs, for one whose
            // other work holds pshost back.
            const auto end = Clock::now() + 20s;
            while (Clock::now() < end && readFile(folder + "/plays.log").find("play ") == std::string::npos)
                std::this_thread::sleep_for(20ms);
            ASSERT_NE(readFile(folder + "/plays.log").find("play "), std::string::npos) << host.err();
            auto session = editorSession(offset);
            EXPECT_EQ(ask(*session, kCancelPort, "cancel", 20000), std::optional<std::string>(int32Bytes(1)))
                << host.err();
        }
        EXPECT_EQ(host.waitForExit(20s), c.status) << host.err();
        const std::string err = host.err();
        for (const std::string& line : c.said)
            EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
        if (c.said.empty()) {
            EXPECT_EQ(err.find("pshost: the replayed step"), std::string::npos) << err;
        }
        EXPECT_EQ(err.find("1348563565"), std::string::npos) << err;
    }
}

// Commands chained from the Start node, each followed by two Write To Output
// nodes: "count " and Get Layers Count, then Get Layer Name By Index -1 (the
// current layer). Each value node serves one line only.
using Inputs = std::vector<std::pair<std::string, plugin::ValueHolder>>;

struct ChainedSteps
{
    plugin::test::ActionBuilder action;
    std::uint32_t next = 1;
    std::uint32_t last = 0;
    std::string lastPort = "start";

    void chain(std::uint32_t id)
    {
        action.link(last, lastPort, id, "sequence");
        last = id;
        lastPort = "sequence";
    }
    std::uint32_t command(const char* type, const Inputs& inputs = {})
    {
        const std::uint32_t id = next++;
        action.add(id, type);
        for (const auto& [port, value] : inputs)
            action.setInput(id, port, value);
        chain(id);
        return id;
    }
    void readLayers()
    {
        const std::uint32_t count = next++, text = next++, countLine = next++;
        const std::uint32_t name = next++, nameLine = next++;
        action.add(count, "GetLayersCount");
        action.add(text, "IntegerToString");
        action.setInput(text, "prefix", std::u16string(u"count "));
        action.link(count, "count", text, "number");
        action.add(countLine, "WriteToOutput");
        action.setInput(countLine, "write_time", false);
        action.link(text, "result", countLine, "message");
        chain(countLine);
        action.add(name, "GetLayerNameByIndex");
        action.setInput(name, "index", std::int32_t(-1));
        action.add(nameLine, "WriteToOutput");
        action.setInput(nameLine, "write_time", false);
        action.link(name, "name", nameLine, "message");
        chain(nameLine);
    }
};

std::vector<std::string> outputLines(FakeEditor& editor)
{
    std::vector<std::string> lines;
    for (const std::string& request : editor.requests())
        if (request.rfind("258 ", 0) == 0)
            lines.push_back(request.substr(4));
    return lines;
}

// A transparent Create Document, New Layer "L1", New Snapshot "Snap 1", New
// Layer "L2" and "L3", Undo, Select History State By Name "Snap 1": the
// layers read after each step are those of the document as that step left
// it, Undo and the snapshot putting theirs back. Then New Layer "L4", Gaussian
// Blur and New Layer "L5", and the state "Gaussian Blur" by its name.
TEST(PsHost, UndoAndASnapshotPutTheDocumentOfTheirStateBack)
{
    const std::string folder = linktest::makeTemporaryFolder();
    ChainedSteps steps;
    steps.action.name = u"History";
    steps.command("CreateDocument", {{"name", std::u16string(u"Made")}, {"back_contents", std::int32_t(3)}});
    steps.readLayers();
    steps.command("NewLayer", {{"name", std::u16string(u"L1")}});
    steps.readLayers();
    steps.command("NewSnapshot", {{"name", std::u16string(u"Snap 1")}});
    steps.readLayers();
    steps.command("NewLayer", {{"name", std::u16string(u"L2")}});
    steps.readLayers();
    steps.command("NewLayer", {{"name", std::u16string(u"L3")}});
    steps.readLayers();
    steps.command("Undo");
    steps.readLayers();
    steps.command("SelectHistoryStateByName", {{"name", std::u16string(u"Snap 1")}});
    steps.readLayers();
    // A state found by the name of its command.
    steps.command("NewLayer", {{"name", std::u16string(u"L4")}});
    steps.command("FiltersBlurGaussianBlur");
    steps.command("NewLayer", {{"name", std::u16string(u"L5")}});
    steps.readLayers();
    steps.command("SelectHistoryStateByName", {{"name", std::u16string(u"Gaussian Blur")}});
    steps.readLayers();
    const std::string path = steps.action.save(folder + "/history.bwf");
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session);
    PsHost host(offset, {"--log", folder + "/plays.log", "--play", path});
    EXPECT_EQ(host.waitForExit(20s), 0) << host.err();
    EXPECT_EQ(outputLines(editor),
              (std::vector<std::string>{"count 1", "Layer 1", "count 2", "L1", "count 2", "L1", "count 3",
                                        "L2", "count 4", "L3", "count 3", "L2", "count 2", "L1", "count 4",
                                        "L5", "count 3", "L4"}))
        << host.err();
}

// Each refused command's line gives the host's reason after its code's
// meaning, on pshost's error stream and to the editor's output window.
TEST(PsHost, ARefusedCommandsLineSaysWhatWasNotThere)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = folder + "/animated.json";
    writeText(fixture, R"json({"documents": [{"name": "Poster", "width": 100, "height": 50,
        "layers": [{"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"],
        "animation": {"frames": [{}, {}, {}]}}],
        "actionSets": [{"name": "Default Actions", "actions": ["Vignette (selection)"]}],
        "historyMemoryMB": 0})json");
    ChainedSteps steps;
    steps.action.name = u"Refusals";
    const struct
    {
        const char* type;
        Inputs inputs;
        std::string line;
    } cases[] = {
        {"SetLayerOpacityByName",
         {{"name", std::u16string(u"No Such Layer")}, {"opacity", 50.0}},
         "\"Set Layer Opacity By Name\" (node 1) failed: error -30001 (not available): no layer named "
         "\"No Such Layer\"."},
        {"PlayActionByName",
         {{"action_set", std::u16string(u"Default Actions")}, {"action", std::u16string(u"No Such Action")}},
         "\"Play Action By Name\" (node 2) failed: error -30001 (not available): no action "
         "\"No Such Action\" in \"Default Actions\"."},
        {"SelectHistoryStateByName", {{"name", std::u16string(u"Snap 9")}},
         "\"Select History State By Name\" (node 3) failed: error -30001 (not available): no history state "
         "\"Snap 9\"."},
        {"AnimationGoToFrame", {{"frame", std::int32_t(7)}},
         "\"Animation Go To Frame\" (node 4) failed: error -30001 (not available): no frame 7 (the "
         "animation has 3)."},
        {"SetLayerOpacityByName", {{"name", std::u16string(u"Background")}, {"opacity", 50.0}},
         "\"Set Layer Opacity By Name\" (node 5) failed: error -30007 (parameter error): the Background "
         "layer has no opacity or blend mode."},
        {"NewSnapshot", {{"name", std::u16string(u"Snap 1")}},
         "\"New Snapshot\" (node 6) failed: error -108 (not enough memory): there is not enough memory for "
         "the snapshot: it needs about"},
    };
    for (const auto& c : cases)
        steps.command(c.type, c.inputs);
    // A query's refusal: the command that needed its value does not run, and
    // its line gives the query's reason.
    const std::uint32_t query = steps.next++;
    steps.action.add(query, "GetLayerIDByName");
    steps.action.setInput(query, "name", std::u16string(u"No Such Layer"));
    const std::uint32_t consumer = steps.command("DeleteLayerByID");
    steps.action.link(query, "id", consumer, "id");
    const std::string refusedLine = "\"Delete Layer By ID\" (node 8) did not run: \"Get Layer ID By Name\" "
                                    "(node 7) failed: error -30001 (not available): no layer named "
                                    "\"No Such Layer\".";
    const std::string path = steps.action.save(folder + "/refusals.bwf");
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session);
    PsHost host(offset, {"--fixture", fixture, "--log", folder + "/plays.log", "--play", path});
    EXPECT_EQ(host.waitForExit(20s), 1) << host.err();
    const std::string err = host.err();
    for (const auto& c : cases) {
        EXPECT_NE(err.find(c.line), std::string::npos) << c.line << "\n" << err;
        EXPECT_TRUE(editor.waitFor("258 " + c.line, 1s))
            << c.line << testing::PrintToString(editor.requests());
    }
    EXPECT_NE(err.find(refusedLine), std::string::npos) << err;
    EXPECT_TRUE(editor.waitFor("258 " + refusedLine, 1s)) << testing::PrintToString(editor.requests());
    // Nothing was deleted: the two layers are there.
    EXPECT_EQ(countOf(readFile(folder + "/plays.log"), "'Dlt '"), 0u);
}

// Queries of the plug-in's own lists and readers, each into the node that
// needs its value: Find Font By Name answers the position of a font that is
// there and 0 for one that is not, so a Branch takes its false side; with no
// font list (the fixture has none) it and Get Fonts Count refuse, and every
// refusal, also of a reader of the plug-in's own, says what was missing.
TEST(PsHost, AQueryAnswersWhatItFindsAndARefusalSaysWhatWasMissing)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string document = R"json("documents": [{"name": "Poster", "width": 100, "height": 50,
        "layers": [{"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"],
        "animation": {"frames": [{}, {}, {}]}}])json";
    const std::string withFonts = folder + "/fonts.json";
    writeText(withFonts, "{" + document +
                             R"json(, "fonts": [{"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}]})json");
    const std::string withoutFonts = folder + "/nofonts.json";
    writeText(withoutFonts, "{" + document + "}");

    // Branch on whether Find Font By Name of name gives a position above 0,
    // each side writing its line; both sides go on to what follows.
    struct Steps : ChainedSteps
    {
        std::uint32_t fontBranch(const char* name)
        {
            const std::uint32_t find = next++, compare = next++, branch = next++, yes = next++, no = next++;
            action.add(find, "FindFontByName");
            action.setInput(find, "font_name", plugin::ValueHolder(toUtf16(name)));
            action.add(compare, "CompareIntegers");
            action.setInput(compare, "compare", std::int32_t(5));
            action.setInput(compare, "b", std::int32_t(0));
            action.link(find, "font_index", compare, "a");
            action.add(branch, "Branch");
            action.link(compare, "result", branch, "condition");
            chain(branch);
            for (const auto& [side, node, text] : {std::tuple{"true_out", yes, " is installed"},
                                                   std::tuple{"false_out", no, " is not installed"}}) {
                action.add(node, "WriteToOutput");
                action.setInput(node, "write_time", false);
                action.setInput(node, "message", plugin::ValueHolder(toUtf16(std::string(name) + text)));
                action.link(branch, side, node, "sequence");
            }
            const std::uint32_t after = next++;
            action.add(after, "WriteToOutput");
            action.setInput(after, "write_time", false);
            action.setInput(after, "message", std::u16string(u"next"));
            action.link(yes, "sequence", after, "sequence");
            action.link(no, "sequence", after, "sequence");
            last = after;
            lastPort = "sequence";
            return find;
        }
        // Write To Output of a query's text (through Integer To String for a
        // number); the query's id.
        std::uint32_t written(const char* type, const Inputs& inputs, const char* output, bool number)
        {
            const std::uint32_t query = next++;
            action.add(query, type);
            for (const auto& [port, value] : inputs)
                action.setInput(query, port, value);
            std::uint32_t text = query;
            const char* textOutput = output;
            if (number) {
                text = next++;
                action.add(text, "IntegerToString");
                action.link(query, output, text, "number");
                textOutput = "result";
            }
            const std::uint32_t line = command("WriteToOutput", {{"write_time", false}});
            action.link(text, textOutput, line, "message");
            return query;
        }
        // Set Layer Opacity By Name of "A" to a query's decimal; the query's id.
        std::uint32_t opacityFrom(const char* type, const Inputs& inputs, const char* output)
        {
            const std::uint32_t query = next++;
            action.add(query, type);
            for (const auto& [port, value] : inputs)
                action.setInput(query, port, value);
            const std::uint32_t set = command("SetLayerOpacityByName", {{"name", std::u16string(u"A")}});
            action.link(query, output, set, "opacity");
            return query;
        }
        static std::u16string toUtf16(const std::string& text) { return std::u16string(text.begin(), text.end()); }
    };
    const auto refused = [](const char* caption, std::uint32_t node, const char* code, const std::string& reason) {
        return "\"" + std::string(caption) + "\" (node " + std::to_string(node) + ") failed: error " + code + ": " +
               reason + ".";
    };
    const char* bwer = "'BWer' (the command could not be carried out)";

    Steps listed;
    listed.action.name = u"Fonts";
    listed.fontBranch("Arial Bold");
    listed.fontBranch("Tahoma");
    listed.written("GetFontsCount", {}, "count", true);
    const std::uint32_t bounds = listed.opacityFrom("GetSelectionBoundsByDocIndex", {}, "left");
    const std::uint32_t delay = listed.opacityFrom("GetAnimationFrameDelay", {{"index", std::int32_t(7)}}, "delay");
    const std::uint32_t slice =
        listed.written("GetSliceInfoByIndex", {{"index", std::int32_t(7)}}, "txt_name", false);
    // Last, as a Branch that is refused its condition ends its chain.
    const std::uint32_t channel = listed.next++;
    listed.action.add(channel, "IsPredefinedChannelByIndex");
    listed.action.setInput(channel, "index", std::int32_t(0));
    const std::uint32_t branch = listed.next++;
    listed.action.add(branch, "Branch");
    listed.action.link(channel, "result", branch, "condition");
    listed.chain(branch);
    const std::vector<std::string> listedLines = {
        refused("Get Selection Bounds By Document Index", bounds, "'Parm' (parameter error)", "no selection"),
        refused("Get Animation Frame Delay", delay, bwer, "no frame 7 (the animation has 3)"),
        refused("Get Slice Info By Index", slice, bwer, "no slice 7 (the document has 0)"),
        refused("Is Predefined Channel By Index", channel, bwer, "no channel 0"),
    };

    Steps unlisted;
    unlisted.action.name = u"No fonts";
    const std::uint32_t count = unlisted.written("GetFontsCount", {}, "count", true);
    const std::uint32_t find = unlisted.fontBranch("Arial Bold");
    const std::vector<std::string> unlistedLines = {
        refused("Get Fonts Count", count, bwer, "the font list could not be read"),
        refused("Find Font By Name", find, bwer, "the font list could not be read"),
    };

    const struct
    {
        const char* name;
        Steps& steps;
        std::string fixture;
        std::vector<std::string> written;
        const std::vector<std::string>& refusals;
    } runs[] = {
        {"a font list", listed, withFonts,
         {"Arial Bold is installed", "next", "Tahoma is not installed", "next", "1"}, listedLines},
        {"no font list", unlisted, withoutFonts, {}, unlistedLines},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string path = run.steps.action.save(folder + "/queries.bwf");
        const int offset = linktest::freePortOffset();
        auto session = editorSession(offset);
        FakeEditor editor(*session);
        PsHost host(offset, {"--fixture", run.fixture, "--log", folder + "/plays.log", "--play", path});
        EXPECT_EQ(host.waitForExit(20s), 1) << host.err();
        const std::string err = host.err();
        for (const std::string& line : run.refusals)
            EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
        std::vector<std::string> written;
        for (const std::string& line : outputLines(editor))
            if (line.find("failed") == std::string::npos)
                written.push_back(line);
        EXPECT_EQ(written, run.written) << err;
    }
}

// What pshost makes, its queries answer as the image editor's do: Layer via
// Copy of "A" (10,20 - 110,70) within the selection 1,2 - 30,40 makes the
// current layer of the copied pixels' bounds; Convert to Smart Object gives
// it that size; Gaussian Blur on it is a smart filter, which Set Smart
// Filters Enabled then hides.
TEST(PsHost, WhatItMakesItsQueriesAnswerAsTheImageEditorDoes)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = folder + "/made.json";
    writeText(fixture, R"json({"documents": [{"name": "Poster", "width": 200, "height": 100,
        "layers": [{"name": "Background", "background": true},
                   {"name": "A", "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}}],
        "selected": ["A"], "selection": {"left": 1, "top": 2, "right": 30, "bottom": 40}}]})json");
    struct Steps : ChainedSteps
    {
        // A line of the prefix and a decimal output of a query of the
        // current layer, rounded.
        void writeNumber(const char* query, const char* output, const char* prefix)
        {
            const std::uint32_t read = next++, whole = next++, text = next++, line = next++;
            action.add(read, query);
            action.setInput(read, "index", std::int32_t(-1));
            action.add(whole, "DecimalToInteger");
            action.setInput(whole, "type", std::int32_t(1));
            action.link(read, output, whole, "number");
            action.add(text, "IntegerToString");
            action.setInput(text, "prefix", std::u16string(prefix, prefix + std::char_traits<char>::length(prefix)));
            action.link(whole, "result", text, "number");
            action.add(line, "WriteToOutput");
            action.setInput(line, "write_time", false);
            action.link(text, "result", line, "message");
            chain(line);
        }
        // A line saying whether the current layer's smart filters are on.
        void writeSmartFilters()
        {
            const std::uint32_t read = next++, branch = next++, on = next++, off = next++, after = next++;
            action.add(after, "WriteToOutput");
            action.setInput(after, "write_time", false);
            action.setInput(after, "message", std::u16string(u"next"));
            action.add(read, "GetSmartFiltersEnabledByIndex");
            action.setInput(read, "index", std::int32_t(-1));
            action.add(branch, "Branch");
            action.link(read, "enabled", branch, "condition");
            chain(branch);
            for (const auto& [side, node, text] : {std::tuple{"true_out", on, u"smart filters on"},
                                                   std::tuple{"false_out", off, u"smart filters off"}}) {
                action.add(node, "WriteToOutput");
                action.setInput(node, "write_time", false);
                action.setInput(node, "message", std::u16string(text));
                action.link(branch, side, node, "sequence");
                action.link(node, "sequence", after, "sequence");
            }
            last = after;
            lastPort = "sequence";
        }
    };
    Steps steps;
    steps.action.name = u"Made";
    steps.command("NewLayerViaCopy");
    for (const char* edge : {"left", "top", "right", "bottom"})
        steps.writeNumber("GetLayerBoundsByIndex", edge, (std::string(edge) + " ").c_str());
    steps.command("ConvertToSmartObject");
    steps.writeNumber("GetSmartObjectSizesByIndex", "width", "width ");
    steps.writeNumber("GetSmartObjectSizesByIndex", "height", "height ");
    steps.writeSmartFilters();
    steps.command("FiltersBlurGaussianBlur");
    steps.writeSmartFilters();
    steps.command("SetSmartFiltersEnabledByIndex", {{"index", std::int32_t(-1)}, {"enabled", false}});
    steps.writeSmartFilters();
    const std::string path = steps.action.save(folder + "/made.bwf");
    const int offset = linktest::freePortOffset();
    auto session = editorSession(offset);
    FakeEditor editor(*session);
    PsHost host(offset, {"--fixture", fixture, "--log", folder + "/plays.log", "--play", path});
    EXPECT_EQ(host.waitForExit(20s), 0) << host.err();
    EXPECT_EQ(outputLines(editor),
              (std::vector<std::string>{"left 10", "top 20", "right 30", "bottom 40", "width 20", "height 20",
                                        "smart filters off", "next", "smart filters on", "next",
                                        "smart filters off", "next"}))
        << host.err();
}

// A "Do It" result reads as its four characters where all four are, with
// what it means where pshost knows it; other numbers read as they are.
TEST(PsHostStepOutcome, ResultsReadAsTheirCodes)
{
    const struct
    {
        std::int32_t result;
        std::string text;
    } cases[] = {
        {0, "0"},
        {static_cast<std::int32_t>(fourCharCode("Parm")),
         "'Parm' (the plug-in could not run it, or its run ended with an error)"},
        {-128, "-128 (stopped)"},
        {static_cast<std::int32_t>(fourCharCode("BWer")), "'BWer'"},
        {static_cast<std::int32_t>(fourCharCode("!IMP")), "'!IMP'"},
        {kHostErrNoDocument, std::to_string(kHostErrNoDocument)},
        {7, "7"},
        // Three characters and a zero byte are no code.
        {static_cast<std::int32_t>(fourCharCode("Parm") & 0xffffff00u),
         std::to_string(static_cast<std::int32_t>(fourCharCode("Parm") & 0xffffff00u))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepResultText(c.result), c.text) << c.result;
    EXPECT_EQ(stepOutcome("a.bwf", 0, 0).status, 0);
    EXPECT_EQ(stepOutcome("a.bwf", 0, 0).line, "");
    EXPECT_EQ(stepOutcome("a.bwf", 0, 1).line, "pshost: the replayed step a.bwf went to its end, but 1 of its nodes failed (named above)");
    EXPECT_EQ(stepOutcome("a.bwf", 0, 1).status, 1);
    EXPECT_EQ(stepOutcome("a.bwf", -128, 0).status, 1);
    EXPECT_EQ(stepOutcome("a.bwf", 7, 0).line, "pshost: the replayed step a.bwf failed: result 7");
}

// Gaussian Blur, then a Branch on Get Document Info's "dirty": the document
// the fixture opened unchanged reads changed after the command, unchanged in
// the same run without it; Canvas Size and Merge Visible change what their
// queries read; a New Snapshot made on a snapshot leaves the current state
// where it was, so Redo steps to the snapshot after it.
TEST(PsHost, CommandsChangeWhatTheQueriesReadAndASnapshotKeepsTheCurrentState)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::string fixture = writeLayersFixture(folder);
    // The output lines of a run of steps in a pshost started from the fixture.
    const auto linesOf = [&](ChainedSteps& steps) {
        const std::string path = steps.action.save(folder + "/steps.bwf");
        const int offset = linktest::freePortOffset();
        auto session = editorSession(offset);
        FakeEditor editor(*session);
        PsHost host(offset, {"--fixture", fixture, "--play", path});
        EXPECT_EQ(host.waitForExit(20s), 0) << host.err();
        return outputLines(editor);
    };
    for (const bool blur : {true, false}) {
        ChainedSteps steps;
        steps.action.name = u"Dirty";
        if (blur)
            steps.command("FiltersBlurGaussianBlur");
        const std::uint32_t branch = steps.next++, info = steps.next++, dirty = steps.next++, clean = steps.next++;
        steps.action.add(branch, "Branch");
        steps.action.add(info, "GetDocumentInfoByIndex");
        steps.action.setInput(info, "index", std::int32_t(1));
        steps.action.link(info, "dirty", branch, "condition");
        steps.chain(branch);
        for (const auto& [id, port, text] : {std::tuple{dirty, "true_out", u"dirty"}, {clean, "false_out", u"clean"}}) {
            steps.action.add(id, "WriteToOutput");
            steps.action.setInput(id, "write_time", false);
            steps.action.setInput(id, "message", std::u16string(text));
            steps.action.link(branch, port, id, "sequence");
        }
        EXPECT_EQ(linesOf(steps), std::vector<std::string>{blur ? "dirty" : "clean"}) << blur;
    }

    // Canvas Size, then the document's width; Merge Visible, then the layer
    // count and the current layer's name: each against the same run without
    // the command.
    for (const bool played : {true, false}) {
        ChainedSteps steps;
        steps.action.name = u"Effects";
        if (played)
            steps.command("CanvasSize", {{"width", 300.0}, {"height", 40.0}});
        const std::uint32_t info = steps.next++, text = steps.next++, line = steps.next++;
        steps.action.add(info, "GetDocumentInfoByIndex");
        steps.action.setInput(info, "index", std::int32_t(1));
        steps.action.add(text, "DecimalToString");
        steps.action.setInput(text, "prefix", std::u16string(u"width "));
        steps.action.setInput(text, "prec", std::int32_t(0));
        steps.action.link(info, "width", text, "number");
        steps.action.add(line, "WriteToOutput");
        steps.action.setInput(line, "write_time", false);
        steps.action.link(text, "result", line, "message");
        steps.chain(line);
        if (played)
            steps.command("MergeVisible");
        steps.readLayers();
        EXPECT_EQ(linesOf(steps), (played ? std::vector<std::string>{"width 300", "count 0", "Background"}
                                          : std::vector<std::string>{"width 100", "count 2", "A"}));
    }

    ChainedSteps steps;
    steps.action.name = u"Snapshots";
    steps.command("NewLayer", {{"name", std::u16string(u"L1")}});
    steps.command("NewSnapshot", {{"name", std::u16string(u"First")}});
    steps.command("NewLayer", {{"name", std::u16string(u"L2")}});
    steps.command("SelectHistoryStateByName", {{"name", std::u16string(u"First")}});
    steps.command("NewSnapshot", {{"name", std::u16string(u"Second")}});
    steps.readLayers();
    steps.command("Redo");
    steps.readLayers();
    // The layers of "First", then of "Second" (the same): never those of the
    // state after the snapshots.
    EXPECT_EQ(linesOf(steps), (std::vector<std::string>{"count 3", "L1", "count 3", "L1"}));
}
