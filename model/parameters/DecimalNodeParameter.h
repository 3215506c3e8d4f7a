#pragma once
#include "model/parameters/NumberNodeParameter.h"

// The live Decimal input (see NumberNodeParameter). Native value type: double.
class DecimalNodeParameter : public NumberNodeParameter<double>
{
    Q_OBJECT
public:
    using NumberNodeParameter::NumberNodeParameter;
};
