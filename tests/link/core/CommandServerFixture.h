#pragma once
// A running command server on test ports with recording services, and a fake
// plug-in peer that sends raw request bytes and gives the raw reply.
#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "link/core/EditorCommandServices.h"
#include "link/core/PhotoshopPluginCommandsProcessor.h"
#include "tests/link/support/LinkTestSupport.h"

// A value the test sets while the server thread may read it: the request
// that makes the server read comes over ZeroMQ, whose ordering the thread
// sanitizer cannot see, so the value carries a lock of its own.
template<typename T> class Guarded
{
public:
    Guarded() = default;
    Guarded(T value)
        : m_value(std::move(value))
    {}
    Guarded& operator=(T value)
    {
        std::lock_guard lock(m_mutex);
        m_value = std::move(value);
        return *this;
    }
    T get() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

// Services whose libraries and clipboard are set by the test (before or
// after the server starts) and whose output lines are recorded.
class RecordingServices : public EditorCommandServices
{
public:
    Guarded<QString> folder =
        QStringLiteral("/home/user/.config/Brindlewick Software/Brindlewick/Libraries/");
    Guarded<QStringList> libraries;
    Guarded<bool> modified = false;
    Guarded<QStringList> clipboardPaths;
    Guarded<bool> clipboardImage = false;
    Guarded<QSize> imageSize;

    struct Line
    {
        QString text;
        bool writeTime;
    };
    std::vector<Line> lines() const;

    QString librariesFolder() override { return folder.get(); }
    QStringList libraryFileNames(const QString&) override { return libraries.get(); }
    bool librariesModified() override { return modified.get(); }
    void writeOutputLine(const QString& line, bool writeTime) override;
    bool clipboardHasUrls() override { return !clipboardPaths.get().isEmpty(); }
    QStringList clipboardFilePaths() override { return clipboardPaths.get(); }
    bool clipboardHasImage() override { return clipboardImage.get(); }
    QSize clipboardImageSize() override { return imageSize.get(); }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};

// Sends one request from a plug-in-side socket and gives the reply, or
// nothing after the wait. The wait a case does not choose is far above the
// moment a quiet machine needs for the first reply (the handshake, the
// server's start), for a loaded one.
class PluginPeer
{
public:
    PluginPeer(LinkSession& session, int waitMilliseconds = 20000);
    std::optional<QByteArray> ask(const QByteArray& request);

private:
    zmq::socket_t m_socket;
};

// Request bytes: int32 code followed by fields, built like the plug-in does.
class Request
{
public:
    explicit Request(std::int32_t code);
    Request& int32(std::int32_t value);
    Request& int64(std::int64_t value);
    Request& byte(std::uint8_t value);
    Request& text(const QString& value);
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Hex with spaces allowed: "0A 02 00 00".
QByteArray hex(const char* text);

// Replies holding one int32 or one text, as the server writes them.
QByteArray int32Reply(std::int32_t value);
QByteArray textReply(const QString& text);

// One request with the exact reply it must get.
struct ByteCase
{
    const char* name;
    QByteArray request;
    QByteArray reply;
};

class CommandServerTest : public testing::Test
{
protected:
    void expectAll(const std::vector<ByteCase>& cases);
    void SetUp() override;
    // Connections to the server's signals: made before the thread starts,
    // since the emitting thread reads them.
    virtual void connectToServer() {}
    void TearDown() override;
    std::optional<QByteArray> ask(const QByteArray& request) { return peer->ask(request); }

    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editorSession = linktest::makeSession(LinkSide::Editor, keys, offset);
    std::unique_ptr<LinkSession> pluginSession = linktest::makeSession(LinkSide::Plugin, keys, offset);
    RecordingServices services;
    std::unique_ptr<PhotoshopPluginCommandsProcessor> server;
    std::unique_ptr<PluginPeer> peer;
};
