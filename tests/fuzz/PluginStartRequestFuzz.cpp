// The requests the plug-in's command receiver reads on the start port: a
// request is read or refused with one of the reader's two errors, and a
// start request's two texts, written again as the editor writes them, read
// back the same.
#include <cstring>
#include <stdexcept>

#include "plugin/link/EditorRequestWriter.h"
#include "plugin/runner/PluginSocketServers.h"
#include "tests/fuzz/FuzzTarget.h"

namespace pluginStartRequestFuzz {

namespace {

constexpr std::int32_t kStart = 0;
constexpr std::int32_t kStop = 1;

void read(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    CommandRequest request;
    try {
        request = readCommandRequest(bytes);
    } catch (const std::runtime_error& error) {
        fuzzCheck(std::strcmp(error.what(), "Error reading string") == 0 ||
                      std::strcmp(error.what(), "Not enough data to read arithmetic type") == 0,
                  "a request refused with another error");
        return;
    }
    fuzzCheck(size >= 4, "a request without its code was read");
    if (request.kind != CommandRequest::Kind::StartScript) {
        fuzzCheck(request.path.empty() && request.parameters.empty(), "texts read from a request that has none");
        return;
    }
    // Two counts and two units per unit: no text takes more than the request.
    fuzzCheck(12 + 2 * (request.path.size() + request.parameters.size()) <= size,
              "texts longer than the request");
    const std::vector<std::uint8_t> again =
        EditorRequestWriter(kStart).text(request.path).text(request.parameters).bytes();
    const CommandRequest reread = readCommandRequest(again);
    fuzzCheck(reread.kind == CommandRequest::Kind::StartScript && reread.path == request.path &&
                  reread.parameters == request.parameters,
              "a start request reads back changed");
}

std::string bytesOfWriter(const EditorRequestWriter& writer)
{
    const std::vector<std::uint8_t> bytes = writer.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// As the editor sends them: a start with the one byte it adds, a stop, and a
// code the receiver does not know.
std::vector<std::string> requests()
{
    return {bytesOfWriter(EditorRequestWriter(kStart)
                              .text(u"/home/user/Actions/Resize é.bwf")
                              .text(u"{\"width\": {\"value\": 800}}")
                              .boolean(false)),
            bytesOfWriter(EditorRequestWriter(kStop)), bytesOfWriter(EditorRequestWriter(7))};
}

} // namespace

BW_FUZZ_TARGET("plugin_start_request", read, requests);

} // namespace pluginStartRequestFuzz
