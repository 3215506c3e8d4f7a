/*
 * Turns a getter row into node descriptions whose one output asks the row's query when it is
 * pulled. Rows with and without target forms both go through describeForm, which differs only in
 * whether it declares and reads a target input. The bounds helper is separate and gives six
 * outputs one shared reader.
 */
#include "catalogue/commandkit/Getters.h"

namespace {

// The getter's one input: the layer the getter reads.
enum GetterInput
{
    GetterTarget,
};

NodeDescription describeForm(const GetterRow& row, const TargetForm& form, bool withTarget)
{
    // Copied, as is the query below, because the output's function outlives this call, while form
    // may be a temporary.
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    if (withTarget)
        d.addParameter(targetInput(target, GetterTarget, row.tooltipWords));
    addQueriedOutput(
        d, row.output, [query = row.query, target, withTarget](CatalogueNode& node, NodeValue& value) {
            // Without a target input there is nothing to read, so the query is given the current
            // layer.
            return query(withTarget ? readTarget(node, target, GetterTarget) : LayerTarget::current(), value);
        });
    d.setHelp(form.caption, withTarget ? row.helpBefore + "<b>" + targetInputName(target) + "</b>" + row.helpAfter
                                       : row.helpBefore);
    return d;
}

} // namespace

std::vector<NodeDescription> describeGetter(const GetterRow& row)
{
    // The target named here is never read, as withTarget is false; stem and caption are used
    // unchanged.
    if (row.targets.empty())
        return {describeForm(row, {Target::LayerByIndex, row.stem, row.caption}, false)};
    return describeTargetForms(row.stem, row.caption, row.targets,
                               [&row](const TargetForm& form) { return describeForm(row, form, true); });
}

void addBoundsOutputs(NodeDescription& description, const OutputQueryReader& read)
{
    // The order is binding: read is told an output's position, so width must stay at 4.
    const char* outputs[][2] = {{"left", "Left"},     {"top", "Top"},     {"right", "Right"},
                                {"bottom", "Bottom"}, {"width", "Width"}, {"height", "Height"}};
    std::vector<OutputDeclaration> declarations;
    for (const auto& output : outputs)
        declarations.push_back({NeutralValueType::Decimal, output[0], output[1]});
    addQueriedOutputs(description, declarations, read);
}
