#include "catalogue/commandkit/QueriedOutputs.h"

#include "base/catalogue/PullDepth.h"
#include "photoshop/core/FailureReason.h"

namespace {

void applyOutputRule(CatalogueNode& node, int output, const QueriedOutput& queried)
{
    node.recomputeOnEveryRead();
    const NodeValue empty = emptyValueOf(queried.type);
    NodeValue value = empty;
    OSErr result = kErrBWer;
    // Only the reason of this query's own refusal goes with it.
    TakeRefusedGetReason();
    try {
        result = queried.read(node, value);
    } catch (const PullRefused&) {
        throw;
    } catch (...) {
        result = kErrBWer;
    }
    if (result != noErr) {
        node.setOutput(output, empty);
        node.refuseOutput(result);
        TellFailureReason(&node, TakeRefusedGetReason());
        return;
    }
    node.setOutput(output, value);
}

} // namespace

NodeDescription describeQueryNode(const std::string& caption, const std::string& identifier, QueryScope scope)
{
    auto query = std::make_shared<QueryDeclaration>();
    query->scope = scope;
    NodeDescription d = describePureNode(
        [declaration = std::shared_ptr<const QueryDeclaration>(query)](CatalogueNode& node, int output) {
            if (output < 0 || static_cast<std::size_t>(output) >= declaration->outputs.size())
                return;
            applyOutputRule(node, output, declaration->outputs[static_cast<std::size_t>(output)]);
        },
        caption, identifier);
    d.query = std::move(query);
    return d;
}

NodeDescription& addQueriedOutput(NodeDescription& description, OutputDeclaration output, QueryReader read)
{
    description.query->outputs.push_back({output.type, std::move(read)});
    description.outputs.push_back(std::move(output));
    return description;
}

NodeDescription& addQueriedOutputs(NodeDescription& description, const std::vector<OutputDeclaration>& outputs,
                                   const OutputQueryReader& read)
{
    for (const OutputDeclaration& output : outputs) {
        const int index = static_cast<int>(description.outputs.size());
        addQueriedOutput(description, output,
                         [read, index](CatalogueNode& node, NodeValue& value) { return read(node, index, value); });
    }
    return description;
}

OSErr refusedBecause(const std::string& reason, OSErr error)
{
    return RefusedGet(error, reason);
}
