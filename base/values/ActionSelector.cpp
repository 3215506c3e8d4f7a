#include "base/values/ActionSelector.h"

#include "base/values/LittleEndianReader.h"
#include "base/values/LittleEndianWriter.h"
#include "base/values/NeutralJson.h"
#include "base/values/Utf8.h"

#include <stdexcept>
#include <utility>

namespace {

// The code point at pos, moving pos behind it; a byte that does not start a
// valid sequence is returned as itself plus 0x110000, so that it can never
// equal a real code point.
uint32_t nextCodePoint(const std::string& s, std::size_t& pos)
{
    uint32_t cp = 0;
    return decodeUtf8At(s, pos, cp) ? cp : 0x110000u + cp;
}

uint32_t foldCase(uint32_t cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 0x20;
    // Latin-1: À..Þ except the multiplication sign.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 0x20;
    // Latin Extended-A: upper and lower case alternate in pairs, with the
    // run 0x139..0x148 and 0x179..0x17E starting on an odd code point.
    if (cp >= 0x100 && cp <= 0x17F) {
        const bool oddRun = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        if (cp == 0x130 || cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F)
            return cp;
        if (cp == 0x178)
            return 0xFF;
        const bool upper = oddRun ? (cp % 2 == 1) : (cp % 2 == 0);
        return upper ? cp + 1 : cp;
    }
    // Greek capitals (0x3A2 is unassigned) and Cyrillic.
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2)
        return cp + 0x20;
    if (cp == 0x3C2) // final sigma folds to sigma
        return 0x3C3;
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 0x20;
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 0x50;
    return cp;
}

std::string readName(LittleEndianReader& in)
{
    const uint32_t count = in.readUInt32();
    if (count > in.remaining())
        throw std::runtime_error("Error reading string");
    std::string name(count, '\0');
    for (uint32_t i = 0; i < count; ++i)
        name[i] = static_cast<char>(in.readUInt8());
    return name;
}

std::string jsonName(const NeutralJson& object, const char* key)
{
    const NeutralJson* member = object.find(key);
    return member && member->isString() ? member->toString() : std::string();
}

int32_t jsonIndex(const NeutralJson& object, const char* key)
{
    const NeutralJson* member = object.find(key);
    return member && member->isWholeInt32() ? member->toInt32() : 0;
}

void appendName(LittleEndianWriter& out, std::vector<uint8_t>& bytes, const std::string& name)
{
    out.writeUInt32(static_cast<uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
}

} // namespace

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}

ActionSelector::ActionSelector(std::string setName, std::string name, int32_t setIndex, int32_t index)
    : actionSetName(std::move(setName))
    , actionName(std::move(name))
    , actionSetIndex(setIndex)
    , actionIndex(index)
{}

bool ActionSelector::operator==(const ActionSelector& other) const
{
    return actionSetIndex == other.actionSetIndex && actionIndex == other.actionIndex &&
           equalsIgnoringCase(actionSetName, other.actionSetName) &&
           equalsIgnoringCase(actionName, other.actionName);
}

void ActionSelector::saveToBinData(std::vector<uint8_t>& out) const
{
    LittleEndianWriter writer(out);
    appendName(writer, out, actionSetName);
    appendName(writer, out, actionName);
    writer.writeInt32(actionSetIndex);
    writer.writeInt32(actionIndex);
}

void ActionSelector::loadFromBinData(LittleEndianReader& in)
{
    std::string setName = readName(in);
    std::string name = readName(in);
    const int32_t setIndex = in.readInt32();
    const int32_t index = in.readInt32();
    *this = ActionSelector(std::move(setName), std::move(name), setIndex, index);
}

void ActionSelector::serialize(NeutralJson& value) const
{
    value.set("actionSetName", NeutralJson::makeString(actionSetName));
    value.set("actionSetIndex", NeutralJson::makeInteger(actionSetIndex));
    value.set("actionName", NeutralJson::makeString(actionName));
    value.set("actionIndex", NeutralJson::makeInteger(actionIndex));
}

bool ActionSelector::deserialize(const NeutralJson& value)
{
    if (!value.isObject()) {
        *this = ActionSelector();
        return true;
    }
    *this = ActionSelector(jsonName(value, "actionSetName"), jsonName(value, "actionName"),
                           jsonIndex(value, "actionSetIndex"), jsonIndex(value, "actionIndex"));
    return true;
}
