#pragma once
// Every getter output of the catalogue paired with the setter input of the
// same option, found from the registry's descriptions and the host's answers
// rather than listed by hand, and the action that plays each pair's round
// trip: the setter with a value, the same once more, and the setter again with
// that input linked from the getter's output. The second and third plays of
// each round trip must be the same event with the same descriptor, in the
// editor, in the plug-in and in a real pshost.
//
// A pair is a getter output and a setter input of one value type (an Integer
// output and a List input count as one), named alike (the same key, one key
// the other's start, one key's first word the other's initials, the same
// caption in any case, or a getter of one value named as its setter), of
// target forms that address the same object (the same form, or one of them
// the current object), that follow each other on an object of the walk's
// document: the output
// reads another value after the setter played another value. Where no object
// answers so, the two name different options and are no pair.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "base/catalogue/NodeDescription.h"
#include "model/registry/BrindlewickRegistry.h"

// The document every pair is walked on: a layer of each kind the setters
// address (pixels, the three fills, the live shapes, text, a smart object
// with filters, an artboard), an alpha channel, a timeline and frames.
extern const char kPairWalkDocument[];

// What a getter and a setter address: a layer (by its name, index and ID,
// selected before each play) or a channel (by its name and index).
struct WalkObject
{
    std::string name;
    std::int32_t index = 0;
    std::int32_t id = 0;
    bool isLayer = true;
};

struct WalkPair
{
    const NodeDescription* getter = nullptr;
    int output = 0;
    const NodeDescription* setter = nullptr;
    int input = 0;
    WalkObject object;
    // The values the setter plays first, one round trip each: every item of
    // a list, both yes and no, two numbers, two colours, a name.
    std::vector<NodeValue> values;

    std::string name() const;
};

struct PairWalk
{
    BrindlewickRegistry::DescribedTypes described;
    std::vector<WalkPair> pairs;
    // Pairs the two sides number apart on purpose, not played: the layer
    // getters' blend mode counts pass through as 0 and Normal as 1 for the
    // lists that begin with pass through (Set Layer Blend Mode, a group's
    // mode), while Set Layer Info's mode list begins at Normal.
    std::vector<WalkPair> kept;
    // Getter outputs named like a setter input of another value type (a
    // preset's name read, its list position set), for the record.
    std::vector<std::string> apart;
};

// The walk over the editor's registry (the plug-in's is filled from the same
// catalogue), its pairs found against an in-memory host; made once.
const PairWalk& pairWalk();

// Start, then for each pair and each of its values: the object selected
// (a layer), the setter played twice with the value, and once with the
// input linked from the getter. Gives the path.
QString writePairWalkAction(const QString& path, const std::vector<WalkPair>& pairs);

// One played event: its code or text id, dialog option and descriptor text.
using WalkEvent = std::string;

// Checks the plays of the walk action against the pairs: a round trip after
// each select, of three plays of as many events each, the linked play equal
// to the one before it. Gives one line per fault (empty when none).
std::vector<std::string> pairWalkFaults(const std::vector<WalkPair>& pairs, const std::vector<WalkEvent>& events);
