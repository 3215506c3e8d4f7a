#include "base/catalogue/NodeValue.h"

namespace {
struct TypeOfValue
{
    NeutralValueType operator()(std::monostate) const { return NeutralValueType::Sequence; }
    NeutralValueType operator()(bool) const { return NeutralValueType::Boolean; }
    NeutralValueType operator()(std::int32_t) const { return NeutralValueType::Integer; }
    NeutralValueType operator()(double) const { return NeutralValueType::Decimal; }
    NeutralValueType operator()(const std::string&) const { return NeutralValueType::String; }
    NeutralValueType operator()(const Color&) const { return NeutralValueType::Color; }
    NeutralValueType operator()(const GradientData&) const { return NeutralValueType::Gradient; }
    NeutralValueType operator()(const ActionSelector&) const { return NeutralValueType::Action; }
};
} // namespace

NeutralValueType valueTypeOf(const NodeValue& value)
{
    return std::visit(TypeOfValue{}, value);
}

NodeValue emptyValueOf(NeutralValueType type)
{
    switch (type) {
    case NeutralValueType::Boolean:
        return false;
    case NeutralValueType::Integer:
        return std::int32_t(0);
    case NeutralValueType::Decimal:
        return 0.0;
    case NeutralValueType::String:
        return std::string();
    case NeutralValueType::Color:
        // Opaque black, as a new Color value port holds it.
        return Color(0, 0, 0);
    case NeutralValueType::Gradient:
        return GradientData();
    case NeutralValueType::Action:
        return ActionSelector();
    case NeutralValueType::Sequence:
    case NeutralValueType::Search:
        break;
    }
    return std::monostate();
}

bool isNeutralValueType(NeutralValueType type)
{
    return type != NeutralValueType::Search;
}
