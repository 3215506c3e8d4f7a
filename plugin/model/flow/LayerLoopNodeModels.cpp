/*
 * Walks a list of layer ids, one body pass per execution. The first step reads all inputs and lets
 * the derived collect fill the list; later steps read only "break" and move m_cursor on, while
 * computeOutput hands out the cursor's values. The end of the list, a break, an empty list and a
 * failed collect all go through resetLoopState, which also prepares the next start.
 */
#include "plugin/model/flow/LayerLoopNodeModels.h"

#include "photoshop/core/LayerLists.h"
#include "plugin/model/NodePortSettingsClasses.h"

namespace plugin {

namespace {

// "order": 1 visits the layers top first.
constexpr std::int32_t kOrderFromTop = 1;

} // namespace

// The order of these calls fixes the numbers used elsewhere: loopStep reads inputs 0 to 4 as the
// first parameter, order, type, the fourth parameter and break; computeOutput takes outputs 1 to 4
// as the values and 5 as loop_end.
void BaseLayerLoopNode::addPorts(const std::string& firstId, NodePortType firstType, const std::string& fourthId,
                                 bool fourthDefault)
{
    if (firstType == NodePortType::Boolean)
        addInput(std::make_shared<BooleanNodePortSettings>(firstId, false));
    else
        addInput(std::make_shared<IntegerNodePortSettings>(firstId, 0));
    addInput(std::make_shared<IntegerNodePortSettings>("order", 0));
    addInput(std::make_shared<IntegerNodePortSettings>("type", 0));
    addInput(std::make_shared<BooleanNodePortSettings>(fourthId, fourthDefault));
    addInput(std::make_shared<BooleanNodePortSettings>("break", false));
    for (const char* id : {"layer_id", "layer_index", "index", "count"})
        addValueOutput(NodePortType::Integer, id);
    addLoopEndOutput();
}

OSErr BaseLayerLoopNode::loopStep()
{
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    if (m_firstEntry) {
        m_firstEntry = false;
        // The first parameter is a Boolean ("selected") or an Integer
        // ("group_id"): read as its own type, carried as an integer.
        std::int32_t first = firstFallback();
        if (portValueType(PortType::In, 1) == static_cast<std::int32_t>(NodePortType::Boolean)) {
            bool selected = first != 0;
            getTypedInput(0, selected, lifetime);
            first = selected ? 1 : 0;
        } else {
            getTypedInput(0, first, lifetime);
        }
        std::int32_t order = 0;
        std::int32_t type = 0;
        bool fourth = fourthFallback();
        bool breakValue = false;
        getTypedInput(1, order, lifetime);
        getTypedInput(2, type, lifetime);
        getTypedInput(3, fourth, lifetime);
        getTypedInput(4, breakValue, lifetime);
        m_completed = breakValue;
        m_firstIndex = m_lastIndex = m_loopIndex = 0;
        m_indexStep = 1;
        if (breakValue) {
            resetLoopState();
        } else {
            std::vector<std::int32_t> ids;
            // A failed collect is treated like an empty list: the body does not run and the step
            // reports noErr.
            if (collect(ids, first, order, type, fourth) != noErr || ids.empty()) {
                resetLoopState();
            } else {
                m_cursor.layerIds = std::move(ids);
                m_lastIndex = static_cast<std::int32_t>(m_cursor.layerIds.size()) - 1;
            }
        }
        if (m_completed)
            return noErr;
        m_cursor.start(m_loopIndex);
    } else {
        getTypedInput(4, m_breakRequested, lifetime);
        if (m_breakRequested) {
            resetLoopState();
            return noErr;
        }
        ++m_loopIndex;
        // With a cursor count of 3 the body runs at positions 0, 1 and 2; the fourth execution
        // raises the position to 3 and completes the loop. The cursor's count decides here, not
        // m_lastIndex.
        if (m_loopIndex >= m_cursor.count) {
            resetLoopState();
            return noErr;
        }
        m_cursor.seek(m_loopIndex);
    }
    // If the count after start or seek does not cover the position, the loop completes without
    // another pass of the body.
    if (m_loopIndex >= m_cursor.count)
        resetLoopState();
    return noErr;
}

bool BaseLayerLoopNode::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    switch (port) {
    case 0:
    case 5:
        // The body and loop_end ports carry no value, so value and lifetime stay untouched.
        return true;
    case 1:
        setResultValue(value, m_cursor.layerId);
        break;
    case 2:
        setResultValue(value, m_cursor.layerIndex);
        break;
    case 3:
        setResultValue(value, m_loopIndex);
        break;
    case 4:
        setResultValue(value, m_cursor.count);
        break;
    default:
        return false;
    }
    // These values change from one pass to the next, so they may be kept for the current step
    // only.
    lifetime = KeepForStep;
    return true;
}

void BaseLayerLoopNode::resetLoopState()
{
    BaseForLoopNode::resetLoopState();
    m_cursor.clear();
}

void BaseLayerLoopNode::invalidateInputCaches()
{
    BaseForLoopNode::invalidateInputCaches();
    // The id list itself is not touched here: the next step is a first entry and collects anew.
    m_cursor.layerId = -1;
    m_cursor.layerIndex = -1;
    m_cursor.count = 0;
}

LoopLayersNodeModel::LoopLayersNodeModel()
{
    addPorts("selected", NodePortType::Boolean, "top_layers", false);
}

OSErr LoopLayersNodeModel::collect(std::vector<std::int32_t>& ids, std::int32_t selected, std::int32_t order,
                                   std::int32_t type, bool topLayers)
{
    // Only 1 means top first; any other order, such as 0 or 2, gives false.
    const bool fromTop = order == kOrderFromTop;
    return selected ? PsCollectTargetLayerIDs(ids, fromTop, type, topLayers)
                    : PsCollectDocumentLayerIDs(ids, fromTop, type, topLayers);
}

LoopGroupLayersNodeModel::LoopGroupLayersNodeModel()
{
    addPorts("group_id", NodePortType::Integer, "subgroups", true);
}

OSErr LoopGroupLayersNodeModel::collect(std::vector<std::int32_t>& ids, std::int32_t groupId, std::int32_t order,
                                        std::int32_t type, bool subgroups)
{
    return PsCollectGroupLayerIDs(ids, groupId, order == kOrderFromTop, type, subgroups);
}

} // namespace plugin
