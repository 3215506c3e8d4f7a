/*
 * Builds the target, range and position parameters that text nodes share and reads a range back;
 * readCharacterRange takes To from the input right after From, so a node has to declare
 * rangeToInput at rangeFromInput's index plus one.
 */
#include "catalogue/text/TextInputs.h"

#include <utility>

ParameterDeclaration textSetterTargetInput(Target target, std::int32_t index, const std::string& words,
                                           const std::string& indexKey)
{
    ParameterDeclaration p = targetInput(target, index, words);
    const std::string ending = " to return.";
    // A tool tip without this ending stays as it is; replace() at npos would throw.
    if (const auto at = p.tooltip.find(ending); at != std::string::npos)
        p.tooltip.replace(at, ending.size(), " to set.");
    if (target == Target::LayerByIndex)
        p.key = indexKey;
    return p;
}

ParameterDeclaration rangeFromInput(std::int32_t index)
{
    return integerInput(index, "From:", "from")
        .byDefault(1)
        .range(1, kIntHighest)
        .tooltip("Start index of range of characters to apply options to. Index starts from 1.");
}

ParameterDeclaration rangeToInput(std::int32_t index)
{
    return integerInput(index, "To:", "to")
        .byDefault(1)
        .range(1, kIntHighest)
        .tooltip("End index of range of characters to apply options to. Index starts from 1.");
}

void readCharacterRange(CatalogueNode& node, int fromInput, std::int32_t& from, std::int32_t& to)
{
    from = node.inputOr(fromInput, std::int32_t(1));
    to = node.inputOr(fromInput + 1, std::int32_t(1));
    // Ends given backwards are accepted: From 9 and To 4 become 4 to 9, and equal ends name one
    // character.
    if (from > to)
        std::swap(from, to);
}

ParameterDeclaration positionInput(std::int32_t index, const std::string& key, const std::string& words)
{
    return integerInput(index, "Position:", key)
        .byDefault(1)
        .range(1, kIntHighest)
        .tooltip("Character position which " + words + " to return. Position starts from 1.");
}
