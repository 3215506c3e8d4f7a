#include "catalogue/core/NodeRows.h"

NodeDescription takeDescribed(std::vector<NodeDescription> descriptions, const std::string& identifier)
{
    for (NodeDescription& d : descriptions) {
        if (d.identifier == identifier) {
            return std::move(d);
        }
    }
    throw std::logic_error("no node type " + identifier + " in its family's table");
}

NodeDescription describeValueNode(ComputeCallback compute, const std::string& caption,
                                  const std::string& identifier, std::vector<ParameterDeclaration> inputs,
                                  NeutralValueType result, const std::string& help)
{
    NodeDescription d = describePureNode(std::move(compute), caption, identifier);
    for (ParameterDeclaration& input : inputs) {
        d.addParameter(std::move(input));
    }
    d.addResult(result);
    d.setHelp(caption, help);
    return d;
}
