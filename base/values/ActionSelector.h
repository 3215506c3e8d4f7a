#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LittleEndianReader;
class NeutralJson;

// A reference to one action of the image editor: the action set that holds it
// and the action inside the set, each by name (UTF-8) and by 0-based position.
// Positions are tried first when the reference is resolved against the
// editor's current lists, so they tell apart sets or actions with equal names;
// the names find the action again when the positions went stale. Empty names
// with both positions -1 is what a picker reports when nothing is chosen.
struct ActionSelector
{
    std::string actionSetName;
    std::string actionName;
    int32_t actionSetIndex = 0;
    int32_t actionIndex = 0;

    ActionSelector() = default;
    ActionSelector(std::string setName, std::string name, int32_t setIndex, int32_t index);

    // Both positions equal and both names equal ignoring letter case.
    bool operator==(const ActionSelector& other) const;
    bool operator!=(const ActionSelector& other) const { return !(*this == other); }

    // JSON form: "actionSetName" (string), "actionSetIndex" (integer),
    // "actionName" (string), "actionIndex" (integer), in this order. Turns a
    // non-object into an object and replaces or adds the four members.
    void serialize(NeutralJson& value) const;
    // Reads the four members; a missing or mistyped name is empty, a missing
    // index or one that is no whole 32-bit number is 0. Never fails.
    bool deserialize(const NeutralJson& value);

    // Binary form, little-endian: uint32 byte count and the UTF-8 bytes of the
    // set name, the same for the action name, int32 set index, int32 action
    // index. No terminators.
    void saveToBinData(std::vector<uint8_t>& out) const;
    // Reads that form. A name whose bytes run out throws std::runtime_error
    // "Error reading string", a short count or index "Not enough data to read
    // arithmetic type". The fields change only after all four were read.
    void loadFromBinData(LittleEndianReader& in);
};

// Compares two UTF-8 texts ignoring letter case: ASCII and the cased letters
// of Latin-1, Latin Extended-A, Greek and Cyrillic fold to lower case; every
// other code point compares as it is. Invalid UTF-8 bytes compare as bytes.
bool equalsIgnoringCase(const std::string& a, const std::string& b);
