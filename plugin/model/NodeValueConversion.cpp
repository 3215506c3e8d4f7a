#include "plugin/model/NodeValueConversion.h"

#include <type_traits>

#include "catalogue/values/services/TextUnits.h"

namespace plugin {

namespace {

template<class T> bool take(const ValueHolder& holder, NodeValue& value)
{
    const T* held = std::any_cast<T>(&holder);
    if (!held)
        return false;
    value = *held;
    return true;
}

} // namespace

bool neutralFromHolder(const ValueHolder& holder, NeutralValueType type, NodeValue& value)
{
    switch (type) {
    case NeutralValueType::Boolean:
        return take<bool>(holder, value);
    case NeutralValueType::Integer:
        return take<std::int32_t>(holder, value);
    case NeutralValueType::Decimal:
        return take<double>(holder, value);
    case NeutralValueType::String:
        if (const std::u16string* text = std::any_cast<std::u16string>(&holder)) {
            value = utf8FromUnits(*text);
            return true;
        }
        return false;
    case NeutralValueType::Color:
        return take<Color>(holder, value);
    case NeutralValueType::Gradient:
        return take<GradientData>(holder, value);
    case NeutralValueType::Action:
        return take<ActionSelector>(holder, value);
    case NeutralValueType::Sequence:
    case NeutralValueType::Search:
        return false;
    }
    return false;
}

ValueHolder holderFromNeutral(const NodeValue& value)
{
    return std::visit(
        [](const auto& held) -> ValueHolder {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same<T, std::monostate>::value)
                return ValueHolder();
            else if constexpr (std::is_same<T, std::string>::value)
                return utf16Units(held);
            else
                return held;
        },
        value);
}

} // namespace plugin
