// The colour's JSON and binary forms: any input reads without fault, and the
// channels that come out are in 0..255.
#include "base/values/Color.h"
#include "base/values/LittleEndianReader.h"
#include "tests/fuzz/FuzzNeutralJson.h"
#include "tests/fuzz/FuzzTarget.h"

namespace colorFormsFuzz {

namespace {

void checkChannels(const Color& color)
{
    for (const int32_t channel : {color.red(), color.green(), color.blue(), color.alpha()})
        fuzzCheck(channel >= 0 && channel <= 255, "a channel outside 0..255");
}

// The first byte picks the form; the rest is the input.
void readForms(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    Color color;
    if (data[0] % 2 == 0) {
        NeutralJson json;
        if (neutralJsonOf(data + 1, size - 1, json))
            color.deserialize(json);
    } else {
        LittleEndianReader reader(data + 1, size - 1);
        color.loadFromBinData(reader);
    }
    checkChannels(color);
}

std::vector<std::string> writtenColours()
{
    std::vector<std::string> seeds;
    for (const Color& color : {Color(1, 2, 3), Color(RgbaChannels{{255, 0, 128, 7}})}) {
        NeutralJson json;
        color.serialize(json);
        seeds.push_back(std::string(1, '\0') + jsonTextOf(json));
        std::vector<std::uint8_t> bytes{1};
        color.saveToBinData(bytes);
        seeds.push_back(bytesOf(bytes));
    }
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("color_forms", readForms, writtenColours);

} // namespace colorFormsFuzz
