/*
 * Adds the two Sequence outputs of a loop node; addOutput appends, so the call order decides their
 * port numbers.
 */
#include "model/flow/LoopPorts.h"

#include "model/nodes/BaseNodeDataModel.h"

void addLoopBodyOutput(BaseNodeDataModel& node)
{
    node.addOutput(NeutralValueType::Sequence, QStringLiteral("loop_body"), QStringLiteral("Loop Body"));
}

void addLoopCompletedOutput(BaseNodeDataModel& node)
{
    node.addOutput(NeutralValueType::Sequence, QStringLiteral("loop_end"), QStringLiteral("Completed"));
}
