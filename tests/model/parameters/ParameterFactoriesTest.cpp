// The registry makes the settings, settings editors and parameters of the
// Sequence, Boolean and Integer types by type id once their factories are
// plugged in.
#include "tests/support/TestApplication.h"

#include "model/parameters/BooleanNodeParameter.h"
#include "model/parameters/BooleanNodeParameterEditor.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameter.h"
#include "model/parameters/IntegerNodeParameterEditor.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/parameters/SequenceNodeParameter.h"
#include "model/parameters/SequenceNodeParameterEditor.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusSpinBox.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

namespace {

struct FactoryCase
{
    const char* name;
    NodeParameterType type;
    const std::type_info& settingsClass;
    const std::type_info& editorClass;
    const std::type_info& parameterClass;
    int valueType;
};

const FactoryCase kFactoryCases[] = {
    {"Sequence", NodeParameterType::Sequence, typeid(SequenceNodeParameterSettings),
     typeid(SequenceNodeParameterEditor), typeid(SequenceNodeParameter), -1},
    {"Boolean", NodeParameterType::Boolean, typeid(BooleanNodeParameterSettings),
     typeid(BooleanNodeParameterEditor), typeid(BooleanNodeParameter), 0},
    {"Integer", NodeParameterType::Integer, typeid(IntegerNodeParameterSettings),
     typeid(IntegerNodeParameterEditor), typeid(IntegerNodeParameter), 1},
};

class ParameterFactories_ : public testing::TestWithParam<FactoryCase>
{
protected:
    void SetUp() override
    {
        testApplication();
        registerParameterTypeFactories(registry);
    }

    TypesRegistry registry;
};

TEST_P(ParameterFactories_, MakeEveryObjectOfTheTypeById)
{
    const FactoryCase& c = GetParam();
    const int id = toInt(c.type);
    EXPECT_TRUE(registry.hasParameterEditor(id));

    std::unique_ptr<BaseNodeParameterSettings> made(registry.createParameterSettings(id));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(typeid(*made), c.settingsClass);
    EXPECT_EQ(made->type(), id);
    EXPECT_EQ(made->index, -1);
    EXPECT_TRUE(made->id.isEmpty());
    std::unique_ptr<BaseNodeParameterSettings> fresh(made->clone());
    EXPECT_TRUE(made->equals(*fresh)) << "a default-constructed object";

    QSharedPointer<BaseNodeParameterSettings> shared(registry.createParameterSettings(id));
    std::unique_ptr<BaseNodeParameterEditor> editor(registry.createParameterEditor(id, shared));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(typeid(*editor), c.editorClass);
    EXPECT_EQ(editor->typeId(), id);
    EXPECT_EQ(editor->settings().data(), shared.data()) << "the editor shares the settings";

    for (bool creationFlag : {false, true}) {
        for (bool unusedFlag : {false, true}) {
            std::unique_ptr<BaseNodeParameter> parameter(
                registry.createParameter(id, creationFlag, shared, unusedFlag));
            ASSERT_NE(parameter, nullptr);
            EXPECT_EQ(typeid(*parameter), c.parameterClass);
            EXPECT_EQ(parameter->creationFlag(), creationFlag) << "the factory passes the creator's flag on";
            EXPECT_EQ(parameter->settings().data(), shared.data());
            EXPECT_EQ(parameter->valueType(), c.valueType);
            EXPECT_EQ(registry.portTypeOfParameterType(id), c.valueType);
        }
    }

    // Held by a shared pointer, made together with it.
    for (bool creationFlag : {false, true}) {
        const QSharedPointer<BaseNodeParameter> held =
            registry.createSharedParameter(id, creationFlag, shared);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(typeid(*held), c.parameterClass);
        EXPECT_EQ(held->creationFlag(), creationFlag);
        EXPECT_EQ(held->settings().data(), shared.data());
        EXPECT_EQ(held->valueType(), c.valueType);
    }

    for (bool creationFlag : {false, true}) {
        std::unique_ptr<BaseNodeParameter> fromEditor(editor->createParameter(creationFlag));
        ASSERT_NE(fromEditor, nullptr);
        EXPECT_EQ(typeid(*fromEditor), c.parameterClass);
        EXPECT_EQ(fromEditor->creationFlag(), creationFlag) << "the editor passes the creator's flag on";
        EXPECT_EQ(fromEditor->settings().data(), shared.data());
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ParameterFactories_, testing::ValuesIn(kFactoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A row plugged in without the shared factory still hands out its
// parameters held by a shared pointer, their share count made apart.
TEST(ParameterFactoriesRegistration, SharedParametersWithoutTheSharedFactory)
{
    testApplication();
    TypesRegistry registry;
    registerParameterTypeFactories(registry);
    ParameterFactories factories = ParameterFactories::of<IntegerNodeParameterEditor, IntegerNodeParameter,
                                                          IntegerNodeParameterSettings>();
    factories.sharedParameter = nullptr;
    registry.setParameterFactories(NodeParameterType::Integer, factories);
    const int id = toInt(NodeParameterType::Integer);
    const QSharedPointer<BaseNodeParameterSettings> settings(registry.createParameterSettings(id));
    const QSharedPointer<BaseNodeParameter> held = registry.createSharedParameter(id, true, settings);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(typeid(*held), typeid(IntegerNodeParameter));
    EXPECT_TRUE(held->creationFlag());
    EXPECT_EQ(held->settings().data(), settings.data());
    EXPECT_EQ(registry.createSharedParameter(99, true, settings), nullptr);
}

TEST(ParameterFactoriesRegistration, ReadsSettingsListsThroughTheRegistry)
{
    TypesRegistry registry;
    registerParameterTypeFactories(registry);
    registerParameterTypeFactories(registry); // a second call changes nothing

    // A list of definitions as an action's inputs store them: find the type,
    // make an empty object of it, read it with part All.
    IntegerNodeParameterSettings integer(0, "N:", "n", 3, "", 0, 9, 1, "", "", false, false);
    BooleanNodeParameterSettings boolean(1, "B:", "b", true, "", true, true);
    QJsonObject first, second;
    integer.saveToJson(first, SettingsPart::All);
    boolean.saveToJson(second, SettingsPart::All);
    int index = 0;
    for (const QJsonObject& entry : {first, second}) {
        const int type = BaseNodeParameterSettings::readJsonTypeId(entry);
        std::unique_ptr<BaseNodeParameterSettings> read(registry.createParameterSettings(type));
        ASSERT_NE(read, nullptr);
        read->index = index++;
        int typeRead = 0;
        ASSERT_TRUE(read->loadFromJson(entry, SettingsPart::All, typeRead));
        EXPECT_TRUE(read->equals(type == 2 ? static_cast<BaseNodeParameterSettings&>(integer) : boolean));
    }

    // Types whose classes are not plugged in, and unknown types, make nothing.
    TypesRegistry bare;
    EXPECT_EQ(bare.createParameterSettings(toInt(NodeParameterType::String)), nullptr);
    EXPECT_EQ(registry.createParameterSettings(99), nullptr);
}

} // namespace

namespace {

// The run-parameters prompt: one parameter per action input made through the
// input's settings editor, each row added to the prompt's layout; after the
// user answered, every parameter writes itself into one JSON object.
TEST(RunParametersPrompt, BuildsTheRowsOffscreenAndWritesTheAnswers)
{
    TypesRegistry registry;
    registerParameterTypeFactories(registry);
    const QJsonObject inputs[] = {
        {{"type", 2},
         {"id", "count"},
         {"caption", "Count:"},
         {"tooltip", ""},
         {"checkable", true},
         {"checked", true},
         {"int_def", 3},
         {"int_min", 0},
         {"int_max", 10},
         {"int_inc", 1}},
        {{"type", 0},
         {"id", "flag"},
         {"caption", ""},
         {"tooltip", "tip"},
         {"checkable", false},
         {"bool_def", false}},
    };
    std::vector<std::unique_ptr<BaseNodeParameterEditor>> editors;
    std::vector<std::unique_ptr<BaseNodeParameter>> parameters;
    QWidget prompt;
    auto* layout = new QVBoxLayout(&prompt);
    for (const QJsonObject& input : inputs) {
        const int type = BaseNodeParameterSettings::readJsonTypeId(input);
        QSharedPointer<BaseNodeParameterSettings> settings(registry.createParameterSettings(type));
        int typeRead = 0;
        ASSERT_TRUE(settings->loadFromJson(input, SettingsPart::All, typeRead));
        editors.emplace_back(registry.createParameterEditor(type, settings));
        parameters.emplace_back(editors.back()->createParameter(true));
        layout->addLayout(parameters.back()->createRowWidgets());
    }
    prompt.show();
    ASSERT_EQ(layout->count(), 2);

    auto* spin = prompt.findChild<FocusSpinBox*>();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isVisible());
    EXPECT_EQ(spin->value(), 3);
    EXPECT_EQ(spin->maximum(), 10);
    EXPECT_TRUE(spin->isEnabled()) << "checked input, not linked";
    spin->setValue(7);
    const auto boxes = prompt.findChildren<FocusCheckBox*>();
    ASSERT_EQ(boxes.size(), 2) << "the use-value box of Count and the value box of flag";
    boxes[1]->setChecked(true);

    QJsonObject answers;
    for (const auto& parameter : parameters) {
        QVariant value;
        parameter->valueToVariant(&value, false);
        EXPECT_TRUE(value.isValid());
        parameter->saveToJson(answers);
    }
    EXPECT_EQ(answers, (QJsonObject{{"count", QJsonObject{{"type", 1}, {"value", 7}, {"checked", true}}},
                                    {"flag", QJsonObject{{"type", 0}, {"value", true}}}}));
}

} // namespace

namespace {

TEST(ParameterFactoriesSettingsClass, SettingsOfAnotherTypeAreRefusedLoudly)
{
    QSharedPointer<BaseNodeParameterSettings> boolean(new BooleanNodeParameterSettings());
    QSharedPointer<BaseNodeParameterSettings> integer(new IntegerNodeParameterSettings());
    EXPECT_THROW(IntegerNodeParameter(false, boolean), std::logic_error);
    EXPECT_THROW(IntegerNodeParameterEditor{boolean}, std::logic_error);
    EXPECT_THROW(BooleanNodeParameter(false, integer), std::logic_error);
    EXPECT_THROW(BooleanNodeParameterEditor{integer}, std::logic_error);
    EXPECT_NO_THROW(IntegerNodeParameter(false, integer));
}

} // namespace
