#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// The sequence input of command nodes: the common fields only, so that the
// flow input is handled like any other parameter (label row, link, node data).
class SequenceNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    using BaseNodeParameterSettings::BaseNodeParameterSettings;

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
};
