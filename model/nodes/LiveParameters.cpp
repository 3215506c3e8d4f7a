#include "model/nodes/LiveParameters.h"

#include <stdexcept>
#include <string>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"

LiveParameters::Parameter LiveParameters::create(BaseNodeDataModel& owner,
                                                 const QSharedPointer<BaseNodeParameterSettings>& definition,
                                                 bool withWidgets)
{
    Parameter parameter(
        TypesRegistry::instance()->createParameter(definition->type(), withWidgets, definition, true));
    if (!parameter) {
        // Prototypes are built from registered parameter types only.
        throw std::logic_error("no parameter class for parameter type " + std::to_string(definition->type()));
    }
    BaseNodeDataModel* node = &owner;
    const auto relay = [node](int32_t index) { emit node->propertyChanged(node, index); };
    QObject::connect(parameter.data(), &BaseNodeParameter::nodePropertyChanged, node, relay);
    QObject::connect(parameter.data(), &BaseNodeParameter::nodePropertyCheckedChanged, node, relay);
    return parameter;
}

int LiveParameters::indexOf(const BaseNodeParameter* parameter) const
{
    for (int i = 0; i < size(); ++i) {
        if (m_items.at(i).data() == parameter) {
            return i;
        }
    }
    return -1;
}

QJsonObject LiveParameters::toJson() const
{
    QJsonObject parameters;
    for (const Parameter& parameter : m_items) {
        parameter->saveToJson(parameters);
    }
    return parameters;
}

void LiveParameters::readJson(const QJsonObject& parameters) const
{
    for (const Parameter& parameter : m_items) {
        parameter->loadFromJson(parameters);
    }
}

void LiveParameters::writeStates(QDataStream& out) const
{
    for (const Parameter& parameter : m_items) {
        parameter->saveToStream(out);
    }
}

void LiveParameters::readStates(QDataStream& in) const
{
    for (const Parameter& parameter : m_items) {
        parameter->loadFromStream(in);
    }
}
