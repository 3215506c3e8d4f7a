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

// Services whose libraries and clipboard are set by the test and whose
// output lines are recorded.
class RecordingServices : public EditorCommandServices
{
public:
    QString folder = QStringLiteral("/home/user/.config/Brindlewick Software/Brindlewick/Libraries/");
    QStringList libraries;
    bool modified = false;
    QStringList clipboardPaths;
    bool clipboardImage = false;
    QSize imageSize;

    struct Line
    {
        QString text;
        bool writeTime;
    };
    std::vector<Line> lines() const;

    QString librariesFolder() override { return folder; }
    QStringList libraryFileNames(const QString&) override { return libraries; }
    bool librariesModified() override { return modified; }
    void writeOutputLine(const QString& line, bool writeTime) override;
    bool clipboardHasUrls() override { return !clipboardPaths.isEmpty(); }
    QStringList clipboardFilePaths() override { return clipboardPaths; }
    bool clipboardHasImage() override { return clipboardImage; }
    QSize clipboardImageSize() override { return imageSize; }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};

// Sends one request from a plug-in-side socket and gives the reply, or
// nothing after the wait.
class PluginPeer
{
public:
    PluginPeer(LinkSession& session, int waitMilliseconds = 3000);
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
