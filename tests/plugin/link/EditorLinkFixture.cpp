#include "tests/plugin/link/EditorLinkFixture.h"

#include "link/curve/LinkPorts.h"

#include <chrono>
#include <string>
#include <thread>

ScriptedEditor::ScriptedEditor(LinkSession& session)
    : m_session(session)
    , m_socket(session.makeServerSocket(zmq::socket_type::rep))
{
    m_socket.set(zmq::sockopt::rcvtimeo, 50);
    m_socket.set(zmq::sockopt::linger, 0);
    m_socket.bind(session.endpoint(kCommandServerPort));
    m_thread = std::thread([this] { serve(); });
}

ScriptedEditor::~ScriptedEditor()
{
    m_stop = true;
    m_thread.join();
    // ZeroMQ lets go of the listening port on its own I/O thread after the
    // close; a test that binds the same port next waits for it here (bounded),
    // or its bind fails on a loaded machine.
    const int port = kCommandServerPort + m_session.portOffset();
    std::string reason;
    for (int i = 0; i < 500 && !loopbackPortFree(port, reason); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void ScriptedEditor::answer(ByteArray reply)
{
    std::lock_guard lock(m_mutex);
    m_replies.push_back(std::move(reply));
}

std::vector<ByteArray> ScriptedEditor::requests()
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void ScriptedEditor::serve()
{
    while (!m_stop) {
        zmq::message_t request;
        if (!m_socket.recv(request))
            continue;
        std::optional<ByteArray> reply;
        {
            std::lock_guard lock(m_mutex);
            const auto* bytes = static_cast<const std::uint8_t*>(request.data());
            m_requests.emplace_back(bytes, bytes + request.size());
            if (!m_replies.empty()) {
                reply = std::move(m_replies.front());
                m_replies.pop_front();
            }
        }
        if (!reply) {
            // Silence: answer only after the plug-in has given up, so the
            // late reply goes to a socket that is gone.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            reply = ByteArray();
        }
        m_socket.send(zmq::buffer(reply->data(), reply->size()), zmq::send_flags::none);
    }
    m_socket.close();
}

void PluginLinkTest::SetUp()
{
    runnerContext = linktest::makeSession(LinkSide::Plugin, keys, offset, kPluginTimePercent);
}

void PluginLinkTest::TearDown()
{
    {
        std::lock_guard lock(editorLinkMutex);
        closeEditorSocket();
    }
    runnerContext.reset();
    scripted.reset();
    if (server) {
        editorSession->shutdown();
        EXPECT_TRUE(server->wait(5000));
    }
}

void PluginLinkTest::startCommandServer(const std::function<void(PhotoshopPluginCommandsProcessor&)>& connect)
{
    // The real command server answers every request: the plug-in's sockets
    // from now on wait the whole time, so a server slow to start under load
    // never passes for an absent editor. Only silence is tested with short
    // time-outs.
    runnerContext->setTimePercent(100);
    server = std::make_unique<PhotoshopPluginCommandsProcessor>(services, nullptr, *editorSession);
    if (connect)
        connect(*server);
    server->start();
    // A port nobody listens on yet is an absent editor to the plug-in: the
    // test's requests wait until the server has bound it.
    for (int i = 0; i < 250 && editorRefusesConnections(kCommandServerPort + offset); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void PluginLinkTest::startScriptedEditor()
{
    scripted = std::make_unique<ScriptedEditor>(*editorSession);
}

ByteArray bytesOf(const QByteArray& bytes)
{
    return ByteArray(bytes.begin(), bytes.end());
}

ByteArray hexBytes(const char* text)
{
    return bytesOf(hex(text));
}
