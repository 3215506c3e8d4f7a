#pragma once

// Value types: the kinds of value that travel between node ports. The numbers
// are stored in every serialised value ("type" in JSON, the leading int32 of
// the binary and stream forms), so they never change.
enum class NodePortType : int
{
    Sequence = -1, // the flow of execution, no value
    Boolean = 0,
    Integer = 1,
    Decimal = 2,
    String = 3,
    Color = 4,
    Gradient = 5,
    Action = 6,
    Search = 7
};

// Parameter types: the kinds of node input definition, stored as "type" of
// serialised parameter settings. Several parameter types share one value type
// (String, FileName, Path and FontList all produce String values).
enum class NodeParameterType : int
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
    Search = 11
};

constexpr int toInt(NodePortType type)
{
    return static_cast<int>(type);
}
constexpr int toInt(NodeParameterType type)
{
    return static_cast<int>(type);
}
