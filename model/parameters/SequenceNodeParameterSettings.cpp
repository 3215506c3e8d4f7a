#include "model/parameters/SequenceNodeParameterSettings.h"

#include "model/parameters/ParameterTypeIds.h"

BaseNodeParameterSettings* SequenceNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int SequenceNodeParameterSettings::type() const
{
    return ParameterTypeId::Sequence;
}
