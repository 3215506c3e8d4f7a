// The hidden getters of one fixed value type: identifiers and types, reads
// at pull time, the source kind under "var_type", and their binary form.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include <algorithm>

#include "canvas/NodeWidgetsList.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/TypesRegistry.h"
#include "tests/model/variables/TestSceneContext.h"
#include "model/variables/TypedGetValueModels.h"
#include "model/variables/ValuesListNodeWidgetItem.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/variables/VariablesTestSupport.h"

namespace typedGetValueTest {

namespace {
constexpr int kIntegerType = 1;
constexpr int kDecimalType = 2;
constexpr int kListParameter = 4;

// The factory is a plain function pointer because the table of cases is built before SetUp has
// registered the value types; the model itself is made only in the test body. The expected numbers
// are spelled out here instead of being asked of the registry, so a wrong class and a wrong
// registry cannot agree unnoticed.
struct GetterCase
{
    BaseGetValueModel* (*factory)();
    const char* identifier;
    const char* caption;
    int valueType;
    int parameterType;
    const char* constantCaption;
};

class TypedGetters : public ::testing::TestWithParam<GetterCase>
{
protected:
    void SetUp() override { ensureValueNodeTypes(); }
};

// After the factory call everything is asserted on the clone, so a setting that clone() fails to
// carry over is caught here even when the prototype has it.
TEST_P(TypedGetters, PrototypeAndCloneCarryTheClassTypes)
{
    const GetterCase& c = GetParam();
    std::unique_ptr<BaseGetValueModel> prototype(c.factory());
    auto node = std::dynamic_pointer_cast<BaseGetValueModel>(prototype->clone(false));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->name(), QString::fromLatin1(c.identifier));
    EXPECT_EQ(node->caption(), QString::fromLatin1(c.caption));
    EXPECT_EQ(node->valueType(), c.valueType);
    EXPECT_EQ(node->parameterType(), c.parameterType);
    // The parameter types of the value type (in the class's own order).
    QList<int> own = node->parameterTypes();
    QList<int> registered = TypesRegistry::instance()->parameterTypesOfPortType(c.valueType);
    // QList equality compares element by element, so both lists are sorted first; only the
    // membership has to agree, not the order.
    std::sort(own.begin(), own.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(own, registered);
    EXPECT_EQ(node->outputCount(), 1);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 0), c.valueType);
    EXPECT_EQ(node->dataType(QtNodes::PortType::Out, 0).id,
              TypesRegistry::instance()->nodeDataType(c.valueType).id);
    EXPECT_EQ(node->constantParameter()->settings()->caption, QString::fromLatin1(c.constantCaption));
    EXPECT_FALSE(node->supportsPortUndo());
    // The class fixes the type: a question for another one changes nothing.
    EXPECT_EQ(node->firstPortOfValueType(QtNodes::PortType::Out, c.valueType == 0 ? 1 : 0), -1);
    // The question before this line asks for type 1 when the node's own type is 0 and for type 0
    // otherwise, so it always names a foreign type. Reading the type again shows that the search
    // left the node as it was.
    EXPECT_EQ(node->valueType(), c.valueType);
    // No context is attached and no source was chosen, yet the port must still hand out data of
    // the fixed type.
    const auto data = node->outData(0);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->type().id, TypesRegistry::instance()->nodeDataType(c.valueType).id);
}

// Value types and parameter types are numbered separately, so neither column can be derived from
// the other: the String row has value type 3 but parameter type 1, while the Boolean row has 0 for
// both. The lambda makes the identifier part of the test name, which GoogleTest requires to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Getters, TypedGetters,
    ::testing::Values(
        GetterCase{createGetActionValueNode, "GetActionValue", "Get Action Value", 6, 10, "Constant:"},
        GetterCase{createGetBooleanValueNode, "GetBooleanValue", "Get Boolean Value", 0, 0, "Constant:"},
        GetterCase{createGetColorValueNode, "GetColorValue", "Get Color Value", 4, 5, "Constant:"},
        GetterCase{createGetDecimalValueNode, "GetDecimalValue", "Get Decimal Value", 2, 3, "Constant:"},
        GetterCase{createGetGradientValueNode, "GetGradientValue", "Get Gradient Value", 5, 6, "Constant:"},
        GetterCase{createGetIntegerValueNode, "GetIntegerValue", "Get Integer Value", 1, 2, "Constant:"},
        GetterCase{createGetStringValueNode, "GetStringValue", "Get String Value", 3, 1, "Constant:"},
        GetterCase{createGetSearchValueNode, "GetSearchValue", "Get Search Value", 7, 11, "Search"}),
    [](const ::testing::TestParamInfo<GetterCase>& info) { return std::string(info.param.identifier); });

// The prototype stays alive beside the node so that tests can clone further fresh nodes from it.
// The context holds one variable of the node's own type and one of a foreign type, but it is not
// attached here: a test that reads from it must attach it first.
class IntegerGetter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureValueNodeTypes();
        prototype.reset(createGetIntegerValueNode());
        node = std::dynamic_pointer_cast<BaseGetValueModel>(prototype->clone(false));
        context.addVariable(kIntegerType, QStringLiteral("count"), 5);
        context.addVariable(kDecimalType, QStringLiteral("ratio"), 2.5);
    }

    // A failed pull is recorded by the expectation and then answered with -1, which keeps the null
    // pointer from being dereferenced. No test expects -1, so the comparison in the caller fails
    // as well.
    int pulledInteger()
    {
        const auto data = pulled<IntegerNodeData>(*node);
        EXPECT_TRUE(data);
        return data ? data->value() : -1;
    }

    std::unique_ptr<BaseGetValueModel> prototype;
    std::shared_ptr<BaseGetValueModel> node;
    TestSceneContext context;
};

TEST_F(IntegerGetter, ReadsItsOwnValueTypeOnly)
{
    node->attachContext(&context);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    EXPECT_EQ(pulledInteger(), 5);
    // A Decimal variable of that name is not an Integer variable: the
    // default comes out, not the 5 of the pull before.
    node->onUserValueSelected(kVariableValue, QStringLiteral("ratio"));
    EXPECT_EQ(pulledInteger(), 0);
    // The node still points at "ratio" and is not told to choose again. Once the Integer variable
    // bears that name, next to the Decimal one, the same selection yields 5, so the name is looked
    // up at each pull within the node's own value type.
    context.renameVariable(kIntegerType, QStringLiteral("count"), QStringLiteral("ratio"));
    EXPECT_EQ(pulledInteger(), 5);
}

TEST_F(IntegerGetter, ConstantEditsAreAlwaysPropertyOne)
{
    QList<qint32> properties;
    QObject::connect(node.get(), &BaseNodeDataModel::propertyChanged,
                     [&](BaseNodeDataModel*, qint32 index) { properties.append(index); });
    // The index passed in is not the one reported: 7 comes out as property 1, and choosing a
    // source comes out as property 0. The order of the two calls therefore gives {1, 0}.
    node->onNodePropertyChanged(7);
    node->onUserValueSelected(kInputValue, QStringLiteral("width"));
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the comma inside the braces.
    EXPECT_EQ(properties, (QList<qint32>{1, 0}));
}

struct TypedJsonCase
{
    const char* name;
    const char* json;
    GetValueKind kind;
    const char* sourceName;
};

// IntegerGetter already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IntegerGetterJson : public IntegerGetter, public ::testing::WithParamInterface<TypedJsonCase>
{
};

// No context is attached, so the names in the JSON are taken as they stand, without a variable or
// input to match them.
TEST_P(IntegerGetterJson, TheKindIsStoredUnderVarType)
{
    const TypedJsonCase& c = GetParam();
    ASSERT_TRUE(node->load(QJsonDocument::fromJson(QByteArray(c.json)).object()));
    EXPECT_EQ(node->sourceKind(), c.kind);
    EXPECT_EQ(node->sourceName(), QString::fromLatin1(c.sourceName));
}

// The last three rows cover incomplete or odd input that load() still accepts. Without a kind the
// node falls back to the constant and drops the name; a kind of 9 is brought down to the variable
// kind, as 2 would give; a variable kind without a name becomes the constant again.
INSTANTIATE_TEST_SUITE_P(
    Loads, IntegerGetterJson,
    ::testing::Values(TypedJsonCase{"VarType", R"({"parameters": {"var_type": 2, "var_name": "count"}})",
                                    kVariableValue, "count"},
                      TypedJsonCase{"OldTypeKey", R"({"parameters": {"type": 1, "var_name": "width"}})",
                                    kInputValue, "width"},
                      TypedJsonCase{"NeitherKey", R"({"parameters": {"var_name": "count"}})", kConstantValue,
                                    ""},
                      TypedJsonCase{"KindClamped", R"({"parameters": {"var_type": 9, "var_name": "count"}})",
                                    kVariableValue, "count"},
                      TypedJsonCase{"NoName", R"({"parameters": {"var_type": 2}})", kConstantValue, ""}),
    [](const ::testing::TestParamInfo<TypedJsonCase>& info) { return std::string(info.param.name); });

TEST_F(IntegerGetter, FormsMatchTheFixtures)
{
    // An object without "parameters" is refused, and the same node must still load the full form
    // afterwards.
    EXPECT_FALSE(node->load(QJsonObject{{QStringLiteral("name"), QStringLiteral("GetIntegerValue")}}));
    const QJsonObject json = variablesJsonFixture(QStringLiteral("get_integer_value_variable.json"));
    ASSERT_TRUE(node->load(json));
    EXPECT_EQ(node->save(), json);
    int32_t constant = 0;
    ASSERT_TRUE(node->constantParameter()->getValue(constant));
    EXPECT_EQ(constant, 7);

    const QByteArray binary = variablesHexFixture(QStringLiteral("get_integer_value_variable.hex"));
    // The bytes are compared as spaced hexadecimal text so that a mismatch prints readably.
    EXPECT_EQ(binaryBlock(*node).toHex(' '), binary.toHex(' '));
    // Each form is read into a new clone, so nothing left over from the JSON load can hide a field
    // that the reader skips. Saving back to JSON is the common yardstick for all of them.
    auto fromBinary = std::dynamic_pointer_cast<BaseGetValueModel>(prototype->clone(false));
    BinaryStreamReader reader(binary);
    ASSERT_TRUE(fromBinary->readBinary(reader, 252));
    EXPECT_EQ(fromBinary->save(), json);

    auto fromStream = std::dynamic_pointer_cast<BaseGetValueModel>(prototype->clone(false));
    QDataStream in(streamBlock(*node));
    ASSERT_TRUE(fromStream->read(in, 252));
    EXPECT_EQ(fromStream->save(), json);

    auto fromSnapshot = std::dynamic_pointer_cast<BaseGetValueModel>(prototype->clone(false));
    QDataStream snapshot(undoSnapshot(*node));
    fromSnapshot->restoreUndoState(snapshot);
    EXPECT_EQ(fromSnapshot->save(), json);
}

TEST_F(IntegerGetter, BodyFollowsTheSourceAndListsListInputs)
{
    auto shown = std::dynamic_pointer_cast<BaseGetValueModel>(prototype->clone(true));
    QtNodes::NodeWidgetsList& rows = *shown->widgetsList();
    // The constant source shows two rows; a variable source leaves one, as the loop below checks.
    EXPECT_EQ(rows.itemCount(), 2);
    context.setInputsAreParameters(false);
    shown->attachContext(&context);
    ValuesListNodeWidgetItem* source = shown->sourceItem();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->label(), QStringLiteral("Value Type:"));
    EXPECT_FALSE(source->inputsAreParameters());
    // A List action parameter carries Integer values: it is offered.
    context.addInput(kListParameter, QStringLiteral("mode"), 1);
    // The input was added after the context was attached, so the offered list has to keep up with
    // later changes.
    EXPECT_EQ(source->inputs(), QStringList{QStringLiteral("mode")});
    // The kinds alternate twice so that a row left behind or added twice on a switch would show up
    // in the count, which must go 1, 2, 1, 2.
    for (GetValueKind kind : {kVariableValue, kConstantValue, kVariableValue, kConstantValue}) {
        source->chooseValue(kind, kind == kConstantValue ? QString() : QStringLiteral("count"));
        EXPECT_EQ(rows.itemCount(), kind == kConstantValue ? 2 : 1);
    }
    shown->detachContext();
}
} // namespace

} // namespace typedGetValueTest
