#include "model/flow/BaseLayerLoopNode.h"

#include <QtDebug>

#include "model/flow/LoopPorts.h"
#include "model/flow/ParameterPull.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"

namespace {

enum LayerLoopOutput
{
    kLoopBodyOutput = 0,
    kLayerIdOutput = 1,
    kLayerIndexOutput = 2,
    kIndexOutput = 3,
    kCountOutput = 4,
    kCompletedOutput = 5,
};

} // namespace

std::shared_ptr<QtNodes::NodeData> BaseLayerLoopNode::outData(QtNodes::PortIndex port)
{
    switch (static_cast<int>(port)) {
    case kLoopBodyOutput:
    case kCompletedOutput:
        return std::make_shared<SequenceNodeData>();
    case kLayerIndexOutput:
        return std::make_shared<IntegerNodeData>(m_layers.layerIndex);
    case kIndexOutput:
        return std::make_shared<IntegerNodeData>(m_index);
    case kCountOutput:
        return std::make_shared<IntegerNodeData>(m_layers.count);
    default:
        return std::make_shared<IntegerNodeData>(m_layers.layerId);
    }
}

void BaseLayerLoopNode::resetLoopState()
{
    resetCounting();
    m_layers.clear();
}

void BaseLayerLoopNode::endLoop()
{
    BaseForLoopNode::endLoop();
    m_layers.clear();
}

void BaseLayerLoopNode::execute(int entryPort, bool)
{
    this->m_entryPort = entryPort;
    try {
        if (m_firstEntryPending)
            enterFirst();
        else
            reenter();
    } catch (OSErr code) {
        endLoop();
        const QString error = code == kErrParm ? QStringLiteral("'Parm'") : QString::number(code);
        qWarning().noquote() << caption() + QStringLiteral(": no Photoshop host answered the layer queries "
                                                           "(error %1); the loop ends.")
                                                .arg(error);
        reportExecuted(code);
        return;
    }
    reportExecuted(noErr);
}

void BaseLayerLoopNode::enterFirst()
{
    m_firstEntryPending = false;
    const bool breakNow = readFirstEntryInputs();
    m_completed = breakNow;
    m_index = 0;
    m_first = 0;
    m_last = 0;
    m_step = 1;
    if (breakNow) {
        endLoop();
        return;
    }
    m_layers.layerIds.clear();
    if (collectLayerIds(m_layers.layerIds) != noErr || m_layers.layerIds.empty()) {
        endLoop();
        return;
    }
    m_last = static_cast<std::int32_t>(m_layers.layerIds.size()) - 1;
    if (!m_layers.start(m_index))
        endLoop();
}

void BaseLayerLoopNode::reenter()
{
    m_lastBreak = pullParameter(*this, kBreakInput, m_lastBreak);
    if (m_lastBreak) {
        endLoop();
        return;
    }
    ++m_index;
    if (m_index >= m_layers.count || !m_layers.seek(m_index))
        endLoop();
}

void BaseLayerLoopNode::addOrderAndTypeInputs(BaseNodeDataModel& node)
{
    // Each option's value is its position; the first option is the default.
    node.addParameter(listInput(1, "Order:", "order")
                          .options({"From bottom to top", "From top to bottom"})
                          .tooltip("Sets the order in which the cycle goes through the layers"));
    node.addParameter(listInput(2, "Layers Type:", "type")
                          .options({"Layers and Groups", "Layers Only", "Groups Only"})
                          .tooltip("Specifies the type of layer to be looped through"));
}

void BaseLayerLoopNode::addBreakInput(BaseNodeDataModel& node)
{
    node.addParameter(booleanInput(kBreakInput, "Break", "break"));
}

void BaseLayerLoopNode::addLayerLoopOutputs(BaseNodeDataModel& node)
{
    addLoopBodyOutput(node);
    node.addOutput(NeutralValueType::Integer, QStringLiteral("layer_id"), QStringLiteral("Layer ID"));
    node.addOutput(NeutralValueType::Integer, QStringLiteral("layer_index"), QStringLiteral("Layer Index"));
    node.addOutput(NeutralValueType::Integer, QStringLiteral("index"), QStringLiteral("Index"));
    node.addOutput(NeutralValueType::Integer, QStringLiteral("count"), QStringLiteral("Count"));
    addLoopCompletedOutput(node);
}
