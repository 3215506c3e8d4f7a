#pragma once
#include "model/parameters/NumberNodeParameter.h"

// The live Integer input (see NumberNodeParameter). Native value type: std::int32_t.
class IntegerNodeParameter : public NumberNodeParameter<std::int32_t>
{
    Q_OBJECT
public:
    using NumberNodeParameter::NumberNodeParameter;
};
