#include "model/variables/TypedSetVariables.h"

GradientData SetGradientVariable::initialValue()
{
    GradientData gradient;
    gradient.setDefault();
    return gradient;
}

ParameterDeclaration SetActionVariable::valueInput()
{
    return actionInput(Value, kValueCaption, kValueKey);
}

ParameterDeclaration SetBooleanVariable::valueInput()
{
    return booleanInput(Value, kValueCaption, kValueKey);
}

ParameterDeclaration SetColorVariable::valueInput()
{
    return colorInput(Value, kValueCaption, kValueKey).byDefault(Color(0, 0, 0));
}

ParameterDeclaration SetDecimalVariable::valueInput()
{
    return decimalInput(Value, kValueCaption, kValueKey).step(0.01);
}

ParameterDeclaration SetGradientVariable::valueInput()
{
    return gradientInput(Value, kValueCaption, kValueKey).byDefault(initialValue());
}

ParameterDeclaration SetIntegerVariable::valueInput()
{
    return integerInput(Value, kValueCaption, kValueKey);
}

ParameterDeclaration SetStringVariable::valueInput()
{
    return stringInput(Value, kValueCaption, kValueKey);
}

ParameterDeclaration SetSearchVariable::valueInput()
{
    return searchInput(Value, kValueCaption, kValueKey);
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
