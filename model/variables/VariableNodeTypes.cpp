/*
 * Holds one fixed table that ties each node identifier to a menu category, a hidden flag and a
 * function that makes the node, and finds entries in it by identifier. The table is built on the
 * first call of variableNodeTypes(), and later calls return the same list. Making a prototype
 * walks that list and runs the matching entry's factory anew on each call.
 */
#include "model/variables/VariableNodeTypes.h"

#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"
#include "model/variables/TypedGetValueModels.h"
#include "model/variables/TypedSetVariables.h"

namespace {
// The table copies these strings when it is built, so variableNodeTypes() must not be called from
// another file's static initializer, which might run before them.
const QString kGetCategory = QStringLiteral("Get Value");
const QString kSetCategory = QStringLiteral("Set Variable");

// The lambda's explicit return type converts whatever pointer a factory returns to the base
// pointer, so factories with different return types fit the one function type of the table.
template<typename Factory> std::function<BaseNodeDataModel*()> prototypeOf(Factory factory)
{
    return [factory]() -> BaseNodeDataModel* { return factory(); };
}
} // namespace

const QList<VariableNodeType>& variableNodeTypes()
{
    static const QList<VariableNodeType> types = {
        {makeGetValueId(), kGetCategory, false, prototypeOf(createGetValueNode)},
        {QStringLiteral("GetActionValue"), kGetCategory, true, prototypeOf(createGetActionValueNode)},
        {QStringLiteral("GetBooleanValue"), kGetCategory, true, prototypeOf(createGetBooleanValueNode)},
        {QStringLiteral("GetColorValue"), kGetCategory, true, prototypeOf(createGetColorValueNode)},
        {QStringLiteral("GetDecimalValue"), kGetCategory, true, prototypeOf(createGetDecimalValueNode)},
        {QStringLiteral("GetGradientValue"), kGetCategory, true, prototypeOf(createGetGradientValueNode)},
        {QStringLiteral("GetIntegerValue"), kGetCategory, true, prototypeOf(createGetIntegerValueNode)},
        {QStringLiteral("GetStringValue"), kGetCategory, true, prototypeOf(createGetStringValueNode)},
        {QStringLiteral("GetSearchValue"), kGetCategory, true, prototypeOf(createGetSearchValueNode)},
        {makeSetVariableId(), kSetCategory, false, prototypeOf(createSetVariableNode)},
        {QStringLiteral("SetBoolVariable"), kSetCategory, true, prototypeOf(createSetBoolVariableNode)},
        {QStringLiteral("SetIntegerVariable"), kSetCategory, true, prototypeOf(createSetIntegerVariableNode)},
        {QStringLiteral("SetDecimalVariable"), kSetCategory, true, prototypeOf(createSetDecimalVariableNode)},
        {QStringLiteral("SetStringVariable"), kSetCategory, true, prototypeOf(createSetStringVariableNode)},
        {QStringLiteral("SetColorVariable"), kSetCategory, true, prototypeOf(createSetColorVariableNode)},
        {QStringLiteral("SetGradientVariable"), kSetCategory, true,
         prototypeOf(createSetGradientVariableNode)},
        {QStringLiteral("SetActionVariable"), kSetCategory, true, prototypeOf(createSetActionVariableNode)},
        {QStringLiteral("SetSearchVariable"), kSetCategory, true, prototypeOf(createSetSearchVariableNode)},
    };
    return types;
}

BaseNodeDataModel* createVariableNodePrototype(const QString& identifier)
{
    // The comparison is exact and case-sensitive, so "getcolorvalue" finds nothing. The first
    // match wins, which means identifiers must stay unique or the later entry can't be reached.
    for (const VariableNodeType& type : variableNodeTypes()) {
        if (type.identifier == identifier) {
            return type.createPrototype();
        }
    }
    return nullptr;
}
