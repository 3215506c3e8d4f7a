#include "model/registry/CatalogueRegistration.h"

#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/flow/BranchNodeModel.h"
#include "model/flow/ForLoopNodeModel.h"
#include "model/flow/LoopClipboardFilesNodeModel.h"
#include "model/flow/LoopGroupLayersNodeModel.h"
#include "model/flow/LoopLayersNodeModel.h"
#include "model/flow/WhileLoopNodeModel.h"
#include "model/nodes/StartModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/select/BooleanSelectNodeModel.h"
#include "model/select/IntegerSelectNodeModel.h"
#include "model/select/IntegerSwitchNode.h"
#include "model/select/StringSelectNodeModel.h"
#include "model/select/StringSwitchNode.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"
#include "model/variables/TypedGetValueModels.h"
#include "model/variables/TypedSetVariables.h"

namespace {

const QString kFlowControl = QStringLiteral("Flow Control");
const QString kUtilities = QStringLiteral("Utilities");
const QString kGetValue = QStringLiteral("Get Value");
const QString kSetVariable = QStringLiteral("Set Variable");

void registerFlowControl(BrindlewickRegistry& registry)
{
    registry.registerNode(new StartModel(false), kFlowControl, false);
    registry.registerNode(Instantiate_BranchNode(), kFlowControl, false);
    registry.registerNode(Instantiate_WhileLoopNode(), kFlowControl, false);
    registry.registerNode(Instantiate_ForLoopNode(), kFlowControl, false);
    registry.registerNode(Instantiate_LoopLayersNode(), kFlowControl, false);
    registry.registerNode(Instantiate_LoopGroupLayersNode(), kFlowControl, false);
    registry.registerNode(Instantiate_LoopClipboardFilesNode(), kFlowControl, false);
    registry.registerNode(new InputsModel(false), kFlowControl, false);
    registry.registerNode(new OutputsModel(false), kFlowControl, false);
    registry.registerNode(Instantiate_SwitchByIntegerNode(), kFlowControl, false);
    registry.registerNode(Instantiate_SwitchByStringNode(), kFlowControl, false);
}

void registerSelectNodes(BrindlewickRegistry& registry)
{
    registry.registerNode(createSelectByIntegerNode(), kUtilities, false);
    registry.registerNode(createSelectByStringNode(), kUtilities, false);
    registry.registerNode(createSelectByBooleanNode(), kUtilities, false);
}

void registerVariableNodes(BrindlewickRegistry& registry)
{
    registry.registerNode(createGetValueNode(), kGetValue, false);
    registry.registerNode(createSetVariableNode(), kSetVariable, false);
    for (BaseNodeDataModel* getter :
         {createGetBooleanValueNode(), createGetIntegerValueNode(), createGetDecimalValueNode(),
          createGetStringValueNode(), createGetColorValueNode(), createGetGradientValueNode(),
          createGetActionValueNode(), createGetSearchValueNode()})
        registry.registerNode(getter, kGetValue, true);
    for (BaseNodeDataModel* setter :
         {createSetBoolVariableNode(), createSetIntegerVariableNode(), createSetDecimalVariableNode(),
          createSetStringVariableNode(), createSetColorVariableNode(), createSetGradientVariableNode(),
          createSetActionVariableNode(), createSetSearchVariableNode()})
        registry.registerNode(setter, kSetVariable, true);
}

} // namespace

void registerCatalogue(BrindlewickRegistry& registry)
{
    registerFlowControl(registry);
    registerSelectNodes(registry);
    registerVariableNodes(registry);
}
