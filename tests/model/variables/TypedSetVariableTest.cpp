// The hidden setters of one fixed value type: their identifiers as the
// types registry names them, what they store when the pull fails, the
// failures they report, and their forms.
#include <gtest/gtest.h>

#include "canvas/NodeWidgetsList.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/TypesRegistry.h"
#include "model/variables/GetValueNodeModel.h"
#include "tests/model/variables/TestSceneContext.h"
#include "model/variables/TypedSetVariables.h"
#include "model/variables/ValuesListNodeWidgetItem.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"
#include "tests/model/variables/VariablesTestSupport.h"

namespace typedSetVariableTest {

namespace {
constexpr int kIntegerType = 1;
constexpr int kSearchType = 7;

// The identifier and the caption are separate columns because they do not always correspond:
// "SetBoolVariable" goes with "Set Boolean Variable". The factory is called only in the test body,
// after SetUp has registered the types.
struct SetterCase
{
    BaseSetVariable* (*factory)();
    const char* identifier;
    const char* caption;
    int valueType;
    int valueParameterType;
};

class TypedSetters : public ::testing::TestWithParam<SetterCase>
{
protected:
    void SetUp() override { ensureValueNodeTypes(); }
};

// The check closes a circle through the registry. Value type 3, for example, must lead to
// "SetStringVariable", whose only parameter has type 1, and the registry must map parameter type 1
// back to value type 3.
TEST_P(TypedSetters, PrototypeIsTheRegistrysSetterOfItsValueType)
{
    const SetterCase& c = GetParam();
    std::unique_ptr<BaseSetVariable> prototype(c.factory());
    EXPECT_EQ(prototype->name(), QString::fromLatin1(c.identifier));
    EXPECT_EQ(prototype->name(), TypesRegistry::instance()->setterNodeId(c.valueType));
    EXPECT_EQ(prototype->caption(), QString::fromLatin1(c.caption));
    EXPECT_EQ(prototype->valueType(), c.valueType);
    // The count is asserted before the settings are fetched, since index 0 is valid only if a
    // parameter is there.
    ASSERT_EQ(prototype->parameterCount(), 1);
    const auto settings = prototype->parameterSettings(0);
    EXPECT_EQ(settings->type(), c.valueParameterType);
    EXPECT_EQ(TypesRegistry::instance()->portTypeOfParameterType(settings->type()), c.valueType);
    EXPECT_EQ(settings->id, QStringLiteral("value"));
    EXPECT_EQ(settings->caption, QStringLiteral("Value:"));
    EXPECT_EQ(settings->index, 0);
    EXPECT_FALSE(settings->checkable);
    EXPECT_TRUE(settings->tooltip.isEmpty());
    // The prototype holds settings only and the flow output.
    EXPECT_FALSE(prototype->parameter(0));
    ASSERT_EQ(prototype->outputCount(), 1);
    EXPECT_EQ(prototype->outputSettings(0)->typeId(), -1);
}

// One row stands for each value type from 0 to 7. A wrong parameter type in a row fails twice,
// once against the settings and once when the registry maps it back.
INSTANTIATE_TEST_SUITE_P(
    Setters, TypedSetters,
    ::testing::Values(
        SetterCase{createSetActionVariableNode, "SetActionVariable", "Set Action Variable", 6, 10},
        SetterCase{createSetBoolVariableNode, "SetBoolVariable", "Set Boolean Variable", 0, 0},
        SetterCase{createSetColorVariableNode, "SetColorVariable", "Set Color Variable", 4, 5},
        SetterCase{createSetDecimalVariableNode, "SetDecimalVariable", "Set Decimal Variable", 2, 3},
        SetterCase{createSetGradientVariableNode, "SetGradientVariable", "Set Gradient Variable", 5, 6},
        SetterCase{createSetIntegerVariableNode, "SetIntegerVariable", "Set Integer Variable", 1, 2},
        SetterCase{createSetStringVariableNode, "SetStringVariable", "Set String Variable", 3, 1},
        SetterCase{createSetSearchVariableNode, "SetSearchVariable", "Set Search Variable", 7, 11}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.identifier); });

// The prototype is destroyed on return, so the clone has to stand on its own from then on. A
// factory whose clone had another class would give a null pointer here.
std::shared_ptr<BaseSetVariable> cloneOf(BaseSetVariable* (*factory)(), bool withWidgets = false)
{
    std::unique_ptr<BaseSetVariable> prototype(factory());
    return std::dynamic_pointer_cast<BaseSetVariable>(prototype->clone(withWidgets));
}

// The variable starts at 5, a value that no test stores, so an overwritten variable can be told
// from an untouched one. The context is left unattached so that tests can also run the node
// without it.
class IntegerSetter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureValueNodeTypes();
        node = cloneOf(createSetIntegerVariableNode);
        context.addVariable(kIntegerType, QStringLiteral("count"), 5);
    }

    // toInt() turns an invalid or foreign QVariant into a number, often 0, so this helper proves
    // the value but not its type. A missing variable also gives 0, but then the expectation has
    // already failed.
    int storedCount()
    {
        QVariant value;
        EXPECT_TRUE(context.variableValue(kIntegerType, QStringLiteral("count"), value));
        return value.toInt();
    }

    std::shared_ptr<BaseSetVariable> node;
    TestSceneContext context;
};

TEST_F(IntegerSetter, CloneHasThePrototypesSettingsAndNoName)
{
    ASSERT_TRUE(node->parameter(0));
    EXPECT_EQ(node->parameter(0)->settings()->id, QStringLiteral("value"));
    EXPECT_TRUE(node->variableName().isEmpty());
    // The value parameter has input port 1, the index that the linking tests connect to.
    EXPECT_EQ(node->nPorts(QtNodes::PortType::In), 2u);
    EXPECT_EQ(node->inPortName(1), QStringLiteral("value"));
}

// The linked node is a fresh general getter that supplies no Integer. The setter must not keep the
// old 5 or report an error: it stores 0 and ends with noErr.
TEST_F(IntegerSetter, LinkedSourceWithoutAnIntegerStoresZero)
{
    std::unique_ptr<GetValueNodeModel> prototype(createGetValueNode());
    std::shared_ptr<BaseNodeDataModel> boolean = prototype->clone(false);
    node->attachContext(&context);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    RunContextDouble::connectNodes(boolean, 0, node, 1);
    RunContextDouble run;
    // Only the setter joins the run. The source is linked but is no step of its own, hence the
    // single step expected below.
    run.addNode(node);
    run.start(node);
    ASSERT_TRUE(run.runToEnd());
    ASSERT_EQ(run.steps().size(), 1);
    EXPECT_EQ(run.steps().first().result, noErr);
    EXPECT_EQ(storedCount(), 0);
    // The raw QVariant is fetched here because storedCount() would also return 0 for an invalid
    // value or a zero of another type; the stored value must really be an int.
    const QVariant stored = [&] {
        QVariant v;
        context.variableValue(kIntegerType, QStringLiteral("count"), v);
        return v;
    }();
    EXPECT_EQ(stored.metaType(), QMetaType::fromType<int>());
}

TEST_F(IntegerSetter, StoresTheConstant)
{
    // Nothing is linked to the value port, so the parameter's own constant is what execute()
    // stores.
    node->parameter(0)->setValue<int32_t>(31);
    node->attachContext(&context);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    node->execute(0, false);
    EXPECT_EQ(storedCount(), 31);
}

// There are two ways to store nothing: no context is attached, or the context has no variable of
// the chosen name. Each run must log one warning and report kErrParm, and "count" must keep its 5.
TEST_F(IntegerSetter, NothingStoredIsReportedAndLogged)
{
    QList<OSErr> results;
    QObject::connect(node.get(), &BaseNodeDataModel::nodeExecuted,
                     [&](BaseNodeDataModel*, OSErr result) { results.append(result); });
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    {
        // Each run has its own capture in its own block, because the constructor empties the list;
        // the counts would otherwise add up.
        WarningCapture warnings;
        node->execute(0, false);
        EXPECT_EQ(warnings.messages().size(), 1);
    }
    node->attachContext(&context);
    node->onUserValueSelected(kVariableValue, QStringLiteral("missing"));
    {
        WarningCapture warnings;
        node->execute(0, false);
        // This must be an ASSERT, since first() on an empty list is not allowed.
        ASSERT_EQ(warnings.messages().size(), 1);
        EXPECT_TRUE(warnings.messages().first().contains(QStringLiteral("missing")));
    }
    EXPECT_EQ(results, (QList<OSErr>{kErrParm, kErrParm}));
    EXPECT_EQ(storedCount(), 5);
}

// The Searcher must come out both when nothing is linked and when the linked source supplies none.
// The fixture's Integer node is not used here, only its context.
TEST_F(IntegerSetter, SearchSetterAlwaysStoresASearcher)
{
    auto search = cloneOf(createSetSearchVariableNode);
    context.addVariable(kSearchType, QStringLiteral("files"), QVariant());
    search->attachContext(&context);
    search->onUserValueSelected(kVariableValue, QStringLiteral("files"));
    std::unique_ptr<GetValueNodeModel> prototype(createGetValueNode());
    std::shared_ptr<BaseNodeDataModel> wrongSource = prototype->clone(false);
    for (bool linked : {false, true}) {
        // The trace adds the loop value to a failure message, which shows whether the unlinked or
        // the linked pass failed.
        SCOPED_TRACE(linked);
        if (linked) {
            RunContextDouble::connectNodes(wrongSource, 0, search, 1);
        }
        // The variable is reset before each pass; otherwise the Searcher stored by the first pass
        // would make the second one succeed without storing anything.
        context.setVariableValue(kSearchType, QStringLiteral("files"), QVariant());
        search->execute(0, false);
        QVariant stored;
        ASSERT_TRUE(context.variableValue(kSearchType, QStringLiteral("files"), stored));
        EXPECT_EQ(stored.metaType(), QMetaType::fromType<Searcher>());
    }
}

TEST_F(IntegerSetter, NameUndoUsesPropertiesAboveZero)
{
    // The recorder has to be connected before the first change, because it takes its states inside
    // the signal.
    UndoRecords undo(*node);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    node->parameter(0)->notifyPropertyChanged(0);
    ASSERT_EQ(undo.propertyIndexes(), (QList<int>{1, 0}));
    // The first record belongs to the name change, so its earlier state holds the empty name.
    const QByteArray before = undo.properties.first().before;
    // Every index above 0 is the name.
    const QByteArray now = parameterUndoState(*node, 2, false);
    // The state was saved under index 2 and is restored under index 1, which works only because
    // both mean the name. Going back to the earlier state empties the name and makes the variable
    // count as missing; the later state brings "count" back.
    restoreParameterFrom(*node, before, 1);
    EXPECT_TRUE(node->variableName().isEmpty());
    EXPECT_TRUE(node->isVariableMissing());
    restoreParameterFrom(*node, now, 1);
    EXPECT_EQ(node->variableName(), QStringLiteral("count"));
}

TEST_F(IntegerSetter, FormsMatchTheFixtures)
{
    // The constant 7 and the name "count" are what both fixtures hold, so they must change
    // together with the files.
    node->parameter(0)->setValue<int32_t>(7);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    const QJsonObject json = variablesJsonFixture(QStringLiteral("set_integer_variable_count.json"));
    EXPECT_EQ(node->save(), json);
    const QByteArray binary = variablesHexFixture(QStringLiteral("set_integer_variable_count.hex"));
    EXPECT_EQ(binaryBlock(*node).toHex(' '), binary.toHex(' '));

    auto fromJson = cloneOf(createSetIntegerVariableNode);
    ASSERT_TRUE(fromJson->load(json));
    EXPECT_EQ(fromJson->variableName(), QStringLiteral("count"));
    EXPECT_EQ(fromJson->save(), json);
    EXPECT_FALSE(fromJson->load(QJsonObject{{QStringLiteral("name"), QStringLiteral("SetIntegerVariable")}}));

    auto fromBinary = cloneOf(createSetIntegerVariableNode);
    BinaryStreamReader reader(binary);
    ASSERT_TRUE(fromBinary->readBinary(reader, 252));
    EXPECT_EQ(fromBinary->save(), json);

    auto fromStream = cloneOf(createSetIntegerVariableNode);
    QDataStream in(streamBlock(*node));
    ASSERT_TRUE(fromStream->read(in, 252));
    EXPECT_EQ(fromStream->save(), json);

    // The name ends the binary block, so removing two bytes leaves a string shorter than
    // announced. A try block is used instead of EXPECT_THROW because the message is compared too.
    QByteArray shortName = binary;
    shortName.chop(2);
    auto cut = cloneOf(createSetIntegerVariableNode);
    BinaryStreamReader shortReader(shortName);
    try {
        cut->readBinary(shortReader, 252);
        FAIL() << "a cut name was read";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Error reading string");
    }
}

TEST_F(IntegerSetter, BodyEndsWithTheVariableRow)
{
    auto shown = cloneOf(createSetIntegerVariableNode, true);
    QtNodes::NodeWidgetsList& rows = *shown->widgetsList();
    // The count is taken before a context is attached, so the rows exist without one.
    EXPECT_EQ(rows.itemCount(), 3);
    ASSERT_NE(shown->nameItem(), nullptr);
    EXPECT_EQ(shown->nameItem()->label(), QStringLiteral("Variable Name:"));
    EXPECT_TRUE(shown->nameItem()->variablesOnly());
    shown->attachContext(&context);
    // The list fills from the context once it is attached.
    EXPECT_EQ(shown->nameItem()->variables(), QStringList{QStringLiteral("count")});
    shown->detachContext();
}
} // namespace

} // namespace typedSetVariableTest
