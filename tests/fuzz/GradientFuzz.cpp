// The gradient's three readers: the clamping binary reader, the as-stored
// binary reader and the JSON form. What the clamping readers give is always
// usable: a finite smoothness and finite stops in 0..100, sorted by location.
#include <cmath>

#include "base/values/GradientData.h"
#include "base/values/LittleEndianReader.h"
#include "tests/fuzz/FuzzNeutralJson.h"
#include "tests/fuzz/FuzzTarget.h"

namespace gradientFuzz {

namespace {

// Both ends count as inside, so 0 and 100 pass; NaN and the infinities fail.
bool isPercent(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 100.0;
}

void checkClamped(const GradientData& gradient)
{
    fuzzCheck(isPercent(gradient.smoothness()), "a smoothness outside 0..100");
    // Zero is a safe start because the range check comes first: the first stop has already been
    // held to 0 or more. Equal neighbours pass.
    double previous = 0.0;
    for (const ColorPointPtr& point : gradient.colorPoints()) {
        fuzzCheck(isPercent(point->location), "a colour stop location outside 0..100");
        fuzzCheck(point->location >= previous, "colour stops out of order");
        fuzzCheck(point->midpoint >= 5 && point->midpoint <= 95, "a colour midpoint outside 5..95");
        previous = point->location;
    }
    // Without this reset the first opacity stop would be measured against the last colour stop:
    // one at 37.5 after a colour stop at 75 would fail.
    previous = 0.0;
    for (const OpacityPointPtr& point : gradient.opacityPoints()) {
        fuzzCheck(isPercent(point->location) && isPercent(point->opacity), "an opacity stop outside 0..100");
        fuzzCheck(point->location >= previous, "opacity stops out of order");
        previous = point->location;
    }
}

// The first byte picks the reader; the rest is the input.
void readForms(const std::uint8_t* data, std::size_t size)
{
    // With no selector byte, size - 1 would wrap round to a huge length.
    if (size == 0)
        return;
    GradientData gradient;
    LittleEndianReader reader(data + 1, size - 1);
    // The remainder gives every byte value a reader: 0, 3 and 255 all pick the first, 2 and 5 the
    // JSON form.
    switch (data[0] % 3) {
    case 0:
        if (gradient.loadFromBinData(reader))
            checkClamped(gradient);
        break;
    case 1:
        // Stored values may lie outside the clamped ranges, so checkClamped is not run; a
        // std::exception counts as an ordinary refusal.
        try {
            gradient.readBinDataAsStored(reader);
        } catch (const std::exception&) {
        }
        break;
    default: {
        NeutralJson json;
        if (neutralJsonOf(data + 1, size - 1, json)) {
            // Any JSON that parses must leave a usable gradient, whatever its members, so the
            // check here hangs on no result.
            gradient.deserialize(json);
            checkClamped(gradient);
        }
    }
    }
}

std::vector<std::string> writtenGradients()
{
    GradientData stops;
    stops.setSmoothness(50.5);
    stops.addColorPoint(ForegroundColor, Color(0x12, 0x34, 0xab), 25, 70);
    stops.addColorPoint(UserColor, Color(1, 2, 3), 75, 50);
    stops.addOpacityPoint(37.5, 62.5, 20);
    std::vector<std::string> seeds;
    for (const GradientData& gradient : {GradientData::makeDefault(), stops}) {
        // Two gradients in three forms make six seeds. The two binary readers get the same saved
        // bytes behind different selectors.
        for (const char reader : {'\0', '\1'}) {
            std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(reader)};
            gradient.saveToBinData(bytes);
            seeds.push_back(bytesOf(bytes));
        }
        NeutralJson json;
        gradient.serialize(json);
        seeds.push_back("\x02" + jsonTextOf(json));
    }
    return seeds;
}

} // namespace

// Registration runs while statics are initialised, so the target is listed before main walks
// fuzzTargets().
BW_FUZZ_TARGET("gradient", readForms, writtenGradients);

} // namespace gradientFuzz
