// Extract Number From String: a sequence node that finds the first run of
// decimal digits from a shift, scanning right or left, and keeps the number,
// whether one was found and where it stands until it runs again. The scan is
// the editor's; the plug-in asks the editor for it.
#include <memory>
#include <string>

#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"
#include "catalogue/values/strings/StringNodeTypes.h"

inline namespace extractNumberFamily {

std::vector<NodeDescription> extractNumberNodeTypes()
{
    return {Instantiate_StrFuncExtractNumberNode()};
}

namespace {
enum Input
{
    Source,
    Shift,
    Direction,
};

enum Output
{
    Number,
    Found,
    NumberStart,
    NumberEnd,
};

// What the node's outputs report; the not-found values until it runs.
class ExtractNumResult : public NodeResultObject
{
public:
    ExtractedNumberResult outcome;
};

// The editor scans right to left for every Direction but 0; the plug-in
// passes the low byte of Direction on as its backward flag.
void Execute_ExtractNumberFromStringNode(CatalogueNode& node, bool)
{
    const std::u16string source = utf16Units(node.inputOr(Source, std::string()));
    const std::int32_t shift = node.inputOr(Shift, std::int32_t(0));
    const std::int32_t direction = node.inputOr(Direction, std::int32_t(0));
    const bool backward = node.side() == NodeSide::Plugin ? (direction & 0xFF) != 0 : direction != 0;
    auto result = std::make_shared<ExtractNumResult>();
    ExtractedNumberResult answer;
    if (textService().extractNumber(source, shift, backward, answer)) {
        result->outcome = answer;
    }
    node.setResultObject(result);
    node.reportExecuted(noErr);
}

void Compute_ExtractNumberFromStringNode(CatalogueNode& node, int output)
{
    const auto result = std::dynamic_pointer_cast<ExtractNumResult>(node.resultObject());
    const ExtractedNumberResult outcome = result ? result->outcome : ExtractedNumberResult();
    switch (output) {
    case Found:
        node.setOutput(Found, outcome.found);
        return;
    case NumberStart:
        node.setOutput(NumberStart, outcome.start);
        return;
    case NumberEnd:
        node.setOutput(NumberEnd, outcome.end);
        return;
    default:
        node.setOutput(Number, outcome.number);
    }
}
} // namespace

NodeDescription Instantiate_StrFuncExtractNumberNode()
{
    NodeDescription d = describeCommandWithResultsNode(Execute_ExtractNumberFromStringNode,
                                                       Compute_ExtractNumberFromStringNode,
                                                       "Extract Number From String", "ExtractNumberFromString", false);
    d.addParameter(stringInput(Source, "Source:", "source").tooltip("Source string to extract number from."));
    d.addParameter(integerInput(Shift, "Shift:", "shift")
                       .tooltip("The number of characters that need to be discarded before starting the number "
                                "search."));
    d.addParameter(listInput(Direction, "Direction:", "dir")
                       .options({"From Left to Right", "From Right To Left"})
                       .tooltip("The direction of the number search."));
    d.addOutput(NeutralValueType::Integer, "num", "Number");
    d.addOutput(NeutralValueType::Boolean, "found", "Found");
    d.addOutput(NeutralValueType::Integer, "num_start", "Number Start");
    d.addOutput(NeutralValueType::Integer, "num_end", "Number End");
    d.setHelp("Extract Number From String",
              "Finds the first decimal integer in <b>Source</b> starting from position <b>Shift</b> and reports "
              "it via <b>Number</b>, <b>Found</b>, <b>Number Start</b> and <b>Number End</b>.<br>Set "
              "<b>Direction</b> to scan from left to right or from right to left. When no number is found, "
              "<b>Found</b> is <b>false</b> and the index outputs are <b>-1</b>.");
    return d;
}

} // namespace extractNumberFamily
