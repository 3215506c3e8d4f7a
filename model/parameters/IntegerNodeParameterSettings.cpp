/*
 * Gives the integer settings their type id and their copies; the data itself lives in the number
 * settings base. Both clone functions pass *this with its concrete type, so the copy keeps the
 * integer type behind the base pointer.
 */
#include "model/parameters/IntegerNodeParameterSettings.h"

#include "model/types/NodePortType.h"

BaseNodeParameterSettings* IntegerNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

QSharedPointer<BaseNodeParameterSettings> IntegerNodeParameterSettings::sharedClone() const
{
    return sharedCloneAs(*this);
}

int IntegerNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::Integer);
}

// Default, minimum, maximum and step are all ints, so swapped arguments would still compile: the
// default stands before the tooltip, the other three after it.
IntegerNodeParameterSettings* newIntegerNodeParameterSettings(int index, const QString& caption,
                                                              const QString& id, const int& defaultValue,
                                                              const QString& tooltip, const int& minimum,
                                                              const int& maximum, const int& step,
                                                              const QString& units,
                                                              const QString& specialValueText, bool checkable)
{
    return new IntegerNodeParameterSettings(index, caption, id, defaultValue, tooltip, minimum, maximum, step,
                                            units, specialValueText, checkable, false);
}
