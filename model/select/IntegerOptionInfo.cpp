/*
 * Passes the option's parameter on to the keyed base unchanged.
 */
#include "model/select/IntegerOptionInfo.h"

IntegerOptionInfo::IntegerOptionInfo(QSharedPointer<BaseNodeParameter> parameter)
    : KeyedOptionInfo(std::move(parameter))
{}
