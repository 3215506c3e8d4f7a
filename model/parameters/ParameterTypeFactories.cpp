#include "model/parameters/ParameterTypeFactories.h"

#include "model/parameters/ActionNodeParameter.h"
#include "model/parameters/ActionNodeParameterEditor.h"
#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/BooleanNodeParameter.h"
#include "model/parameters/BooleanNodeParameterEditor.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/ColorNodeParameter.h"
#include "model/parameters/ColorNodeParameterEditor.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameter.h"
#include "model/parameters/DecimalNodeParameterEditor.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/FileNameNodeParameter.h"
#include "model/parameters/FileNameNodeParameterEditor.h"
#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/parameters/FontListNodeParameter.h"
#include "model/parameters/FontListNodeParameterEditor.h"
#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/parameters/GradientNodeParameter.h"
#include "model/parameters/GradientNodeParameterEditor.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameter.h"
#include "model/parameters/IntegerNodeParameterEditor.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/ListNodeParameter.h"
#include "model/parameters/ListNodeParameterEditor.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/PathNodeParameter.h"
#include "model/parameters/PathNodeParameterEditor.h"
#include "model/parameters/PathNodeParameterSettings.h"
#include "model/parameters/SearchNodeParameter.h"
#include "model/parameters/SearchNodeParameterEditor.h"
#include "model/parameters/SearchNodeParameterSettings.h"
#include "model/parameters/SequenceNodeParameter.h"
#include "model/parameters/SequenceNodeParameterEditor.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/StringNodeParameter.h"
#include "model/parameters/StringNodeParameterEditor.h"
#include "model/parameters/StringNodeParameterSettings.h"

#include "model/portdataeditors/PortDataEditorRegistration.h"
#include "model/types/TypesRegistry.h"

#include <utility>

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

// Here, where the parameter class is complete, for the share count made
// apart.
QSharedPointer<BaseNodeParameter>
TypesRegistry::createSharedParameter(int parameterType, bool creationFlag,
                                     QSharedPointer<BaseNodeParameterSettings> settings) const
{
    const ParameterFactories* factories = factoriesOf(parameterType);
    if (!factories)
        return nullptr;
    if (factories->sharedParameter)
        return factories->sharedParameter(creationFlag, std::move(settings));
    return QSharedPointer<BaseNodeParameter>(factories->parameter(creationFlag, std::move(settings), true));
}

void registerParameterTypeFactories(TypesRegistry& registry)
{
    using P = NodeParameterType;
    // Each parameter type with its editor, live parameter and settings.
    const std::pair<NodeParameterType, ParameterFactories> rows[] = {
        {P::Boolean, ParameterFactories::of<BooleanNodeParameterEditor, BooleanNodeParameter,
                                            BooleanNodeParameterSettings>()},
        {P::Integer, ParameterFactories::of<IntegerNodeParameterEditor, IntegerNodeParameter,
                                            IntegerNodeParameterSettings>()},
        {P::Sequence, ParameterFactories::of<SequenceNodeParameterEditor, SequenceNodeParameter,
                                             SequenceNodeParameterSettings>()},
        {P::Color,
         ParameterFactories::of<ColorNodeParameterEditor, ColorNodeParameter, ColorNodeParameterSettings>()},
        {P::Decimal, ParameterFactories::of<DecimalNodeParameterEditor, DecimalNodeParameter,
                                            DecimalNodeParameterSettings>()},
        {P::String,
         ParameterFactories::of<StringNodeParameterEditor, StringNodeParameter, StringNodeParameterSettings>()},
        {P::List, ParameterFactories::of<ListNodeParameterEditor, ListNodeParameter, ListNodeParameterSettings>()},
        {P::Gradient, ParameterFactories::of<GradientNodeParameterEditor, GradientNodeParameter,
                                             GradientNodeParameterSettings>()},
        {P::Action,
         ParameterFactories::of<ActionNodeParameterEditor, ActionNodeParameter, ActionNodeParameterSettings>()},
        {P::Search,
         ParameterFactories::of<SearchNodeParameterEditor, SearchNodeParameter, SearchNodeParameterSettings>()},
        {P::FileName, ParameterFactories::of<FileNameNodeParameterEditor, FileNameNodeParameter,
                                             FileNameNodeParameterSettings>()},
        {P::Path, ParameterFactories::of<PathNodeParameterEditor, PathNodeParameter, PathNodeParameterSettings>()},
        {P::FontList, ParameterFactories::of<FontListNodeParameterEditor, FontListNodeParameter,
                                             FontListNodeParameterSettings>()},
    };
    for (const auto& [type, factories] : rows)
        registry.setParameterFactories(type, factories);
}
