#include "model/parameters/ParameterTypeFactories.h"

#include "model/parameters/ActionNodeParameterEditor.h"
#include "model/parameters/BooleanNodeParameter.h"
#include "model/parameters/BooleanNodeParameterEditor.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/ColorNodeParameterEditor.h"
#include "model/parameters/DecimalNodeParameterEditor.h"
#include "model/parameters/FileNameNodeParameterEditor.h"
#include "model/parameters/FontListNodeParameterEditor.h"
#include "model/parameters/GradientNodeParameterEditor.h"
#include "model/parameters/IntegerNodeParameter.h"
#include "model/parameters/IntegerNodeParameterEditor.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/ListNodeParameterEditor.h"
#include "model/parameters/PathNodeParameterEditor.h"
#include "model/parameters/SearchNodeParameterEditor.h"
#include "model/parameters/SequenceNodeParameter.h"
#include "model/parameters/SequenceNodeParameterEditor.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterEditor.h"

#include "model/portdataeditors/PortDataEditorRegistration.h"
#include "model/types/TypesRegistry.h"

std::shared_ptr<TypesRegistry> TypesRegistry::instance()
{
    // Created on the first call, which must come from the GUI thread.
    static const std::shared_ptr<TypesRegistry> shared = [] {
        auto registry = std::make_shared<TypesRegistry>();
        registerParameterTypeFactories(*registry);
        registerPortDataEditors(*registry);
        return registry;
    }();
    return shared;
}

void registerParameterTypeFactories(TypesRegistry& registry)
{
    registry.setParameterFactories(NodeParameterType::Boolean,
                                   ParameterFactories::of<BooleanNodeParameterEditor, BooleanNodeParameter,
                                                          BooleanNodeParameterSettings>());
    registry.setParameterFactories(NodeParameterType::Integer,
                                   ParameterFactories::of<IntegerNodeParameterEditor, IntegerNodeParameter,
                                                          IntegerNodeParameterSettings>());
    registry.setParameterFactories(NodeParameterType::Sequence,
                                   ParameterFactories::of<SequenceNodeParameterEditor, SequenceNodeParameter,
                                                          SequenceNodeParameterSettings>());
    // The value types with richer editors.
    registerColorParameterFactories(registry);
    registerDecimalParameterFactories(registry);
    registerStringParameterFactories(registry);
    registerListParameterFactories(registry);
    registerGradientParameterFactories(registry);
    // The types whose rows show Photoshop's lists and the file dialogs.
    registerActionParameterFactories(registry);
    registerSearchParameterFactories(registry);
    registerFileNameParameterFactories(registry);
    registerPathParameterFactories(registry);
    registerFontListParameterFactories(registry);
}
