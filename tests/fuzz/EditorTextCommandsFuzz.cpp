// The command server's text services (codes 513 to 529) over any request:
// each either writes its whole reply or raises the reader's error, which the
// server answers with int32 0.
#include <stdexcept>

#include "link/core/CommandTable.h"
#include "link/core/TextCommands.h"
#include "tests/fuzz/FuzzTarget.h"

namespace editorTextCommandsFuzz {

namespace {

void answer(const std::uint8_t* data, std::size_t size)
{
    static const CommandTable table = [] {
        CommandTable commands;
        registerTextCommands(commands);
        return commands;
    }();
    CommandMessageReader request(data, size);
    std::int32_t code = 0;
    try {
        request.readInt32(code);
    } catch (const std::runtime_error&) {
        return;
    }
    // The first byte picks one of the text codes, so that the fuzzer reaches
    // them all.
    code = 513 + static_cast<std::int32_t>(static_cast<std::uint32_t>(code) % 17u);
    const CommandHandler* handler = table.find(code);
    if (!handler)
        return;
    CommandReplyWriter reply;
    try {
        (*handler)(request, reply);
    } catch (const std::runtime_error&) {
        return;
    }
    fuzzCheck(!reply.bytes().isEmpty(), "a text service answered nothing");
}

std::string request(std::int32_t code, std::initializer_list<std::uint8_t> fields)
{
    std::string bytes(reinterpret_cast<const char*>(&code), 4);
    for (std::uint8_t byte : fields)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

std::vector<std::string> requests()
{
    // Codes 522 with "abc", 517 with a surrogate pair and a flag, 525 with
    // "12" and two more fields.
    return {request(9, {0x03, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0}),
            request(4, {0x02, 0, 0, 0, 0x3d, 0xd8, 0x00, 0xde, 0x01}),
            request(12, {0x02, 0, 0, 0, '1', 0, '2', 0, 0, 0, 0, 0, 0})};
}

} // namespace

BW_FUZZ_TARGET("editor_text_commands", answer, requests);

} // namespace editorTextCommandsFuzz
