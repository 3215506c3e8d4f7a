#include "model/nodes/NeutralValueBridge.h"

#include <QString>

#include "catalogue/values/services/TextUnits.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/ValueForms.h"

namespace {
struct ToNodeData
{
    std::shared_ptr<QtNodes::NodeData> operator()(std::monostate) const { return nullptr; }
    std::shared_ptr<QtNodes::NodeData> operator()(bool v) const
    {
        return std::make_shared<BooleanNodeData>(v);
    }
    std::shared_ptr<QtNodes::NodeData> operator()(std::int32_t v) const
    {
        return std::make_shared<IntegerNodeData>(v);
    }
    std::shared_ptr<QtNodes::NodeData> operator()(double v) const
    {
        return std::make_shared<DecimalNodeData>(v);
    }
    std::shared_ptr<QtNodes::NodeData> operator()(const std::string& v) const
    {
        // Lossless: a lone surrogate a callback made stays one unit.
        return std::make_shared<StringNodeData>(QString::fromStdU16String(utf16Units(v)));
    }
    std::shared_ptr<QtNodes::NodeData> operator()(const Color& v) const
    {
        return std::make_shared<ColorNodeData>(toQColor(v));
    }
    std::shared_ptr<QtNodes::NodeData> operator()(const GradientData& v) const
    {
        return std::make_shared<GradientNodeData>(v);
    }
    std::shared_ptr<QtNodes::NodeData> operator()(const ActionSelector& v) const
    {
        return std::make_shared<ActionSelectorNodeData>(v);
    }
};
} // namespace

std::shared_ptr<QtNodes::NodeData> nodeDataFromValue(const NodeValue& value)
{
    return std::visit(ToNodeData{}, value);
}
