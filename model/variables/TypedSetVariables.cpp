#include "model/variables/TypedSetVariables.h"

#include <limits>

#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/SearchNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"

GradientData SetGradientVariable::initialValue()
{
    GradientData gradient;
    gradient.setDefault();
    return gradient;
}

BaseNodeParameterSettings* SetActionVariable::newValueSettings()
{
    return new ActionNodeParameterSettings();
}

BaseNodeParameterSettings* SetBooleanVariable::newValueSettings()
{
    auto* settings = new BooleanNodeParameterSettings();
    settings->defaultValue = false;
    return settings;
}

BaseNodeParameterSettings* SetColorVariable::newValueSettings()
{
    auto* settings = new ColorNodeParameterSettings();
    settings->defaultColor = QColor(Qt::black);
    return settings;
}

BaseNodeParameterSettings* SetDecimalVariable::newValueSettings()
{
    auto* settings = new DecimalNodeParameterSettings();
    settings->defaultValue = 0.0;
    settings->minimum = std::numeric_limits<double>::lowest();
    settings->maximum = std::numeric_limits<double>::max();
    settings->step = 0.01;
    return settings;
}

BaseNodeParameterSettings* SetGradientVariable::newValueSettings()
{
    auto* settings = new GradientNodeParameterSettings();
    settings->defaultGradient = initialValue();
    return settings;
}

BaseNodeParameterSettings* SetIntegerVariable::newValueSettings()
{
    auto* settings = new IntegerNodeParameterSettings();
    settings->defaultValue = 0;
    settings->minimum = std::numeric_limits<std::int32_t>::min();
    settings->maximum = std::numeric_limits<std::int32_t>::max();
    settings->step = 1;
    return settings;
}

BaseNodeParameterSettings* SetStringVariable::newValueSettings()
{
    auto* settings = new StringNodeParameterSettings();
    settings->textType = 0;
    return settings;
}

BaseNodeParameterSettings* SetSearchVariable::newValueSettings()
{
    return new SearchNodeParameterSettings();
}

BaseSetVariable* createSetActionVariableNode()
{
    return SetActionVariable::createPrototype();
}

BaseSetVariable* createSetBoolVariableNode()
{
    return SetBooleanVariable::createPrototype();
}

BaseSetVariable* createSetColorVariableNode()
{
    return SetColorVariable::createPrototype();
}

BaseSetVariable* createSetDecimalVariableNode()
{
    return SetDecimalVariable::createPrototype();
}

BaseSetVariable* createSetGradientVariableNode()
{
    return SetGradientVariable::createPrototype();
}

BaseSetVariable* createSetIntegerVariableNode()
{
    return SetIntegerVariable::createPrototype();
}

BaseSetVariable* createSetStringVariableNode()
{
    return SetStringVariable::createPrototype();
}

BaseSetVariable* createSetSearchVariableNode()
{
    return SetSearchVariable::createPrototype();
}
