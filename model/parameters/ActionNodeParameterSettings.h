#pragma once
#include "base/values/ActionSelector.h"
#include "model/parameters/BaseNodeParameterSettings.h"

// An input holding one of Photoshop's actions: the type data is the default
// action (JSON "default", an object of the action's four fields).
class ActionNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    ActionNodeParameterSettings() = default;
    // Not checkable, not checked.
    ActionNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                const QString& tooltip, const ActionSelector& defaultAction);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    // The JSON type data needs a "default" object; a missing name reads as
    // empty, a missing or non-numeric index as -1. Equal settings have equal
    // default actions (positions equal, names equal ignoring case).
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    ActionSelector defaultAction;
};
