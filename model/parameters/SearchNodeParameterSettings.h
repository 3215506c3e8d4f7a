#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// The input of the search nodes through which a running folder search
// arrives. Its value only ever comes from a link, so the definition has no
// type data: every form is the common part alone.
class SearchNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    SearchNodeParameterSettings() = default;
    // Not checkable, not checked.
    SearchNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                const QString& tooltip);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
};
