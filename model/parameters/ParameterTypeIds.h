#pragma once

// The two sets of type identifiers. A settings object's "type" carries a
// parameter type, a value's "type" a value type: a String parameter writes
// "type" 1 in its settings and "type" 3 in its value.
namespace ParameterTypeId {
constexpr int Sequence = -1;
constexpr int Boolean = 0;
constexpr int String = 1;
constexpr int Integer = 2;
constexpr int Decimal = 3;
constexpr int List = 4;
constexpr int Color = 5;
constexpr int Gradient = 6;
constexpr int FileName = 7;
constexpr int Path = 8;
constexpr int FontList = 9;
constexpr int Action = 10;
constexpr int Search = 11;
} // namespace ParameterTypeId

namespace PortTypeId {
constexpr int Sequence = -1;
constexpr int Boolean = 0;
constexpr int Integer = 1;
constexpr int Decimal = 2;
constexpr int String = 3;
constexpr int Color = 4;
constexpr int Gradient = 5;
constexpr int Action = 6;
constexpr int Search = 7;
} // namespace PortTypeId
