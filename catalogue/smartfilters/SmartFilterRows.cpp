#include "catalogue/smartfilters/SmartFilterRows.h"

#include "catalogue/commandkit/Targets.h"
#include "catalogue/layers/LayerInputs.h"

namespace {

enum Input
{
    Layer,
    Enabled,
};

std::string helpOf(const std::string& before, Target target, const std::string& after)
{
    return before + "<b>" + targetInputName(target) + "</b>" + after;
}

} // namespace

std::vector<NodeDescription> describeLayerCommand(const LayerCommandRow& row)
{
    return describeTargetForms(row.stem, row.caption, kLayerTargets, [&row](const TargetForm& form) {
        const Target target = form.target;
        const auto play = row.play;
        const bool hasEnabled = row.hasEnabled;
        NodeDescription d = describeCommandNode(
            [target, play, hasEnabled](CatalogueNode& node, bool) {
                const LayerTarget layer = readTarget(node, target, Layer);
                const bool enabled = hasEnabled && node.inputOr(Enabled, false);
                play(layer, enabled, &node);
            },
            form.caption, form.identifier, false);
        d.addParameter(layerCommandTarget(target, Layer, row.phrase));
        if (row.hasEnabled)
            d.addParameter(booleanInput(Enabled, "Enabled:", "enabled").byDefault(true));
        d.setHelp(form.caption, helpOf(row.helpBefore, target, row.helpAfter));
        return d;
    });
}

GetterRow booleanLayerQuery(std::string stem, std::string caption, std::string tooltipWords, std::string key,
                            std::string outputCaption, std::string helpBefore, std::string helpAfter,
                            OSErr (*read)(const LayerTarget& target, bool& answer))
{
    return {std::move(stem),
            std::move(caption),
            kLayerTargets,
            std::move(tooltipWords),
            {NeutralValueType::Boolean, std::move(key), std::move(outputCaption)},
            std::move(helpBefore),
            std::move(helpAfter),
            readerQuery<bool>(read)};
}
