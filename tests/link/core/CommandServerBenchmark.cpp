// The command server's round trip for a 64-byte request beside a raw ZeroMQ
// REQ/REP echo over the same CURVE set-up, in one run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <thread>

#include "link/curve/LinkPorts.h"
#include "tests/link/core/CommandServerFixture.h"

namespace {

// Request 527 (insert) with two 12-unit texts: 4 + 4 + 24 + 4 + 4 + 24 = 64 bytes.
QByteArray request64()
{
    const QByteArray request = Request(527).text("abcdefghijkl").int32(6).text("mnopqrstuvwx");
    return request;
}

// The offset and keys come first because both sessions are built from them; sharing them lets the
// two sides reach and accept each other.
struct Sessions
{
    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editor = linktest::makeSession(LinkSide::Editor, keys, offset);
    std::unique_ptr<LinkSession> plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
};

void CommandServerRoundTrip(benchmark::State& state)
{
    Sessions sessions;
    RecordingServices services;
    PhotoshopPluginCommandsProcessor server(services, nullptr, *sessions.editor);
    server.start();
    PluginPeer peer(*sessions.plugin);
    const QByteArray request = request64();
    // This untimed exchange leaves the server's start and the connection's handshake out of the
    // measured loop. A failure skips the loop but still reaches the shut-down below.
    if (request.size() != 64 || !peer.ask(request)) {
        state.SkipWithError("no 64-byte exchange");
    } else {
        for (auto _ : state)
            benchmark::DoNotOptimize(peer.ask(request));
    }
    sessions.editor->shutdown();
    // The thread must have ended before the server and the services it uses are destroyed.
    server.wait();
}

void RawCurveRoundTrip(benchmark::State& state)
{
    Sessions sessions;
    zmq::socket_t server = sessions.editor->makeServerSocket(zmq::socket_type::rep);
    server.bind(sessions.editor->endpoint(kCommandServerPort));
    // The thread borrows the socket by reference, so it has to be joined before the function
    // returns. Its loop has no exit but the ZeroMQ error that the session's shut-down raises in a
    // blocked call.
    std::thread echo([&server] {
        try {
            for (;;) {
                zmq::message_t message;
                if (!server.recv(message))
                    continue;
                // Sends the received message itself back, without copying its bytes.
                server.send(message, zmq::send_flags::none);
            }
        } catch (const zmq::error_t&) {
        }
        server.close();
    });
    PluginPeer peer(*sessions.plugin);
    const QByteArray request = request64();
    for (auto _ : state)
        benchmark::DoNotOptimize(peer.ask(request));
    sessions.editor->shutdown();
    echo.join();
}

} // namespace

BENCHMARK(CommandServerRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawCurveRoundTrip)->Unit(benchmark::kMicrosecond);

// A main of its own keeps a QCoreApplication alive for as long as the benchmarks run their Qt
// threads.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
