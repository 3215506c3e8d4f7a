#pragma once
// Node types that differ only in data. A family writes one table of rows (a
// struct of its own holding identifier, caption, help and whatever its one
// callback needs) and one describe function from a row to its description or
// descriptions (the By Index / By ID / By Name forms of one row); the
// family's registration list is describeRows over the table, and a factory
// that must exist by name is one line over the same table:
//
//     const LayerGetterRow kRows[] = {
//         {"GetLayerName", "Get Layer Name", {Target::LayerByIndex, Target::LayerById}, ...},
//     };
//     std::vector<NodeDescription> layerGetterNodeTypes() { return describeRows(kRows, describeGetter); }
//     NodeDescription Instantiate_GetLayerNameByIndexNode() { return describedRow(kRows, describeGetter,
//                                                                                "GetLayerNameByIndex"); }
//
// The value families whose node types share one shape write theirs with
// describeValueNode: identifier, caption, inputs, result type and help body in
// one call.
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/catalogue/NodeDescription.h"

// The descriptions of every row, in table order; describe returns one
// NodeDescription or a std::vector of them per row.
template<class Rows, class Describe> std::vector<NodeDescription> describeRows(const Rows& rows, Describe describe)
{
    std::vector<NodeDescription> all;
    // At least one description per row.
    all.reserve(std::size(rows));
    for (const auto& row : rows) {
        using Result = std::decay_t<decltype(describe(row))>;
        if constexpr (std::is_same_v<Result, std::vector<NodeDescription>>) {
            for (NodeDescription& d : describe(row)) {
                all.push_back(std::move(d));
            }
        } else {
            all.push_back(describe(row));
        }
    }
    return all;
}

// The one description of the table with the identifier; a name the table
// does not make is a programming error (std::logic_error).
NodeDescription takeDescribed(std::vector<NodeDescription> descriptions, const std::string& identifier);

template<class Rows, class Describe>
NodeDescription describedRow(const Rows& rows, Describe describe, const std::string& identifier)
{
    return takeDescribed(describeRows(rows, describe), identifier);
}

// A value node type of the common shape: its inputs in order, one output
// "result" ("Result") of the given type, and the help titled by its caption.
NodeDescription describeValueNode(ComputeCallback compute, const std::string& caption,
                                  const std::string& identifier, std::vector<ParameterDeclaration> inputs,
                                  NeutralValueType result, const std::string& help);
// The same with its one output named otherwise.
NodeDescription describeValueNode(ComputeCallback compute, const std::string& caption,
                                  const std::string& identifier, std::vector<ParameterDeclaration> inputs,
                                  OutputDeclaration output, const std::string& help);
