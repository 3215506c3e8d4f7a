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
#include <cerrno>
#include <cstring>
#include <memory>
#include <fstream>
#include <sstream>
#include <thread>

#include <atomic>
#include <mutex>

#include "link/curve/LinkPorts.h"
#include "tests/link/support/LinkTestSupport.h"
#include "tests/plugin/engine/EngineTestSupport.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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
    PsHost(int portOffset, std::vector<std::string> arguments)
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

// Waits until pshost answers on the cancel port.
bool waitUntilServing(LinkSession& session)
{
    for (int i = 0; i < 50; ++i)
        if (ask(session, kCancelPort, "x", 200))
            return true;
    return false;
}

// The editor's command server on 5558 as far as runs need it: it records
// every request and answers the run notices and the output line with 1,
// request 257 with "unchanged" and request 256 with no libraries.
class FakeEditor
{
public:
    explicit FakeEditor(LinkSession& session)
        : m_socket(session.makeServerSocket(zmq::socket_type::rep))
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
            std::string reply;
            if (code == 257)
                reply = std::string(1, '\0');
            else if (code == 256)
                reply = int32Bytes(0) + std::string(2, '\0');
            else
                reply = int32Bytes(1);
            m_socket.send(zmq::buffer(reply), zmq::send_flags::none);
        }
    }

    zmq::socket_t m_socket;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Start -> For Loop from 1 to 2 with an empty body: the loop node runs once
// per pass and once more to finish.
std::string writeLoopAction(const std::string& path)
{
    plugin::test::ActionBuilder action;
    action.name = u"Loop";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.setInput(1, "last_index", std::int32_t(2));
    action.link(0, "start", 1, "sequence");
    return action.save(path);
}

// Start -> For Loop from 1 to 2 whose body arranges the selected layers:
// two 'move' events played on the host.
std::string writeArrangeAction(const std::string& path)
{
    plugin::test::ActionBuilder action;
    action.name = u"Arrange";
    action.add(1, "ForLoop");
    action.setInput(1, "first_index", std::int32_t(1));
    action.setInput(1, "last_index", std::int32_t(2));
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
    subscriber.set(zmq::sockopt::rcvtimeo, 3000);
    subscriber.connect(session->endpoint(kStatusPort));
    PsHost host(offset, {"--serve"});

    std::vector<std::pair<std::int32_t, Clock::time_point>> statuses;
    while (statuses.size() < 3) {
        zmq::message_t message;
        if (!subscriber.recv(message))
            break;
        statuses.emplace_back(int32Of(message), Clock::now());
    }
    ASSERT_EQ(statuses.size(), 3u) << host.err();
    // The first status may go out before the subscription is made.
    EXPECT_TRUE(statuses[0].first == 1 || statuses[0].first == 2);
    EXPECT_EQ(statuses[1].first, 2);
    EXPECT_EQ(statuses[2].first, 2);
    const auto period = statuses[2].second - statuses[1].second;
    EXPECT_GT(period, 800ms);
    EXPECT_LT(period, 1500ms);

    host.signal(SIGTERM);
    bool stopping = false;
    for (int i = 0; i < 5 && !stopping; ++i) {
        zmq::message_t message;
        if (subscriber.recv(message))
            stopping = int32Of(message) == 3;
    }
    EXPECT_TRUE(stopping) << "status 3 before the sockets closed";
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
    EXPECT_NE(host.err().find("Exiting commandsReceiverThread loop."), std::string::npos);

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

    // A file that does not load: the reason, then the notice the editor's
    // progress window closes on.
    EXPECT_EQ(ask(*session, kStartRequestPort, startRequest("/nowhere/a.bwf")),
              std::optional<std::string>("started"));
    ASSERT_TRUE(editor.waitFor("1 2", 10s)) << testing::PrintToString(editor.requests());
    const std::vector<std::string> failed = editor.requests();
    const std::vector<std::string> tail(failed.begin() + static_cast<std::ptrdiff_t>(run.size()),
                                        failed.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"257", "258 Failed to load script from: /nowhere/a.bwf",
                                              "1 2 /nowhere/a.bwf "}));
    host.signal(SIGTERM);
    EXPECT_EQ(host.waitForExit(5s), 0) << host.err();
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
    {
        // Without an editor the step still runs; each request waits out the
        // link's time-out (here shortened) and gets no answer.
        setenv("BRINDLEWICK_LINK_TIME_PERCENT", "2", 1);
        PsHost alone(offset, {"--play", folder + "/missing.bwf"});
        unsetenv("BRINDLEWICK_LINK_TIME_PERCENT");
        EXPECT_EQ(alone.waitForExit(10s), 0) << alone.err();
        EXPECT_NE(alone.err().find("Failed to load script from: " + folder + "/missing.bwf"),
                  std::string::npos)
            << alone.err();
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

} // namespace
