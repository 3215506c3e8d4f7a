#include "catalogue/registration/CatalogueFamilies.h"

#include "catalogue/actionsets/ActionSetNodeTypes.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "catalogue/animation/AnimationNodeTypes.h"
#include "catalogue/channels/ChannelNodeTypes.h"
#include "catalogue/documents/DocumentNodeTypes.h"
#include "catalogue/edit/EditNodeTypes.h"
#include "catalogue/filllayers/FillLayerNodeTypes.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "catalogue/presets/PresetNodeTypes.h"
#include "catalogue/save/SaveNodeTypes.h"
#include "catalogue/scripts/ScriptNodeTypes.h"
#include "catalogue/selection/SelectionNodeTypes.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "catalogue/smartfilters/SmartFilterNodeTypes.h"
#include "catalogue/slices/SliceNodeTypes.h"
#include "catalogue/text/TextNodeTypes.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "catalogue/utilities/UtilityNodeTypes.h"
#include "catalogue/values/color/ColorNodeTypes.h"
#include "catalogue/values/comparison/ComparisonNodeTypes.h"
#include "catalogue/values/conversion/ConversionNodeTypes.h"
#include "catalogue/values/files/FileNodeTypes.h"
#include "catalogue/values/gradient/GradientNodeTypes.h"
#include "catalogue/values/math/MathNodeTypes.h"
#include "catalogue/values/strings/StringNodeTypes.h"

const std::vector<CatalogueFamily>& catalogueFamilies()
{
    static const std::vector<CatalogueFamily> families = {
        {"Math", mathNodeTypes},
        {"Layer and document commands", layerDocumentNodeTypes},
        {"Information getters and layer tests", getterNodeTypes},
        {"Color", colorNodeTypes},
        {"Comparison", comparisonNodeTypes},
        {"Conversion", conversionNodeTypes},
        {"String Functions", stringNodeTypes},
        {"Gradient points", gradientPointNodeTypes},
        {"File names", fileNameNodeTypes},
        {"File operations", fileOperationNodeTypes},
        {"File name masks", fileNameMaskNodeTypes},
        {"Output", outputNodeTypes},
        {"Clipboard", clipboardNodeTypes},
        {"Filters", filterNodeTypes},
        {"Contour, pattern and font lists", presetNodeTypes},
        {"Fill layers", fillLayerNodeTypes},
        {"Shapes", shapeNodeTypes},
        {"Layers", layersNodeTypes},
        {"Layer style", layerStyleNodeTypes},
        {"New adjustment layers", newAdjustmentLayerNodeTypes},
        {"Adjustment-layer setters", adjustmentLayerSetterNodeTypes},
        {"Timeline information", timelineInformationNodeTypes},
        {"Timeline playhead and work area", timelinePlayheadNodeTypes},
        {"Video layers", videoLayerNodeTypes},
        {"Timeline panel commands", timelinePanelNodeTypes},
        {"Timeline media, groups, audio and motion", timelineMediaNodeTypes},
        {"Frame animation", frameAnimationNodeTypes},
        {"Frame animation timeline", animationTimelineNodeTypes},
        {"Documents", documentNodeTypes},
        {"Layer selection and selections", selectionNodeTypes},
        {"Channels", channelNodeTypes},
        {"Scripts", scriptNodeTypes},
        {"Edit and layer commands", editNodeTypes},
        {"Image adjustments", imageAdjustmentNodeTypes},
        {"Preset adjustments", presetAdjustmentNodeTypes},
        {"Image menu", imageMenuNodeTypes},
        {"Document history commands", documentHistoryNodeTypes},
        {"Snapshots and guide deletion", snapshotGuideNodeTypes},
        {"History state getters", historyStateGetterNodeTypes},
        {"Guide getters", guideGetterNodeTypes},
        {"Guides", guideNodeTypes},
        {"History commands", historyCommandNodeTypes},
        {"Action play and selectors", actionPlayNodeTypes},
        {"Action information", actionInformationNodeTypes},
        {"Saving", saveNodeTypes},
        {"Smart filters and filter masks", smartFilterFolderNodeTypes},
        {"Slice commands", sliceCommandNodeTypes},
        {"Slice information", sliceInformationNodeTypes},
        {"Text layers", textNodeTypes},
        {"Type commands", typeNodeTypes},
    };
    return families;
}
