#include "model/select/StringOptionInfo.h"

StringOptionInfo::StringOptionInfo(QSharedPointer<BaseNodeParameter> parameter)
    : KeyedOptionInfo(std::move(parameter))
{}
