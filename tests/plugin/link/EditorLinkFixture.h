#pragma once
// The plug-in's link on test ports: the runner's context for the plug-in side,
// and either the editor's real command server or a scripted editor that
// records each request and answers with prepared bytes (or not at all).
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "plugin/link/EditorLink.h"
#include "tests/link/core/CommandServerFixture.h"

// Time-outs at a fifth: the 5000 ms receive time-out becomes 1000 ms.
constexpr int kPluginTimePercent = 20;

class ScriptedEditor
{
public:
    ScriptedEditor(LinkSession& session);
    ~ScriptedEditor();

    // The next request gets these bytes; nothing queued: no reply in time.
    void answer(ByteArray reply);
    // Every request received so far, in order.
    std::vector<ByteArray> requests();

private:
    void serve();

    LinkSession& m_session;
    zmq::socket_t m_socket;
    std::mutex m_mutex;
    std::deque<ByteArray> m_replies;
    std::vector<ByteArray> m_requests;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class PluginLinkTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The editor's real command server on this test's ports; `connect` makes
    // the connections to its signals before its thread starts, since the
    // emitting thread reads them.
    void startCommandServer(const std::function<void(PhotoshopPluginCommandsProcessor&)>& connect = {});
    void startScriptedEditor();

    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editorSession = linktest::makeSession(LinkSide::Editor, keys, offset);
    RecordingServices services;
    std::unique_ptr<PhotoshopPluginCommandsProcessor> server;
    std::unique_ptr<ScriptedEditor> scripted;
};

ByteArray bytesOf(const QByteArray& bytes);
ByteArray hexBytes(const char* text);
