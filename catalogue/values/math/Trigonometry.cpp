// Sin, Cos, Tan and Cot of an angle in radians or degrees, their inverses
// Arcsin, Arccos, Arctan and Arccot with the result in radians or degrees,
// the two-argument Arctan2, and the conversions between degrees and radians.
#include <cmath>
#include <string>
#include <utility>

#include "base/catalogue/NodeRows.h"
#include "catalogue/values/math/MathNodeTypes.h"

inline namespace trigonometryFamily {

std::vector<NodeDescription> trigonometricNodeTypes()
{
    return {Instantiate_MathArccosNode(),
            Instantiate_MathArccotanNode(),
            Instantiate_MathArcsinNode(),
            Instantiate_MathArctan2Node(),
            Instantiate_MathArctanNode(),
            Instantiate_MathCosNode(),
            Instantiate_MathCotanNode(),
            Instantiate_MathDegreesToRadiansNode(),
            Instantiate_MathRadiansToDegreesNode(),
            Instantiate_MathSinNode(),
            Instantiate_MathTanNode()};
}

namespace {
// Index 1 is Units on the angle functions and Y on Arctan2; the conversions
// read their angle at index 0.
enum Input
{
    X,
    Units,
    Y = Units,
    Degrees = X,
    Radians = X,
};
enum Output
{
    Result,
};

// The editor converts with one multiplication by the nearest double of
// pi/180 or 180/pi. The plug-in converts in two steps with pi and 1/pi, in
// the order each function gives, so its angles can differ in the last bit.
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
constexpr double kInversePi = 0.3183098861837907;

enum class PluginConversion
{
    // X × pi / 180 (Sin, Tan, Degrees To Radians).
    PiFirst,
    // X / 180 × pi (Cos, Cot).
    DivisionFirst,
};

double toRadians(const CatalogueNode& node, double degrees, PluginConversion order)
{
    if (node.side() == NodeSide::Editor) {
        return degrees * kRadiansPerDegree;
    }
    return order == PluginConversion::PiFirst ? degrees * kPi / 180.0 : degrees / 180.0 * kPi;
}

double toDegrees(const CatalogueNode& node, double radians)
{
    return node.side() == NodeSide::Editor ? radians * kDegreesPerRadian : radians * 180.0 * kInversePi;
}

// Every Units value but 0 means Degrees.
bool inDegrees(CatalogueNode& node)
{
    return node.inputOr(Units, std::int32_t(0)) != 0;
}

// X in radians, converted when Units says degrees.
double angleX(CatalogueNode& node, PluginConversion order)
{
    const double x = node.inputOr(X, 0.0);
    return inDegrees(node) ? toRadians(node, x, order) : x;
}

// An angle in radians in the units the node gives its result in.
void setAngle(CatalogueNode& node, double radians)
{
    node.setOutput(Result, inDegrees(node) ? toDegrees(node, radians) : radians);
}

void Compute_SinNode(CatalogueNode& node, int)
{
    node.setOutput(Result, std::sin(angleX(node, PluginConversion::PiFirst)));
}

void Compute_CosNode(CatalogueNode& node, int)
{
    node.setOutput(Result, std::cos(angleX(node, PluginConversion::DivisionFirst)));
}

void Compute_TanNode(CatalogueNode& node, int)
{
    node.setOutput(Result, std::tan(angleX(node, PluginConversion::PiFirst)));
}

// tan(0) = 0 gives +infinity (-0 gives -infinity).
void Compute_CotNode(CatalogueNode& node, int)
{
    node.setOutput(Result, 1.0 / std::tan(angleX(node, PluginConversion::DivisionFirst)));
}

void Compute_ArcsinNode(CatalogueNode& node, int)
{
    setAngle(node, std::asin(node.inputOr(X, 0.0)));
}

void Compute_ArccosNode(CatalogueNode& node, int)
{
    setAngle(node, std::acos(node.inputOr(X, 0.0)));
}

void Compute_ArctanNode(CatalogueNode& node, int)
{
    setAngle(node, std::atan(node.inputOr(X, 0.0)));
}

// atan(1 / X): X = 0 gives pi/2, a negative X a negative angle.
void Compute_ArccotNode(CatalogueNode& node, int)
{
    setAngle(node, std::atan(1.0 / node.inputOr(X, 0.0)));
}

void Compute_Arctan2Node(CatalogueNode& node, int)
{
    const double x = node.inputOr(X, 0.0);
    const double y = node.inputOr(Y, 0.0);
    node.setOutput(Result, std::atan2(y, x));
}

void Compute_DegreesToRadiansNode(CatalogueNode& node, int)
{
    node.setOutput(Result, toRadians(node, node.inputOr(Degrees, 0.0), PluginConversion::PiFirst));
}

void Compute_RadiansToDegreesNode(CatalogueNode& node, int)
{
    node.setOutput(Result, toDegrees(node, node.inputOr(Radians, 0.0)));
}

NodeDescription describeAngleNode(ComputeCallback compute, const std::string& caption,
                                  const std::string& unitsTooltip, const std::string& help)
{
    return describeValueNode(
        std::move(compute), caption, caption,
        {decimalInput(X, "X:", "x"),
         listInput(Units, "Units:", "units").options({"Radians", "Degrees"}).tooltip(unitsTooltip)},
        NeutralValueType::Decimal, help);
}

// The direct functions read X in Units; the inverse ones give their result in Units.
const char kUnitsOfX[] = "Units of the X parameter";
const char kUnitsOfResult[] = "Units of the resulting value";
const std::string kInterpretsX =
    "<br><b>Units</b> selects how <b>X</b> is interpreted: <b>Radians</b> or <b>Degrees</b>.";
const std::string kResultUnits =
    "<br><b>Units</b> selects the angle units of the result: <b>Radians</b> or <b>Degrees</b>.";
} // namespace

NodeDescription Instantiate_MathSinNode()
{
    return describeAngleNode(Compute_SinNode, "Sin", kUnitsOfX,
                             "Returns the sine of angle <b>X</b>." + kInterpretsX);
}

NodeDescription Instantiate_MathCosNode()
{
    return describeAngleNode(Compute_CosNode, "Cos", kUnitsOfX,
                             "Returns the cosine of angle <b>X</b>." + kInterpretsX);
}

NodeDescription Instantiate_MathTanNode()
{
    return describeAngleNode(Compute_TanNode, "Tan", kUnitsOfX,
                             "Returns the tangent of angle <b>X</b>." + kInterpretsX);
}

NodeDescription Instantiate_MathCotanNode()
{
    return describeAngleNode(Compute_CotNode, "Cot", kUnitsOfX,
                             "Returns the cotangent (<b>1 / tan(X)</b>) of angle <b>X</b>." + kInterpretsX);
}

NodeDescription Instantiate_MathArcsinNode()
{
    return describeAngleNode(
        Compute_ArcsinNode, "Arcsin", kUnitsOfResult,
        "Returns the arcsine of <b>X</b> (the angle whose sine is <b>X</b>). <b>X</b> must "
        "lie in <b>-1.0 .. 1.0</b>." +
            kResultUnits);
}

NodeDescription Instantiate_MathArccosNode()
{
    return describeAngleNode(
        Compute_ArccosNode, "Arccos", kUnitsOfResult,
        "Returns the arccosine of <b>X</b> (the angle whose cosine is <b>X</b>). <b>X</b> "
        "must lie in <b>-1.0 .. 1.0</b>." +
            kResultUnits);
}

NodeDescription Instantiate_MathArctanNode()
{
    return describeAngleNode(Compute_ArctanNode, "Arctan", kUnitsOfResult,
                             "Returns the arctangent of <b>X</b> (the angle whose tangent is <b>X</b>)." +
                                 kResultUnits);
}

NodeDescription Instantiate_MathArccotanNode()
{
    return describeAngleNode(Compute_ArccotNode, "Arccot", kUnitsOfResult,
                             "Returns the arccotangent of <b>X</b>, computed as <b>arctan(1 / X)</b>." +
                                 kResultUnits);
}

NodeDescription Instantiate_MathArctan2Node()
{
    NodeDescription d = describePureNode(Compute_Arctan2Node, "Arctan2", "Arctan2");
    d.addParameter(
        decimalInput(X, "X:", "x").tooltip("X coordinate of point for which the angle will be calculated"));
    d.addParameter(
        decimalInput(Y, "Y:", "y").tooltip("Y coordinate of point for which the angle will be calculated"));
    d.addResult(NeutralValueType::Decimal);
    d.setHelp("Arctan2", "Returns the angle in <b>radians</b> from the positive X axis to the point <b>(X, "
                         "Y)</b>, using the signs of both arguments to pick the correct quadrant.<br>Result "
                         "range: <b>-&pi;</b> .. <b>&pi;</b>.");
    return d;
}

NodeDescription Instantiate_MathDegreesToRadiansNode()
{
    NodeDescription d =
        describePureNode(Compute_DegreesToRadiansNode, "Degrees To Radians", "DegreesToRadians");
    d.addParameter(decimalInput(Degrees, "Degrees:", "degrees"));
    d.addResult(NeutralValueType::Decimal);
    d.setHelp("Degrees To Radians",
              "Converts the angle <b>Degrees</b> to radians (multiplied by <b>&pi; / 180</b>).");
    return d;
}

NodeDescription Instantiate_MathRadiansToDegreesNode()
{
    NodeDescription d =
        describePureNode(Compute_RadiansToDegreesNode, "Radians To Degrees", "RadiansToDegrees");
    d.addParameter(decimalInput(Radians, "Radians:", "radians"));
    d.addResult(NeutralValueType::Decimal);
    d.setHelp("Radians To Degrees",
              "Converts the angle <b>Radians</b> to degrees (multiplied by <b>180 / &pi;</b>).");
    return d;
}

} // namespace trigonometryFamily
