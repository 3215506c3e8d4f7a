#include "catalogue/commandkit/Targets.h"

#include <limits>

namespace {

enum class TargetKind : std::int32_t
{
    ByIndex = 0,
    ById = 1,
    ByName = 2,
};

// One row of the standard target sets. The Integer sets default to their
// minimum and show their special text there; the text sets start empty.
struct TargetSet
{
    TargetKind kind;
    const char* caption;
    const char* key;
    std::int32_t minimum;
    const char* specialText;
    const char* head;
    const char* tail;
    // The whole tool tip of the test nodes; the guide sets' whole tool tip
    // whatever the node returns.
    const char* testTooltip;
    bool wholeTooltip;
};

const char kLayerIndexTail[] = " to return. Normal layer's index starts from 1. If it is present, the background "
                               "layer's index is 0. -1 corresponds to the currently selected layer's index.";

const TargetSet& setOf(Target target)
{
    static const TargetSet sets[] = {
        {TargetKind::ByIndex, "Layer Index:", "index", -1, "Current Layer", "Layer's index which ", kLayerIndexTail,
         "Layer's index which to check. Normal layer's index starts from 1. If it is present, the background "
         "layer's index is 0. -1 corresponds to the currently selected layer's index.",
         false},
        {TargetKind::ById, "Layer ID:", "id", -1, "Current Layer", "Layer's ID which ",
         " to return. -1 corresponds to the currently selected layer's ID.",
         "Layer's ID which to check. -1 corresponds to the currently selected layer's ID.", false},
        {TargetKind::ByName, "Layer Name:", "name", 0, "", "Layer's Name which ", " to return.",
         "Layer's Name which to check.", false},
        {TargetKind::ByIndex, "Document Index:", "index", 0, "Current Document", "Document's index which ",
         " to return. Document's index starts from 1. 0 corresponds to the current document's index.", "", false},
        {TargetKind::ById, "Document ID:", "id", 0, "Current Document", "Document's ID which ",
         " to return. 0 corresponds to the current document's ID.", "", false},
        {TargetKind::ByName, "Title:", "title", 0, "", "Document's Title which ", " to return.", "", false},
        {TargetKind::ByIndex, "State Index:", "index", -1, "Current State", "History State's index which ",
         " to return. Index starts from 1. -1 corresponds to the current history state's index.", "", false},
        {TargetKind::ById, "State ID:", "id", -1, "Current State", "History State's ID which ",
         " to return. -1 corresponds to the current history state's ID.", "", false},
        {TargetKind::ByName, "State Name:", "name", 0, "", "History State's Name which ", " to return.", "",
         false},
        {TargetKind::ByIndex, "Guide Index:", "index", 1, "", "", "",
         "Guide's index which info to return. Guide's index starts from 1.", true},
        {TargetKind::ById, "Guide ID:", "id", 0, "", "", "", "Guide's ID which info to return.", true},
    };
    return sets[static_cast<int>(target)];
}

bool isDocument(Target target)
{
    return target == Target::DocumentByIndex || target == Target::DocumentById || target == Target::DocumentByTitle;
}

ParameterDeclaration describeTargetInput(Target target, std::int32_t index, const std::string& caption,
                                         const std::string& words)
{
    const TargetSet& set = setOf(target);
    const std::string tooltip = set.wholeTooltip || words.empty()
                                    ? std::string(set.testTooltip)
                                    : std::string(set.head) + words + set.tail;
    if (set.kind == TargetKind::ByName) {
        return stringInput(index, caption, set.key).tooltip(tooltip);
    }
    return integerInput(index, caption, set.key)
        .byDefault(set.minimum)
        .range(set.minimum, std::numeric_limits<std::int32_t>::max())
        .specialValueText(set.specialText)
        .tooltip(tooltip);
}

} // namespace

const char* targetIdSuffix(Target target)
{
    if (target == Target::DocumentByTitle)
        return "ByTitle";
    switch (setOf(target).kind) {
    case TargetKind::ByIndex:
        return "ByIndex";
    case TargetKind::ById:
        return "ByID";
    case TargetKind::ByName:
        break;
    }
    return "ByName";
}

const char* targetCaptionSuffix(Target target)
{
    if (target == Target::DocumentByTitle)
        return " By Title";
    switch (setOf(target).kind) {
    case TargetKind::ByIndex:
        return " By Index";
    case TargetKind::ById:
        return " By ID";
    case TargetKind::ByName:
        break;
    }
    return " By Name";
}

std::string targetInputName(Target target)
{
    std::string caption = setOf(target).caption;
    caption.pop_back();
    return caption;
}

ParameterDeclaration targetInput(Target target, std::int32_t index, const std::string& words)
{
    return describeTargetInput(target, index, setOf(target).caption, words);
}

ParameterDeclaration targetInputToGet(Target target, std::int32_t index, const std::string& words)
{
    ParameterDeclaration input = targetInput(target, index, words);
    const std::string toReturn = " to return.";
    const std::size_t at = input.tooltip.find(toReturn);
    if (at != std::string::npos)
        input.tooltip.replace(at, toReturn.size(), " to get.");
    return input;
}

ParameterDeclaration documentInfoTargetInput(Target target, std::int32_t index, const std::string& words)
{
    const char* caption = target == Target::DocumentByIndex ? "Index:"
                          : target == Target::DocumentById  ? "ID:"
                                                            : setOf(target).caption;
    return describeTargetInput(target, index, caption, words);
}

LayerTarget readTarget(CatalogueNode& node, Target target, int input)
{
    LayerTarget read;
    read.kind = static_cast<std::int32_t>(setOf(target).kind);
    switch (setOf(target).kind) {
    case TargetKind::ByIndex:
        read.index = node.inputOr(input, std::int32_t(-1));
        if (isDocument(target) && read.index <= 0)
            read.index = -1;
        break;
    case TargetKind::ById:
        read.identifier = node.inputOr(input, std::int32_t(-1));
        if (isDocument(target) && read.identifier <= 0)
            read.identifier = -1;
        break;
    case TargetKind::ByName:
        read.name = node.inputOr(input, std::string());
        break;
    }
    return read;
}

std::vector<NodeDescription> describeTargetForms(const std::string& identifierStem, const std::string& captionStem,
                                                 const std::vector<Target>& targets,
                                                 const std::function<NodeDescription(const TargetForm&)>& describe)
{
    std::vector<NodeDescription> forms;
    forms.reserve(targets.size());
    for (Target target : targets) {
        forms.push_back(describe(
            {target, identifierStem + targetIdSuffix(target), captionStem + targetCaptionSuffix(target)}));
    }
    return forms;
}
