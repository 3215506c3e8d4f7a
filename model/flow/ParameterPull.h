#pragma once
// The flow nodes' read of one input: the value pull of the live parameter
// into a variable that starts with a given value. A linked input that yields
// no data of the parameter's value class, or a missing parameter, leaves the
// start value.
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"

template<typename T> T pullParameter(const BaseNodeDataModel& node, int i, T start)
{
    if (const QSharedPointer<BaseNodeParameter> input = node.parameter(i))
        input->getValue(start);
    return start;
}
