#include "model/parameters/SearchNodeParameterSettings.h"

#include "model/types/NodePortType.h"

SearchNodeParameterSettings::SearchNodeParameterSettings(std::int32_t index, const QString& caption,
                                                         const QString& id, const QString& tooltip)
    : BaseNodeParameterSettings(index, caption, id, tooltip, false, false)
{}

BaseNodeParameterSettings* SearchNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int SearchNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Search);
}
