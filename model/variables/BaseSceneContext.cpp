#include "model/variables/BaseSceneContext.h"

BaseSceneContext::BaseSceneContext(QObject* parent)
    : QObject(parent)
{}

BaseSceneContext::~BaseSceneContext() = default;

bool BaseSceneContext::inputsAreParameters() const
{
    return true;
}
