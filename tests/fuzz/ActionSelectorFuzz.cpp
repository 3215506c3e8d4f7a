// The action selector's binary and JSON forms: any input reads or is refused
// with the reader's error; a value read writes and reads back equal.
#include "base/values/ActionSelector.h"
#include "base/values/LittleEndianReader.h"
#include "tests/fuzz/FuzzNeutralJson.h"
#include "tests/fuzz/FuzzTarget.h"

namespace actionSelectorFuzz {

namespace {

void checkRoundTrip(const ActionSelector& action)
{
    std::vector<std::uint8_t> bytes;
    action.saveToBinData(bytes);
    LittleEndianReader reader(bytes.data(), bytes.size());
    ActionSelector again;
    again.loadFromBinData(reader);
    fuzzCheck(again == action && reader.remaining() == 0, "an action selector does not read back as written");
}

// The first byte picks the form; the rest is the input.
void readForms(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    ActionSelector action;
    if (data[0] % 2 == 0) {
        LittleEndianReader reader(data + 1, size - 1);
        try {
            action.loadFromBinData(reader);
        } catch (const std::runtime_error&) {
            return;
        }
    } else {
        NeutralJson json;
        if (!neutralJsonOf(data + 1, size - 1, json))
            return;
        action.deserialize(json);
    }
    checkRoundTrip(action);
}

std::vector<std::string> writtenSelectors()
{
    const ActionSelector action("Default Actions", "\xEF\xBB\xBFVignette (selection)", 1, 3);
    std::vector<std::uint8_t> bytes{0};
    action.saveToBinData(bytes);
    NeutralJson json;
    action.serialize(json);
    return {bytesOf(bytes), "\x01" + jsonTextOf(json)};
}

} // namespace

BW_FUZZ_TARGET("action_selector", readForms, writtenSelectors);

} // namespace actionSelectorFuzz
