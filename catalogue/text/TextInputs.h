#pragma once
// The inputs the text layer families share: the target input of a setter,
// the range of characters a style setter styles, and the character position
// a style getter reads.
#include <cstdint>
#include <limits>
#include <string>

#include "base/catalogue/NodeDescription.h"
#include "catalogue/commandkit/Targets.h"

// The upper bound of the integer inputs that have none of their own.
constexpr std::int32_t kIntHighest = std::numeric_limits<std::int32_t>::max();

// The getters' target input whose tool tip says what the node sets ("Layer's
// index which options to set. ..."); indexKey is the key of its index form.
ParameterDeclaration textSetterTargetInput(Target target, std::int32_t index, const std::string& words,
                                           const std::string& indexKey = "index");

// "From:" and "To:", 1-based characters, at index and index + 1.
ParameterDeclaration rangeFromInput(std::int32_t index);
ParameterDeclaration rangeToInput(std::int32_t index);
// The two ends of a range read from the node, smaller first.
void readCharacterRange(CatalogueNode& node, int fromInput, std::int32_t& from, std::int32_t& to);

// "Position:", the 1-based character whose style a getter reads; words name
// what it reads ("Font options").
ParameterDeclaration positionInput(std::int32_t index, const std::string& key, const std::string& words);
