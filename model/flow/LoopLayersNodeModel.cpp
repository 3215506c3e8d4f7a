/*
 * Defines the node that loops over document layers, from its inputs to the list of layer IDs it
 * walks. The factory adds the inputs in a fixed order, readFirstEntryInputs pulls them by those
 * positions into members, and collectLayerIds builds the list from these members. The inputs
 * therefore have to be read before the IDs are collected.
 */
#include "model/flow/LoopLayersNodeModel.h"

#include "base/catalogue/HelpText.h"
#include "model/flow/ParameterPull.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "photoshop/core/LayerLists.h"

namespace {

QString loopLayersHelpText()
{
    return QString::fromStdString(makeHelpText(
        "Loop Layers",
        "Iterates over the document's layers, exposing the current <b>Layer ID</b>, <b>Layer Index</b>, "
        "<b>Index</b> within the loop and total <b>Count</b>.<br>Use <b>Selected Only</b>, <b>Order</b>, "
        "<b>Layers Type</b> and <b>Top Layers Only</b> to filter the iteration. Set <b>Break</b> to exit "
        "early; execution then continues from the <b>Completed</b> output."));
}

} // namespace

LoopLayersNodeModel::LoopLayersNodeModel(bool withWidgets)
    : BaseLayerLoopNode(withWidgets)
{}

// The result is the Break input, not a success flag. The four filters stay in members for
// collectLayerIds, while Break is only handed back.
bool LoopLayersNodeModel::readFirstEntryInputs()
{
    m_selectedOnly = pullParameter(*this, 0, false);
    m_order = pullParameter(*this, 1, std::int32_t(0));
    m_layerType = pullParameter(*this, 2, std::int32_t(0));
    m_topLayersOnly = pullParameter(*this, 3, false);
    return pullParameter(*this, kBreakInput, false);
}

OSErr LoopLayersNodeModel::collectLayerIds(std::vector<std::int32_t>& ids)
{
    // The flag picks the source of the IDs; order, type and top-level filters apply to both
    // sources alike.
    if (m_selectedOnly)
        return PsCollectTargetLayerIDs(ids, fromTop(m_order), m_layerType, m_topLayersOnly);
    return PsCollectDocumentLayerIDs(ids, fromTop(m_order), m_layerType, m_topLayersOnly);
}

std::shared_ptr<BaseNodeDataModel> LoopLayersNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<LoopLayersNodeModel>(withWidgets);
    node->copyFrom(*this, withWidgets);
    return node;
}

LoopLayersNodeModel* Instantiate_LoopLayersNode()
{
    auto* node = new LoopLayersNodeModel(false);
    node->setHelpFunction(&loopLayersHelpText);
    // The order of these calls must match the positions readFirstEntryInputs pulls from.
    node->addParameter(
        booleanInput(0, "Selected Only", "selected")
            .tooltip("If this property is turned on the cycle loops through selected layers only"));
    BaseLayerLoopNode::addOrderAndTypeInputs(*node);
    node->addParameter(booleanInput(3, "Top Layers Only", "top_layers")
                           .tooltip("If turned on, the cycle will not go through layers in groups"));
    BaseLayerLoopNode::addBreakInput(*node);
    BaseLayerLoopNode::addLayerLoopOutputs(*node);
    return node;
}
