#include "model/flow/LoopGroupLayersNodeModel.h"

#include <limits>

#include "base/catalogue/HelpText.h"
#include "model/flow/ParameterPull.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "photoshop/core/LayerLists.h"

namespace {

QString loopGroupLayersHelpText()
{
    return QString::fromStdString(makeHelpText(
        "Loop Group Layers",
        "Iterates over the layers inside the group identified by <b>Group ID</b>, exposing the current "
        "<b>Layer ID</b>, <b>Layer Index</b>, loop <b>Index</b> and total <b>Count</b>.<br>Use <b>Order</b>, "
        "<b>Layers Type</b> and <b>In subgroups</b> to control the traversal. Set <b>Break</b> to exit "
        "early; "
        "execution then continues from the <b>Completed</b> output."));
}

} // namespace

LoopGroupLayersNodeModel::LoopGroupLayersNodeModel(bool withWidgets)
    : BaseLayerLoopNode(withWidgets)
{}

bool LoopGroupLayersNodeModel::readFirstEntryInputs()
{
    m_groupId = pullParameter(*this, 0, std::int32_t(0));
    m_order = pullParameter(*this, 1, std::int32_t(0));
    m_layerType = pullParameter(*this, 2, std::int32_t(0));
    m_inSubgroups = pullParameter(*this, 3, true);
    return pullParameter(*this, kBreakInput, false);
}

OSErr LoopGroupLayersNodeModel::collectLayerIds(std::vector<std::int32_t>& ids)
{
    return PsCollectGroupLayerIDs(ids, m_groupId, fromTop(m_order), m_layerType, m_inSubgroups);
}

std::shared_ptr<BaseNodeDataModel> LoopGroupLayersNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<LoopGroupLayersNodeModel>(withWidgets);
    node->copyFrom(*this, withWidgets);
    return node;
}

LoopGroupLayersNodeModel* Instantiate_LoopGroupLayersNode()
{
    auto* node = new LoopGroupLayersNodeModel(false);
    node->setHelpFunction(&loopGroupLayersHelpText);
    node->addParameter(
        integerInput(0, "Group ID", "group_id")
            .range(0, std::numeric_limits<std::int32_t>::max())
            .tooltip("ID of the group for which you want to go through the layers in the cycle"));
    BaseLayerLoopNode::addOrderAndTypeInputs(*node);
    node->addParameter(
        booleanInput(3, "In subgroups", "subgroups")
            .byDefault(true)
            .tooltip(
                "If turned on, the cycle will also run through all subgroups within the specified group"));
    BaseLayerLoopNode::addBreakInput(*node);
    BaseLayerLoopNode::addLayerLoopOutputs(*node);
    return node;
}
