#include "model/parameters/SequenceNodeParameterSettings.h"

#include "model/types/NodePortType.h"

BaseNodeParameterSettings* SequenceNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int SequenceNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Sequence);
}
