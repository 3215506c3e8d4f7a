#include "base/catalogue/NodeRows.h"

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
    return describeValueNode(std::move(compute), caption, identifier, std::move(inputs),
                             OutputDeclaration{result, "result", "Result"}, help);
}

NodeDescription describeValueNode(ComputeCallback compute, const std::string& caption,
                                  const std::string& identifier, std::vector<ParameterDeclaration> inputs,
                                  OutputDeclaration output, const std::string& help)
{
    NodeDescription d = describePureNode(std::move(compute), caption, identifier);
    for (ParameterDeclaration& input : inputs) {
        d.addParameter(std::move(input));
    }
    d.addOutput(output.type, output.key, output.caption);
    d.setHelp(caption, help);
    return d;
}
