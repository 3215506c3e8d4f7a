/*
 * Checks the registry that ties numeric type ids to names, colours, node data and the factories
 * for port and parameter classes. Two tables hold the expected rows, and parameterised tests
 * compare each row with the shared instance. Plain tests cover what spans rows: list order,
 * unregistered ids, setter node ids and the sharing of the instance. Port types and parameter
 * types are numbered separately, so the same integer means different things in the two tables. The
 * last test builds a registry of its own, since it has to see the state before the parameter
 * factories are plugged in.
 */
#include "model/types/TypesRegistry.h"
#include "model/portdataeditors/BaseNodePortDataEditor.h"
#include "model/types/NodeDataClasses.h"
#include "model/portdataeditors/NodePortDataEditors.h"
#include "model/types/OutPortSettings.h"

#include "model/parameters/BooleanNodeParameter.h"
#include "model/parameters/BooleanNodeParameterEditor.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/types/NodePortDataClasses.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

namespace {

// Expected registry answers for one port type. The classes are kept as std::type_index because
// std::type_info cannot be copied into a row. The second colour is compared for one-tone types
// too, where it is black.
struct PortTypeRow
{
    int type;
    const char* name;
    const char* id;
    QColor color;
    QColor second;
    bool twoTone;
    std::type_index portData;
    std::type_index editor;
    std::type_index outPort;
    std::type_index nodeData;
};

// Fills the last four fields of PortTypeRow, so the order here has to follow the order of the
// fields. The node data class is passed separately because it does not always follow the prefix:
// Action goes with ActionSelectorNodeData.
#define BW_CLASSES(Prefix, Data)                                                                             \
    typeid(Prefix##NodePortData), typeid(Prefix##NodePortDataEditor), typeid(Prefix##OutPortSettings),       \
        typeid(Data)

// The rows stand in the same order as the list expected from allPortTypes, which is not numeric.
const PortTypeRow kPortTypes[] = {
    {6, "Action", "ActionSelectorNodeData", QColor(23, 175, 62), QColor(235, 15, 15), true,
     BW_CLASSES(Action, ActionSelectorNodeData)},
    {0, "Boolean", "BooleanNodeData", QColor(229, 76, 76), QColor(0, 0, 0), false,
     BW_CLASSES(Boolean, BooleanNodeData)},
    {4, "Color", "ColorNodeData", QColor(205, 102, 217), QColor(0, 0, 0), false,
     BW_CLASSES(Color, ColorNodeData)},
    {2, "Decimal", "DecimalNodeData", QColor(79, 143, 240), QColor(0, 0, 0), false,
     BW_CLASSES(Decimal, DecimalNodeData)},
    {5, "Gradient", "GradientNodeData", QColor(40, 187, 171), QColor(0, 0, 0), false,
     BW_CLASSES(Gradient, GradientNodeData)},
    {1, "Integer", "IntegerNodeData", QColor(99, 189, 83), QColor(0, 0, 0), false,
     BW_CLASSES(Integer, IntegerNodeData)},
    {7, "Search", "SearchNodeData", QColor(10, 125, 180), QColor(170, 170, 0), true,
     BW_CLASSES(Search, SearchNodeData)},
    {-1, "Sequence", "SequenceNodeData", QColor(255, 255, 255), QColor(0, 0, 0), false,
     BW_CLASSES(Sequence, SequenceNodeData)},
    {3, "String", "StringNodeData", QColor(214, 217, 74), QColor(0, 0, 0), false,
     BW_CLASSES(String, StringNodeData)},
};
#undef BW_CLASSES

class RegistryPortType : public ::testing::TestWithParam<PortTypeRow>
{
};

// Runs once per row, so an ASSERT that stops at a missing object ends only that row's test.
TEST_P(RegistryPortType, NameColoursAndFactories)
{
    const PortTypeRow& row = GetParam();
    const auto registry = TypesRegistry::instance();
    EXPECT_EQ(registry->portTypeName(row.type), row.name);
    const QtNodes::NodeDataType t = registry->nodeDataType(row.type);
    EXPECT_EQ(t.id, row.id);
    EXPECT_TRUE(t.name.isEmpty());
    EXPECT_EQ(t.color, row.color);
    EXPECT_EQ(t.secondColor, row.second);
    EXPECT_EQ(t.twoTone, row.twoTone);
    EXPECT_EQ(t.color.alpha(), 255);

    std::unique_ptr<BaseNodePortData> data(registry->createPortData(row.type));
    ASSERT_TRUE(data);
    // Dereferencing gives typeid the dynamic type. The match is exact: a class derived from the
    // expected one would fail, where a dynamic_cast would let it pass.
    EXPECT_EQ(std::type_index(typeid(*data)), row.portData);
    EXPECT_EQ(std::type_index(typeid(*data->toNodeData())), row.nodeData);
    EXPECT_EQ(data->typeId(), row.type);
    // The type is described in two places, in the registry and in the node data class. This
    // comparison keeps them from drifting apart.
    EXPECT_EQ(data->toNodeData()->type(), t) << "the registered type is the node data's own";

    std::unique_ptr<BaseNodePortDataEditor> editor(registry->createPortDataEditor(row.type));
    ASSERT_TRUE(editor);
    EXPECT_EQ(std::type_index(typeid(*editor)), row.editor);
    EXPECT_EQ(editor->typeId(), row.type);
    EXPECT_TRUE(registry->hasPortDataEditor(row.type));

    // Name and caption differ in case only, so swapping the two arguments would show in the checks
    // below.
    std::unique_ptr<BaseOutPortSettings> out(registry->createOutPortSettings(row.type, "result", "Result"));
    ASSERT_TRUE(out);
    EXPECT_EQ(std::type_index(typeid(*out)), row.outPort);
    EXPECT_EQ(out->typeId(), row.type);
    EXPECT_EQ(out->name(), "result");
    EXPECT_EQ(out->caption(), "Result");
    EXPECT_EQ(out->dataType(), t);
}

INSTANTIATE_TEST_SUITE_P(EveryValueType, RegistryPortType, ::testing::ValuesIn(kPortTypes),
                         [](const ::testing::TestParamInfo<PortTypeRow>& info) {
                             // GoogleTest accepts only unique names of letters, digits and
                             // underscores here, which a new row's name has to respect.
                             return std::string(info.param.name);
                         });

TEST(TypesRegistry, PortTypeListsInRegistrationOrder)
{
    const auto registry = TypesRegistry::instance();
    // Both lists keep the registration order, and portTypes differs only by leaving out -1.
    // Sorting by id would break this test.
    EXPECT_EQ(registry->portTypes(), (QList<int>{6, 0, 4, 2, 5, 1, 7, 3}));
    EXPECT_EQ(registry->allPortTypes(), (QList<int>{6, 0, 4, 2, 5, 1, 7, -1, 3}));
}

TEST(TypesRegistry, UnregisteredValueTypes)
{
    const auto registry = TypesRegistry::instance();
    // An unknown id gets the node data type of Boolean, not an empty one, so this result cannot
    // tell whether an id is registered. isPortType can tell that 42 is not a port type, and the
    // other calls below answer with an empty name, false or null.
    EXPECT_EQ(registry->nodeDataType(42), registry->nodeDataType(0));
    EXPECT_EQ(registry->nodeDataType(42).id, "BooleanNodeData");
    EXPECT_TRUE(registry->portTypeName(42).isEmpty());
    EXPECT_FALSE(registry->isPortType(42));
    EXPECT_FALSE(registry->hasPortDataEditor(42));
    EXPECT_EQ(registry->createPortData(42), nullptr);
    EXPECT_EQ(registry->createPortDataEditor(42), nullptr);
    EXPECT_EQ(registry->createOutPortSettings(42, "a", "b"), nullptr);
}

TEST(TypesRegistry, SequenceIsRegisteredButNotAPortType)
{
    const auto registry = TypesRegistry::instance();
    EXPECT_EQ(registry->portTypeName(-1), "Sequence");
    EXPECT_FALSE(registry->isPortType(-1));
    // Type -1 does have a row in the parameter table below, with an editor name and flags, but
    // isParameterType still denies it.
    EXPECT_FALSE(registry->isParameterType(-1));
    EXPECT_TRUE(registry->hasPortDataEditor(-1));
    EXPECT_TRUE(registry->isPortType(7));
    EXPECT_TRUE(registry->isParameterType(11));
}

// Expected answers for one parameter type. The two ids use different numberings: parameter type 1
// belongs to port type 3, while port type 1 is served by parameter types 2 and 4.
struct ParameterTypeRow
{
    int type;
    int portType;
    const char* editorName;
    bool widgets;
    bool valueEditor;
};

// The two flags are independent. The combo box, type 4, has widgets but is no value editor; type
// 11 is a value editor without widgets; type -1 is neither.
const ParameterTypeRow kParameterTypes[] = {
    {0, 0, "Checkbox", true, true},           {2, 1, "Integer Spin Box", true, true},
    {1, 3, "Text Box", true, true},           {4, 1, "Combo Box", true, false},
    {3, 2, "Decimal Spin Box", true, true},   {5, 4, "Color Selector", true, true},
    {6, 5, "Gradient Box", true, true},       {7, 3, "Filename Text Box", true, true},
    {9, 3, "Font Combo Box", true, true},     {8, 3, "Path Name Text Box", true, true},
    {10, 6, "Actions Combo Box", true, true}, {11, 7, "<No editor>", false, true},
    {-1, -1, "<No editor>", false, false},
};

class RegistryParameterType : public ::testing::TestWithParam<ParameterTypeRow>
{
};

// Checks the link between the two numberings in both directions: the parameter type names its port
// type, and that port type's list contains the parameter type.
TEST_P(RegistryParameterType, RowOfTheTable)
{
    const ParameterTypeRow& row = GetParam();
    const auto registry = TypesRegistry::instance();
    EXPECT_EQ(registry->portTypeOfParameterType(row.type), row.portType);
    EXPECT_EQ(registry->parameterEditorName(row.type), row.editorName);
    EXPECT_EQ(registry->hasEditorWidgets(row.type), row.widgets);
    EXPECT_EQ(registry->isValueEditor(row.type), row.valueEditor);
    EXPECT_TRUE(registry->parameterTypesOfPortType(row.portType).contains(row.type));
    // A type appears in the value editor list exactly when its flag is set, so type 4 has to be
    // absent from the list of port type 1.
    EXPECT_EQ(registry->valueEditorTypesOfPortType(row.portType).contains(row.type), row.valueEditor);
}

// With no name generator the tests are numbered by row, so inserting a row renumbers those after
// it. The editor names contain spaces and could not serve as test names.
INSTANTIATE_TEST_SUITE_P(EveryParameterType, RegistryParameterType, ::testing::ValuesIn(kParameterTypes));

TEST(TypesRegistry, ParameterListsPerValueType)
{
    const auto registry = TypesRegistry::instance();
    // Order matters within a list: port type 3 gives 1, 7, 9, 8, with 9 ahead of 8 as in the table
    // above. An unknown port type, 99, gives an empty list.
    const std::pair<int, QList<int>> all[] = {{0, {0}}, {1, {2, 4}}, {2, {3}},  {3, {1, 7, 9, 8}}, {4, {5}},
                                              {5, {6}}, {6, {10}},   {7, {11}}, {-1, {-1}},        {99, {}}};
    for (const auto& [portType, list] : all)
        EXPECT_EQ(registry->parameterTypesOfPortType(portType), list) << portType;
    // Two lists are shorter than above: port type 1 loses the combo box, 4, and port type -1
    // becomes empty.
    const std::pair<int, QList<int>> editors[] = {{0, {0}}, {1, {2}},  {2, {3}},  {3, {1, 7, 9, 8}}, {4, {5}},
                                                  {5, {6}}, {6, {10}}, {7, {11}}, {-1, {}}};
    for (const auto& [portType, list] : editors)
        EXPECT_EQ(registry->valueEditorTypesOfPortType(portType), list) << portType;
}

TEST(TypesRegistry, UnregisteredParameterTypes)
{
    const auto registry = TypesRegistry::instance();
    // The row of type -1 gives the same answer, so -1 alone does not show that a parameter type is
    // unregistered.
    EXPECT_EQ(registry->portTypeOfParameterType(12), -1);
    EXPECT_TRUE(registry->parameterEditorName(12).isEmpty());
    EXPECT_FALSE(registry->isParameterType(12));
    EXPECT_FALSE(registry->hasParameterEditor(12));
    // These two lookups throw on an unknown id, where the name, the predicates and the factories
    // answer with an empty, false or null result. Code that calls them with an arbitrary id has to
    // be ready for the exception.
    EXPECT_THROW(registry->hasEditorWidgets(12), std::out_of_range);
    EXPECT_THROW(registry->isValueEditor(12), std::out_of_range);
    EXPECT_EQ(registry->createParameterSettings(12), nullptr);
    EXPECT_EQ(registry->createParameterEditor(12, {}), nullptr);
    EXPECT_EQ(registry->createParameter(12, true, {}, true), nullptr);
}

TEST(TypesRegistry, SetterNodeIdentifiers)
{
    const auto registry = TypesRegistry::instance();
    // The ids cannot be put together from portTypeName: type 0 is named "Boolean" but its setter
    // is "SetBoolVariable". The sequence type and unknown types have no setter and give an empty
    // id.
    const std::pair<int, const char*> ids[] = {{6, "SetActionVariable"},
                                               {0, "SetBoolVariable"},
                                               {4, "SetColorVariable"},
                                               {2, "SetDecimalVariable"},
                                               {5, "SetGradientVariable"},
                                               {1, "SetIntegerVariable"},
                                               {7, "SetSearchVariable"},
                                               {3, "SetStringVariable"},
                                               {-1, ""},
                                               {42, ""}};
    for (const auto& [type, id] : ids)
        EXPECT_EQ(registry->setterNodeId(type), id) << type;
}

TEST(TypesRegistry, InstanceIsShared)
{
    // Compares the raw pointers, so two equal but separate registries would fail.
    EXPECT_EQ(TypesRegistry::instance().get(), TypesRegistry::instance().get());
}

TEST(TypesRegistry, TheSharedInstanceIsCompleteOnFirstUse)
{
    // Nothing here registers factories: the first use of the instance does.
    const auto registry = TypesRegistry::instance();
    // Walks every integer between the two enumerators, so the numbering must have no gaps, and a
    // type added in between fails here until its factories are registered.
    for (int type = toInt(NodeParameterType::Sequence); type <= toInt(NodeParameterType::Search); ++type) {
        EXPECT_TRUE(registry->hasParameterEditor(type)) << type;
        std::unique_ptr<BaseNodeParameterSettings> settings(registry->createParameterSettings(type));
        ASSERT_NE(settings, nullptr) << type;
        // Settings that report another type would mean that a factory was plugged into the wrong
        // row.
        EXPECT_EQ(settings->type(), type);
    }
}

TEST(TypesRegistry, ParameterFactoriesPlugIntoTheirRow)
{
    // A fresh registry holds the rows without classes; the parameter library
    // plugs its classes in, one registration per type.
    TypesRegistry registry;
    // A row alone is not enough: hasParameterEditor turns true only once classes are plugged in,
    // and until then createParameterSettings returns null.
    EXPECT_FALSE(registry.hasParameterEditor(toInt(NodeParameterType::Boolean)));
    EXPECT_EQ(registry.createParameterSettings(NodeParameterType::Boolean), nullptr);
    registerParameterTypeFactories(registry);
    EXPECT_TRUE(registry.hasParameterEditor(toInt(NodeParameterType::Boolean)));
    EXPECT_EQ(registry.parameterTypesOfPortType(1), (QList<int>{2, 4})) << "the rows keep their places";

    std::unique_ptr<BaseNodeParameterSettings> made(
        registry.createParameterSettings(NodeParameterType::Integer));
    // The cast gives null for any class that is not the integer settings or derived from it, so it
    // checks which factory sat in the row.
    ASSERT_TRUE(dynamic_cast<IntegerNodeParameterSettings*>(made.get()));
    EXPECT_EQ(made->index, -1);

    // The factory result is owned by the caller, and this shared pointer takes it over. The
    // parameters and the editor made below receive the same pointer.
    QSharedPointer<BaseNodeParameterSettings> shared(
        registry.createParameterSettings(NodeParameterType::Boolean));
    for (bool last : {false, true}) {
        std::unique_ptr<BaseNodeParameter> parameter(registry.createParameter(0, false, shared, last));
        ASSERT_TRUE(dynamic_cast<BooleanNodeParameter*>(parameter.get()));
        // Compares the pointers, not the contents: a parameter that cloned its settings would
        // fail.
        EXPECT_EQ(parameter->settings(), shared) << "the parameter shares the settings";
    }
    std::unique_ptr<BaseNodeParameterEditor> editor(registry.createParameterEditor(0, shared));
    ASSERT_TRUE(dynamic_cast<BooleanNodeParameterEditor*>(editor.get()));
    EXPECT_EQ(editor->settings(), shared);

    // Registration fills an existing row and never adds one, so id 12 is rejected even with a
    // complete set of factories. The commas between the template arguments do not split the macro
    // call because they stand inside the parentheses of setParameterFactories.
    EXPECT_THROW(registry.setParameterFactories(
                     static_cast<NodeParameterType>(12),
                     ParameterFactories::of<BooleanNodeParameterEditor, BooleanNodeParameter,
                                            BooleanNodeParameterSettings>()),
                 std::out_of_range);
    // Path does have a row, so here the empty set of factories is what gets refused, with a
    // different exception from the one for an unknown id.
    EXPECT_THROW(registry.setParameterFactories(NodeParameterType::Path, ParameterFactories{}),
                 std::invalid_argument);
}

} // namespace
