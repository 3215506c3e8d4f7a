#include "model/variables/TypedGetValueModels.h"

BaseGetValueModel* createGetActionValueNode()
{
    return ActionSourceModel::createPrototype();
}

BaseGetValueModel* createGetBooleanValueNode()
{
    return BooleanSourceModel::createPrototype();
}

BaseGetValueModel* createGetColorValueNode()
{
    return ColorSourceModel::createPrototype();
}

BaseGetValueModel* createGetDecimalValueNode()
{
    return DecimalSourceModel::createPrototype();
}

BaseGetValueModel* createGetGradientValueNode()
{
    return GradientSourceModel::createPrototype();
}

BaseGetValueModel* createGetIntegerValueNode()
{
    return IntegerSourceModel::createPrototype();
}

BaseGetValueModel* createGetStringValueNode()
{
    return StringSourceModel::createPrototype();
}

BaseGetValueModel* createGetSearchValueNode()
{
    return SearchSourceModel::createPrototype();
}
