#pragma once
// The node model's value holders against the neutral values of the shared
// catalogue callbacks: the same values, except that text is UTF-16 in the
// holders and UTF-8 in the neutral values. The conversion never fails: a lone
// surrogate travels in its 3-byte form and comes back as itself, so a text
// reaches a callback, and the editor through it, as it stands (a byte that
// starts no UTF-8 sequence becomes U+FFFD).
#include "base/catalogue/NodeValue.h"
#include "plugin/model/NodeModelTypes.h"

namespace plugin {

// The holder's value as a neutral value of type; false when the holder does
// not hold that type's class (a Search holder never converts).
bool neutralFromHolder(const ValueHolder& holder, NeutralValueType type, NodeValue& value);
// The neutral value in a holder (std::monostate gives an empty holder).
ValueHolder holderFromNeutral(const NodeValue& value);

} // namespace plugin
