/*
 * Supplies the parts of the Decimal settings that depend on the concrete class: its type id, its
 * copies as a bare or a shared pointer, and a factory for new definitions.
 */
#include "model/parameters/DecimalNodeParameterSettings.h"

#include "model/types/NodePortType.h"

BaseNodeParameterSettings* DecimalNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

QSharedPointer<BaseNodeParameterSettings> DecimalNodeParameterSettings::sharedClone() const
{
    return sharedCloneAs(*this);
}

int DecimalNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Decimal);
}

DecimalNodeParameterSettings*
newDecimalNodeParameterSettings(int index, const QString& caption, const QString& id, double defaultValue,
                                const QString& tooltip, double minimum, double maximum, double step,
                                const QString& units, const QString& specialValueText, bool checkable)
{
    // The numbers are passed on as given, so a default outside minimum..maximum is not adjusted
    // here.
    return new DecimalNodeParameterSettings(index, caption, id, defaultValue, tooltip, minimum, maximum, step,
                                            units, specialValueText, checkable, false);
}
