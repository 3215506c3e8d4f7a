// The Set Variable node: storing during a run, the failures it reports, the
// missing mark, renames, type changes with their undo kinds, and its forms.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "canvas/NodeWidgetsList.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"
#include "model/variables/GetValueNodeModel.h"
#include "tests/model/variables/TestSceneContext.h"
#include "model/variables/SetVariableNodeModel.h"
#include "model/variables/ValuesListNodeWidgetItem.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"
#include "tests/model/variables/VariablesTestSupport.h"

namespace setVariableTest {

namespace {
// Types 0, 1 and 3 here are value types, the other four are parameter types. FileName and Path
// both carry String values, and the tests of type changes depend on that.
constexpr int kBooleanType = 0;
constexpr int kIntegerType = 1;
constexpr int kStringType = 3;
constexpr int kIntegerParameter = 2;
constexpr int kFileNameParameter = 7;
constexpr int kPathParameter = 8;
constexpr int kSearchParameter = 11;

// Nodes are made by cloning a prototype, which is destroyed on return. Without widgets the clone
// serves the tests of data and runs; the tests of body rows pass true.
std::shared_ptr<SetVariableNodeModel> newSetVariable(bool withWidgets = false)
{
    std::unique_ptr<SetVariableNodeModel> prototype(createSetVariableNode());
    return std::dynamic_pointer_cast<SetVariableNodeModel>(prototype->clone(withWidgets));
}

std::shared_ptr<GetValueNodeModel> integerSource(int value)
{
    std::unique_ptr<GetValueNodeModel> prototype(createGetValueNode());
    auto source = std::dynamic_pointer_cast<GetValueNodeModel>(prototype->clone(false));
    // The type is chosen before the value, so the number goes into a constant parameter that is
    // already Integer.
    source->setValueTypeAndSource(kIntegerParameter, kConstantValue, QString());
    source->constantParameter()->setValue<int32_t>(value);
    return source;
}

// The results a node reported, in order.
struct Reports
{
    explicit Reports(BaseNodeDataModel& node)
    {
        // The lambda keeps a pointer to this object, so it must stay in place. The QObject member
        // makes the struct impossible to copy or move, which ensures that.
        QObject::connect(&node, &BaseNodeDataModel::nodeExecuted, &guard,
                         [this](BaseNodeDataModel*, OSErr result) { results.append(result); });
    }
    QObject guard;
    QList<OSErr> results;
};

// The context holds 5 under count and the node holds the constant 7, so a store can be told from
// no store. The node starts without a context and without a variable name; each test attaches and
// chooses as it needs.
class SetVariable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureValueNodeTypes();
        node = newSetVariable();
        context.addVariable(kIntegerType, QStringLiteral("count"), 5);
        node->setValueType(kIntegerParameter);
        node->valueParameter()->setValue<int32_t>(7);
    }

    int storedCount()
    {
        QVariant value;
        // If count is gone the expectation fails, but the test goes on with the 0 that an empty
        // QVariant converts to.
        EXPECT_TRUE(context.variableValue(kIntegerType, QStringLiteral("count"), value));
        return value.toInt();
    }

    // Declared before the node, so the fixture lets go of the node first, while the context still
    // exists.
    TestSceneContext context;
    std::shared_ptr<SetVariableNodeModel> node;
};

TEST_F(SetVariable, PortsAndIdentity)
{
    EXPECT_EQ(node->name(), QStringLiteral("SetVariable"));
    EXPECT_EQ(node->name(), makeSetVariableId());
    EXPECT_EQ(node->caption(), QStringLiteral("Set Variable"));
    EXPECT_EQ(node->nPorts(QtNodes::PortType::In), 2u);
    EXPECT_EQ(node->nPorts(QtNodes::PortType::Out), 1u);
    EXPECT_EQ(node->inPortName(1), QStringLiteral("var_value"));
    // Port 0 on either side is the sequence port and reports -1. The value input is port 1 and
    // reports the value type, not the parameter type 2 set in SetUp.
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 0), -1);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 0), -1);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 1), kIntegerType);
    // Index 2 is past the last input, and the answer for that differs from the -1 of a sequence
    // port.
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 2), kNoPortValueType);
    EXPECT_EQ(node->dataType(QtNodes::PortType::In, 1).id, IntegerNodeData::nodeDataType().id);
    EXPECT_EQ(node->valueParameter()->settings()->caption, QStringLiteral("Value:"));
    // Neither a context nor a name has been set yet, and that counts as missing.
    EXPECT_TRUE(node->isVariableMissing());
}

TEST_F(SetVariable, StoresTheConstantOrTheLinkedValueDuringARun)
{
    node->attachContext(&context);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    Reports reports(*node);
    node->execute(0, false);
    // Without a link the node stores its own constant, replacing the 5 from SetUp.
    EXPECT_EQ(storedCount(), 7);

    const auto source = integerSource(42);
    // Output 0 of the source goes to the value input. From now on the linked 42 wins over the
    // constant 7.
    RunContextDouble::connectNodes(source, 0, node, 1);
    node->execute(0, false);
    EXPECT_EQ(storedCount(), 42);
    // Each execute reports exactly once.
    EXPECT_EQ(reports.results, (QList<OSErr>{noErr, noErr}));
}

TEST_F(SetVariable, RunsInARunContext)
{
    node->attachContext(&context);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    RunContextDouble run;
    run.addNode(node);
    run.start(node);
    ASSERT_TRUE(run.runToEnd());
    // The set variable node is the only one in the run, so the run ends after a single step.
    ASSERT_EQ(run.steps().size(), 1);
    EXPECT_EQ(run.steps().first().result, noErr);
    EXPECT_EQ(storedCount(), 7);
}

// Nothing stored is a failure, reported and logged, never a success.
struct FailureCase
{
    const char* name;
    // False leaves the node without a context, so there is nowhere to store.
    bool attach;
    const char* variable;
    // Runs after the variable is chosen and before the node executes, so it can take away a
    // variable that the node had already found.
    std::function<void(TestSceneContext&)> change;
    // Text that the one warning must contain. In these cases it is the variable name, so the log
    // tells which variable failed.
    const char* logged;
};

class SetVariableFailures : public SetVariable, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(SetVariableFailures, ReportParmAndLogInsteadOfSuccess)
{
    const FailureCase& c = GetParam();
    if (c.attach) {
        node->attachContext(&context);
    }
    // The name is set even without a context, since the warning has to mention it.
    node->onUserValueSelected(kVariableValue, QString::fromLatin1(c.variable));
    c.change(context);
    Reports reports(*node);
    WarningCapture warnings;
    node->execute(0, false);
    EXPECT_EQ(reports.results, QList<OSErr>{kErrParm});
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().first().contains(QString::fromLatin1(c.logged)))
        << warnings.messages().first().toStdString();
    QVariant value;
    // The node must not create the variable it failed to find. In the case of another type a
    // Boolean total does exist, but the Integer lookup still has to fail.
    EXPECT_FALSE(context.variableValue(kIntegerType, QStringLiteral("total"), value));
    // Two cases remove count, so its value is checked only where it is left. There it must still
    // be 5 and not the node's 7.
    if (context.variableValue(kIntegerType, QStringLiteral("count"), value)) {
        EXPECT_EQ(value.toInt(), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SetVariableFailures,
    ::testing::Values(FailureCase{"NoContext", false, "count", [](TestSceneContext&) {}, "count"},
                      FailureCase{"UnknownVariable", true, "total", [](TestSceneContext&) {}, "total"},
                      FailureCase{"VariableOfAnotherType", true, "total",
                                  [](TestSceneContext& c) {
                                      // The id matches but the value type does not: the node is
                                      // Integer, so a Boolean total is no target for it.
                                      c.addVariable(kBooleanType, QStringLiteral("total"), true);
                                  },
                                  "total"},
                      FailureCase{"VariableRemoved", true, "count",
                                  [](TestSceneContext& c) {
                                      c.removeVariable(kIntegerType, QStringLiteral("count"));
                                  },
                                  "count"},
                      FailureCase{"VariablesCleared", true, "count",
                                  [](TestSceneContext& c) { c.clearVariables(); }, "count"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(SetVariable, MissingMarkFollowsEveryChoiceAndTheList)
{
    node->attachContext(&context);
    EXPECT_TRUE(node->isVariableMissing());
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    EXPECT_FALSE(node->isVariableMissing());
    node->onUserValueSelected(kVariableValue, QStringLiteral("total"));
    EXPECT_TRUE(node->isVariableMissing());
    // The chosen name is not touched here. The mark clears because the node follows the context's
    // list.
    context.addVariable(kIntegerType, QStringLiteral("total"), 1);
    EXPECT_FALSE(node->isVariableMissing());
    context.removeVariable(kIntegerType, QStringLiteral("total"));
    EXPECT_TRUE(node->isVariableMissing());
    // The name outlives the removal, so adding the variable again is enough to clear the mark.
    EXPECT_EQ(node->variableName(), QStringLiteral("total"));
    context.addVariable(kIntegerType, QStringLiteral("total"), 1);
    EXPECT_FALSE(node->isVariableMissing());
    node->detachContext();
    // The context still holds an Integer total, but a detached node cannot look it up.
    EXPECT_TRUE(node->isVariableMissing());
}

TEST_F(SetVariable, FollowsRenamesOfItsOwnValueTypeOnly)
{
    // Now an Integer and a String variable share the id count, so a rename can be told apart only
    // by its value type.
    context.addVariable(kStringType, QStringLiteral("count"), QStringLiteral("x"));
    node->attachContext(&context);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    context.renameVariable(kStringType, QStringLiteral("count"), QStringLiteral("label"));
    // The String variable was renamed. A node that compared ids alone would now point to label.
    EXPECT_EQ(node->variableName(), QStringLiteral("count"));
    context.renameVariable(kIntegerType, QStringLiteral("count"), QStringLiteral("total"));
    EXPECT_EQ(node->variableName(), QStringLiteral("total"));
    EXPECT_FALSE(node->isVariableMissing());
    node->execute(0, false);
    QVariant value;
    // The store after the rename lands under the new id, so the node really uses the name it took
    // over.
    ASSERT_TRUE(context.variableValue(kIntegerType, QStringLiteral("total"), value));
    EXPECT_EQ(value.toInt(), 7);
}

std::shared_ptr<GetValueNodeModel> stringSource()
{
    std::unique_ptr<GetValueNodeModel> prototype(createGetValueNode());
    auto source = std::dynamic_pointer_cast<GetValueNodeModel>(prototype->clone(false));
    // FileName is one of the parameter types with String values, so this source fits an input of
    // type FileName or Path.
    source->setValueTypeAndSource(kFileNameParameter, kConstantValue, QString());
    source->constantParameter()->setValue(QStringLiteral("/tmp/in.txt"));
    return source;
}

TEST_F(SetVariable, TypeWithinTheValueTypeKeepsTheLinkAsAChangeNodeStep)
{
    node->setValueType(kFileNameParameter);
    // This constant lies under the link made next. It shows again at the end, once the link is
    // taken away.
    node->valueParameter()->setValue(QStringLiteral("typed"));
    const auto source = stringSource();
    RunContextDouble::connectNodes(source, 0, node, 1);
    UndoRecords undo(*node);
    // The new types come first and the old ones after them: this is a change from FileName to
    // Path.
    node->onUserTypeChanged(NodeParameterType::Path, NodePortType::String, NodeParameterType::FileName,
                            NodePortType::String);
    // A change within String does not alter the port, so it is a property step with index -1 and
    // no port change. Its before and after states carry the parameter type.
    ASSERT_EQ(undo.propertyIndexes(), QList<int>{-1});
    EXPECT_TRUE(undo.portChanges.isEmpty());
    EXPECT_EQ(node->parameterType(), kPathParameter);
    EXPECT_TRUE(node->valueParameter()->isLinked());
    QString text;
    ASSERT_TRUE(node->valueParameter()->getValue(text));
    // The value still comes from the source and not from the constant, so the link works after the
    // change and is not just marked.
    EXPECT_EQ(text, QStringLiteral("/tmp/in.txt"));

    const QByteArray before = undo.properties.first().before;
    const QByteArray after = undo.properties.first().after;
    restoreParameterFrom(*node, before, -1);
    EXPECT_EQ(node->parameterType(), kFileNameParameter);
    EXPECT_TRUE(node->valueParameter()->isLinked());
    // With the link gone the constant is read again. It must have survived both the type change
    // and the restore.
    RunContextDouble::disconnectNodes(source, 0, node, 1);
    ASSERT_TRUE(node->valueParameter()->getValue(text));
    EXPECT_EQ(text, QStringLiteral("typed"));
    restoreParameterFrom(*node, after, -1);
    EXPECT_EQ(node->parameterType(), kPathParameter);
}

TEST_F(SetVariable, TypeOfAnotherValueTypeIsAModifyNodeStepOnInputOne)
{
    const auto source = integerSource(3);
    RunContextDouble::connectNodes(source, 0, node, 1);
    UndoRecords records(*node);
    // The change goes from Integer to Boolean. The port's value type changes with it, so the step
    // is a port change instead of a property step.
    node->onUserTypeChanged(NodeParameterType::Boolean, NodePortType::Boolean, NodeParameterType::Integer,
                            NodePortType::Integer);
    EXPECT_TRUE(records.properties.isEmpty());
    ASSERT_EQ(records.portChanges.size(), 1);
    const UndoRecords::PortChange& undo = records.portChanges.first();
    EXPECT_EQ(undo.kind, PortChangeType::PortTypeChanged);
    // Only the value input is listed; the sequence ports keep their type.
    EXPECT_EQ(undo.inPorts, QList<QtNodes::PortIndex>{1});
    EXPECT_TRUE(undo.outPorts.isEmpty());
    EXPECT_EQ(node->valueType(), kBooleanType);
    // The Integer source no longer fits a Boolean input, so the link is dropped.
    EXPECT_FALSE(node->valueParameter()->isLinked());
    // Starts as true so that the false below must come from getValue. The new type begins with its
    // default and does not convert the old 7.
    bool flag = true;
    ASSERT_TRUE(node->valueParameter()->getValue(flag));
    EXPECT_FALSE(flag);

    // The before state holds the constant as well as the type, so the 7 that the change discarded
    // comes back.
    node->applyPortUndo(undo.before);
    EXPECT_EQ(node->parameterType(), kIntegerParameter);
    int32_t number = 0;
    ASSERT_TRUE(node->valueParameter()->getValue(number));
    EXPECT_EQ(number, 7);
    node->applyPortUndo(undo.after);
    EXPECT_EQ(node->parameterType(), 0);
    ASSERT_TRUE(node->valueParameter()->getValue(flag));
    EXPECT_FALSE(flag);
}

TEST_F(SetVariable, NameAndValueUndoStates)
{
    // Chosen before the recorder exists, so this choice is not among the recorded steps.
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    UndoRecords undo(*node);
    node->onUserValueSelected(kVariableValue, QStringLiteral("total"));
    // Choosing the same name again changes nothing and must not add a second step.
    node->onUserValueSelected(kVariableValue, QStringLiteral("total"));
    // Property index 1 is the variable name and 0 is the value, as the end of this test shows.
    // This differs from the port numbering, where the value is input 1.
    ASSERT_EQ(undo.propertyIndexes(), QList<int>{1});
    const QByteArray before = undo.properties.first().before;
    // The node now names total, which the context lacks. Restoring count must therefore also work
    // out the missing mark anew.
    node->attachContext(&context);
    restoreParameterFrom(*node, before, 1);
    EXPECT_EQ(node->variableName(), QStringLiteral("count"));
    EXPECT_FALSE(node->isVariableMissing());

    node->valueParameter()->notifyPropertyChanged(0);
    EXPECT_EQ(undo.propertyIndexes(), (QList<int>{1, 0}));
}

struct SetterPortCase
{
    const char* name;
    QtNodes::PortType side;
    int valueType;
    // The index of the matching port, or -1 when no port on that side can serve.
    int answer;
    // The query can change the node, so each case also states the value type expected after it.
    int typeAfter;
};

class SetVariablePorts : public SetVariable, public ::testing::WithParamInterface<SetterPortCase>
{
};

TEST_P(SetVariablePorts, InputTakesTheValueTypeAskedFor)
{
    const SetterPortCase& c = GetParam();
    // Every case starts from Boolean, so an unchanged type is seen as 0.
    node->setValueType(0);
    // Asked for an Integer input, the node turns its value input into Integer and answers 1.
    // Sequence queries find port 0, and an Integer output does not exist; neither changes the
    // type.
    EXPECT_EQ(node->firstPortOfValueType(c.side, c.valueType), c.answer);
    EXPECT_EQ(node->valueType(), c.typeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, SetVariablePorts,
    ::testing::Values(SetterPortCase{"IntegerInput", QtNodes::PortType::In, kIntegerType, 1, kIntegerType},
                      SetterPortCase{"SearchInput", QtNodes::PortType::In, 7, 1, 7},
                      SetterPortCase{"SequenceInput", QtNodes::PortType::In, -1, 0, kBooleanType},
                      SetterPortCase{"SequenceOutput", QtNodes::PortType::Out, -1, 0, kBooleanType},
                      SetterPortCase{"IntegerOutput", QtNodes::PortType::Out, kIntegerType, -1,
                                     kBooleanType}),
    [](const ::testing::TestParamInfo<SetterPortCase>& info) { return std::string(info.param.name); });

TEST_F(SetVariable, SearchSetterShowsTheTypeNameOnItsValueRow)
{
    node->setValueType(kSearchParameter);
    // Other types show the fixed caption "Value:", as the identity test checks for Integer.
    EXPECT_EQ(node->valueParameter()->settings()->caption, QStringLiteral("Search"));
}

TEST_F(SetVariable, FormsMatchTheFixtures)
{
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    const QJsonObject json = variablesJsonFixture(QStringLiteral("set_variable_count.json"));
    // The fixture describes the state built here: the name count, the Integer type and the
    // constant 7 from SetUp.
    EXPECT_EQ(node->save(), json);
    const QByteArray binary = variablesHexFixture(QStringLiteral("set_variable_count.hex"));
    const QByteArray stream = variablesHexFixture(QStringLiteral("set_variable_count.stream.hex"));
    // Both sides are compared as spaced hex, so a failure prints readable bytes.
    EXPECT_EQ(binaryBlock(*node).toHex(' '), binary.toHex(' '));
    EXPECT_EQ(streamBlock(*node).toHex(' '), stream.toHex(' '));

    // Each form is read into a fresh node, so each must carry the name, type and value by itself.
    // Saving the loaded node to JSON again compares them all at once.
    auto fromJson = newSetVariable();
    ASSERT_TRUE(fromJson->load(json));
    EXPECT_EQ(fromJson->save(), json);
    auto fromBinary = newSetVariable();
    BinaryStreamReader reader(binary);
    ASSERT_TRUE(fromBinary->readBinary(reader, 252));
    // The read must use up the whole block; leftover bytes would shift whatever follows it in a
    // file.
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_EQ(fromBinary->save(), json);
    auto fromStream = newSetVariable();
    QDataStream in(stream);
    ASSERT_TRUE(fromStream->read(in, 252));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(fromStream->save(), json);
}

TEST_F(SetVariable, BinaryBlockOfAnotherIdIsSkipped)
{
    auto loaded = newSetVariable();
    const QByteArray binary = variablesHexFixture(QStringLiteral("set_variable_other_block.hex"));
    BinaryStreamReader reader(binary);
    ASSERT_TRUE(loaded->readBinary(reader, 252));
    // The block that does not belong to the node is passed over to its end, so the reader stays in
    // step.
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_EQ(loaded->parameterType(), kIntegerParameter);
    EXPECT_EQ(loaded->variableName(), QStringLiteral("count"));
    int32_t number = -1;
    ASSERT_TRUE(loaded->valueParameter()->getValue(number));
    // The type and the name are read as usual, but the value keeps its default of 0. Starting from
    // -1 shows that getValue did write the number.
    EXPECT_EQ(number, 0);
}

struct SetterJsonCase
{
    const char* name;
    const char* json;
    bool result;
    // The test reads the value as int32_t for kIntegerParameter and as bool for anything else, so
    // a case of a third type needs its own branch.
    int parameterType;
    const char* variable;
    // For a Boolean case 0 stands for false and any other number for true.
    int value;
};

class SetVariableJsonLoads : public SetVariable, public ::testing::WithParamInterface<SetterJsonCase>
{
};

TEST_P(SetVariableJsonLoads, ReadsNameTypeAndValue)
{
    const SetterJsonCase& c = GetParam();
    auto loaded = newSetVariable();
    // The new node starts with parameter type 0, an empty name and a false value, so a field that
    // load skips shows up as one of these.
    EXPECT_EQ(loaded->load(QJsonDocument::fromJson(QByteArray(c.json)).object()), c.result);
    EXPECT_EQ(loaded->parameterType(), c.parameterType);
    EXPECT_EQ(loaded->variableName(), QString::fromLatin1(c.variable));
    if (c.parameterType == kIntegerParameter) {
        int32_t number = -1;
        ASSERT_TRUE(loaded->valueParameter()->getValue(number));
        EXPECT_EQ(number, c.value);
    } else {
        bool flag = true;
        ASSERT_TRUE(loaded->valueParameter()->getValue(flag));
        EXPECT_EQ(flag, c.value != 0);
    }
}

// The outer var_type is a parameter type and the inner type a value type, so an Integer is written
// as 2 outside and 1 inside. When var_type is absent, -1 or 99, the name is still taken but the
// value is not: the Boolean true would fit type 0, yet false is expected. Only a missing
// parameters object makes load return false.
INSTANTIATE_TEST_SUITE_P(
    Loads, SetVariableJsonLoads,
    ::testing::Values(
        SetterJsonCase{"WithoutTypeOnlyTheName",
                       R"({"parameters": {"var_name": "count", "var_value": {"type": 1, "value": 7}}})", true,
                       0, "count", 0},
        SetterJsonCase{
            "SequenceTypeIgnored",
            R"({"parameters": {"var_type": -1, "var_name": "n", "var_value": {"type": 0, "value": true}}})",
            true, 0, "n", 0},
        SetterJsonCase{
            "UnknownTypeIgnored",
            R"({"parameters": {"var_type": 99, "var_name": "n", "var_value": {"type": 0, "value": true}}})",
            true, 0, "n", 0},
        SetterJsonCase{
            "IntegerValue",
            R"({"parameters": {"var_type": 2, "var_name": "n", "var_value": {"type": 1, "value": 12}}})",
            true, kIntegerParameter, "n", 12},
        SetterJsonCase{"NoParameters", R"({"name": "SetVariable"})", false, 0, "", 0}),
    [](const ::testing::TestParamInfo<SetterJsonCase>& info) { return std::string(info.param.name); });

TEST_F(SetVariable, UnknownTypeInTheBinaryFormsFailsTheRead)
{
    QByteArray binary = variablesHexFixture(QStringLiteral("set_variable_count.hex"));
    // The binary form has the type in its first byte. JSON ignores an unknown 99 and loads the
    // rest, but here the read fails and the node keeps type 0.
    binary[0] = char(99);
    auto loaded = newSetVariable();
    BinaryStreamReader reader(binary);
    EXPECT_FALSE(loaded->readBinary(reader, 252));
    EXPECT_EQ(loaded->parameterType(), 0);

    QByteArray stream = variablesHexFixture(QStringLiteral("set_variable_count.stream.hex"));
    // In the stream form the type is found at byte 6. The node from the first read is used again,
    // which works because that failure left its type alone.
    stream[6] = char(99);
    QDataStream in(stream);
    EXPECT_FALSE(loaded->read(in, 252));
    EXPECT_EQ(loaded->parameterType(), 0);
}

TEST_F(SetVariable, BodyRowsAndTheVariableRow)
{
    auto shown = newSetVariable(true);
    QtNodes::NodeWidgetsList& rows = *shown->widgetsList();
    EXPECT_EQ(rows.itemCount(), 5);
    ASSERT_NE(shown->nameItem(), nullptr);
    EXPECT_TRUE(shown->nameItem()->variablesOnly());
    EXPECT_EQ(shown->nameItem()->label(), QStringLiteral("Name:"));
    // Boolean matches the type of a new node, so the variable appears in the row's list once the
    // context is attached.
    context.addVariable(kBooleanType, QStringLiteral("flag"), false);
    shown->attachContext(&context);
    EXPECT_EQ(shown->nameItem()->variables(), QStringList{QStringLiteral("flag")});
    // A pick in the row must reach the node just as a direct call to onUserValueSelected does.
    shown->nameItem()->chooseValue(kVariableValue, QStringLiteral("flag"));
    EXPECT_EQ(shown->variableName(), QStringLiteral("flag"));
    EXPECT_FALSE(shown->isVariableMissing());
    // A rebuild for another type keeps five rows, the new value at row 1.
    shown->setValueType(kIntegerParameter);
    EXPECT_EQ(rows.itemCount(), 5);
    // The name flag is kept, but it belongs to a Boolean variable and the node is now Integer.
    EXPECT_TRUE(shown->isVariableMissing());
    shown->detachContext();
}
TEST_F(SetVariable, TypeRowPicksReportTheirUndoKind)
{
    auto shown = newSetVariable(true);
    ASSERT_NE(shown->typesItem(), nullptr);
    UndoRecords records(*shown);
    // Going from Boolean to FileName changes the value type, so this pick is a port change. The
    // next one stays within String and is a property step.
    shown->typesItem()->chooseType(kFileNameParameter);
    shown->typesItem()->chooseType(kPathParameter);
    ASSERT_EQ(records.portChanges.size(), 1);
    EXPECT_EQ(records.portChanges.first().inPorts, QList<QtNodes::PortIndex>{1});
    EXPECT_EQ(records.propertyIndexes(), QList<int>{-1});
    EXPECT_EQ(shown->parameterType(), kPathParameter);
    EXPECT_EQ(shown->widgetsList()->itemCount(), 5);
    // This state is from before both picks, so applying it goes straight back to type 0, and the
    // type row must follow the node.
    shown->applyPortUndo(records.portChanges.first().before);
    EXPECT_EQ(shown->parameterType(), 0);
    EXPECT_EQ(shown->typesItem()->currentType(), 0);
}
} // namespace

} // namespace setVariableTest
