// Image > Adjustments from a preset file: one file-name input, one builder
// call each. The path goes to the builder exactly as the input holds it.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "photoshop/adjustments/ImageAdjustments.h"

inline namespace presetAdjustmentFamily {

namespace {

enum PresetInput
{
    PresetFile,
};

using PresetBuilder = OSErr (*)(std::int32_t, const std::string&, NodeInterface*);

template<PresetBuilder build> void Execute_PresetAdjustmentNode(CatalogueNode& node, bool)
{
    const std::string path = node.inputOr(PresetFile, std::string());
    build(node.dialogValue(), path, &node);
}

struct PresetAdjustmentRow
{
    const char* identifier;
    const char* caption;
    const char* filter;
    void (*execute)(CatalogueNode&, bool);
    const char* menu;
};

const PresetAdjustmentRow kPresetAdjustments[] = {
    {"ImageAdjustmentsLevelsPreset", "Levels (Preset)", "Levels (*.ALV)",
     Execute_PresetAdjustmentNode<PsApplyLevelsPreset>, "Levels"},
    {"ImageAdjustmentsCurvesPreset", "Curves (Preset)", "Curves (*.ACV)",
     Execute_PresetAdjustmentNode<PsApplyCurvesPreset>, "Curves"},
    {"ImageAdjustmentsHueSaturationPreset", "Hue/Saturation (Preset)", "Hue/Sat. Settings (*.AHU)",
     Execute_PresetAdjustmentNode<PsApplyHueSaturationPreset>, "Hue/Saturation"},
    {"ImageAdjustmentsBlackAndWhitePreset", "Black & White (Preset)", "Black And White settings (*.BLW)",
     Execute_PresetAdjustmentNode<PsApplyBlackAndWhitePreset>, "Black & White"},
    {"ImageAdjustmentsChannelMixerPreset", "Channel Mixer (Preset)", "Channel Mixture (*.CHA)",
     Execute_PresetAdjustmentNode<PsApplyChannelMixerPreset>, "Channel Mixer"},
    {"ImageAdjustmentsSelectiveColorPreset", "Selective Color (Preset)", "Selective Color Settings (*.ASV)",
     Execute_PresetAdjustmentNode<PsApplySelectiveColorPreset>, "Selective Color"},
};

NodeDescription describePresetAdjustment(const PresetAdjustmentRow& row)
{
    NodeDescription d = describeCommandNode(row.execute, row.caption, row.identifier, true);
    d.addParameter(
        fileNameInput(PresetFile, "Preset file:", "preset_file").dialogTitle("Load").filters(row.filter));
    d.setHelp(row.caption, std::string("Performs the <b>Image > Adjustments > ") + row.menu +
                               "</b> menu command using a preset.<br>Use <b>Preset file</b> to choose the preset.");
    return d;
}

} // namespace

std::vector<NodeDescription> presetAdjustmentNodeTypes()
{
    return describeRows(kPresetAdjustments, describePresetAdjustment);
}

} // namespace presetAdjustmentFamily
