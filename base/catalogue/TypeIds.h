#pragma once
// The type numbers both programs store in every file form. The editor's
// NodePortType and NodeParameterType are these enums under their own names.
#include <cstdint>

// Value type identifiers; the numbers are those stored in every file form
// ("type" of a value) and used by both node models.
enum class NeutralValueType : std::int32_t
{
    Sequence = -1,
    Boolean = 0,
    Integer = 1,
    Decimal = 2,
    String = 3,
    Color = 4,
    Gradient = 5,
    Action = 6,
    Search = 7,
};

// Parameter type identifiers as every settings form stores them ("type" of a
// settings object); they differ from the value type ids (a String parameter is
// settings type 1 and value type 3).
enum class NeutralParameterType : std::int32_t
{
    Sequence = -1,
    Boolean = 0,
    String = 1,
    Integer = 2,
    Decimal = 3,
    List = 4,
    Color = 5,
    Gradient = 6,
    FileName = 7,
    Path = 8,
    FontList = 9,
    Action = 10,
    Search = 11,
};
