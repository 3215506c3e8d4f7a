// Easing: one of 41 easing curves applied to a progress t, the eased value
// mapped linearly into an output range.
#include <string>

#include "base/catalogue/EditorServices.h"
#include "base/values/Easing.h"
#include "catalogue/values/math/MathNodeTypes.h"

inline namespace easingFamily {

std::vector<NodeDescription> easingNodeTypes()
{
    return {Instantiate_EasingNode()};
}

namespace {
enum Input
{
    Type,
    T,
    OutA,
    OutB,
};
enum Output
{
    Result,
};

// Without its curve class (neutral tests), the editor side bounds t to
// [0, 1] as that class does, NaN taken as 0.
double boundedProgress(double t)
{
    const double upper = 1.0 < t ? 1.0 : t;
    return 0.0 < upper ? upper : 0.0;
}

// A Type outside 1 .. 40 is Linear on both sides; the editor's List input has
// already clamped a linked value to the list's items. The editor evaluates
// the curve with its own curve class, which bounds t to [0, 1]; the plug-in
// hands t over as read, so outside [0, 1] the curve's formula goes on.
void Compute_EasingNode(CatalogueNode& node, int)
{
    const std::int32_t type = node.inputOr(Type, std::int32_t(0));
    const double t = node.inputOr(T, 0.0);
    const double outA = node.inputOr(OutA, 0.0);
    const double outB = node.inputOr(OutB, 0.0);
    if (node.side() == NodeSide::Plugin) {
        node.setOutput(Result, computeEasing(type, t, outA, outB));
        return;
    }
    const int curve = type >= 1 && type < kEasingTypeCount ? type : 0;
    const auto& editorCurve = editorServices().easingCurve;
    const double eased = editorCurve ? editorCurve(curve, t) : easingValue(curve, boundedProgress(t));
    node.setOutput(Result, eased * (outB - outA) + outA);
}

// The curve names in the order of their numbers: Linear, then ten families
// of In, Out, InOut and OutIn.
std::vector<std::string> curveNames()
{
    std::vector<std::string> names{"Linear"};
    for (const char* family :
         {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Elastic", "Back", "Bounce"}) {
        for (const char* variant : {"In", "Out", "InOut", "OutIn"}) {
            names.push_back(std::string(variant) + family);
        }
    }
    return names;
}
} // namespace

NodeDescription Instantiate_EasingNode()
{
    NodeDescription d = describePureNode(Compute_EasingNode, "Easing", "Easing");
    // A separator after Linear and between each two families; the last
    // position (51) lies past the items and adds none.
    d.addParameter(listInput(Type, "Type:", "type")
                       .options(curveNames())
                       .separatorsAt({1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51})
                       .tooltip("Type of easing function"));
    d.addParameter(decimalInput(T, "Value (t):", "t")
                       .range(0.0, 1.0)
                       .step(0.1)
                       .tooltip("Easing function source value. In the range from 0 to 1"));
    d.addParameter(
        decimalInput(OutA, "Start of Out Range:", "out_a").step(1.0).tooltip("Start of output range"));
    d.addParameter(decimalInput(OutB, "End of Out Range:", "out_b")
                       .byDefault(1.0)
                       .step(1.0)
                       .tooltip("End of output range"));
    d.addResult(NeutralValueType::Decimal);
    d.setHelp(
        "Easing",
        "Applies an easing function to <b>Value (t)</b> (in <b>0..1</b>) and remaps the eased value into "
        "<b>[Start of Out Range, End of Out Range]</b>.<br><b>Type</b> picks the curve family (Linear, "
        "Quad, Cubic, Sine, Expo, Circ, Elastic, Back, Bounce, &hellip;) and the in/out/inout/outin "
        "variant.");
    return d;
}

} // namespace easingFamily
