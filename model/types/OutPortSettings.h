#pragma once

#include "model/types/BaseOutPortSettings.h"
#include "model/types/NodeDataClasses.h"

// One out-port settings class per value type; none adds a field.
#define BW_OUT_PORT_SETTINGS(Class, Data, Type)                                                              \
    class Class : public TypedOutPortSettings<Data, NodePortType::Type>                                      \
    {                                                                                                        \
    public:                                                                                                  \
        using TypedOutPortSettings::TypedOutPortSettings;                                                    \
    };

BW_OUT_PORT_SETTINGS(ActionOutPortSettings, ActionSelectorNodeData, Action)
BW_OUT_PORT_SETTINGS(BooleanOutPortSettings, BooleanNodeData, Boolean)
BW_OUT_PORT_SETTINGS(ColorOutPortSettings, ColorNodeData, Color)
BW_OUT_PORT_SETTINGS(DecimalOutPortSettings, DecimalNodeData, Decimal)
BW_OUT_PORT_SETTINGS(GradientOutPortSettings, GradientNodeData, Gradient)
BW_OUT_PORT_SETTINGS(IntegerOutPortSettings, IntegerNodeData, Integer)
BW_OUT_PORT_SETTINGS(SearchOutPortSettings, SearchNodeData, Search)
BW_OUT_PORT_SETTINGS(SequenceOutPortSettings, SequenceNodeData, Sequence)
BW_OUT_PORT_SETTINGS(StringOutPortSettings, StringNodeData, String)

#undef BW_OUT_PORT_SETTINGS
