// The Get Value node: values read at pull time from the constant, the
// inputs and the variables of the scene context; renames; type changes with
// their undo kinds; the JSON, binary and stream forms.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include <functional>

#include "canvas/NodeWidgetsList.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"
#include "model/variables/GetValueNodeModel.h"
#include "tests/model/variables/TestSceneContext.h"
#include "model/variables/ValueTypeChoice.h"
#include "model/variables/ValuesListNodeWidgetItem.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/variables/VariablesTestSupport.h"

namespace getValueTest {

namespace {
// Value types and parameter types are two separate numberings that overlap: 2 is Decimal as a
// value type but Integer as a parameter type. Passing one where the other is expected still
// compiles, as both are plain int.
constexpr int kBooleanType = 0;
constexpr int kIntegerType = 1;
constexpr int kDecimalType = 2;
constexpr int kStringType = 3;
constexpr int kBooleanParameter = 0;
constexpr int kIntegerParameter = 2;
constexpr int kListParameter = 4;
constexpr int kFileNameParameter = 7;
constexpr int kPathParameter = 8;
constexpr int kUnknownParameter = 99;

// The node under test is a clone, and the prototype is destroyed on return. Tests that look at the
// rows of the body must pass true; the others work without widgets.
std::shared_ptr<GetValueNodeModel> newGetValue(bool withWidgets = false)
{
    std::unique_ptr<GetValueNodeModel> prototype(createGetValueNode());
    return std::dynamic_pointer_cast<GetValueNodeModel>(prototype->clone(withWidgets));
}

class GetValue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureValueNodeTypes();
        node = newGetValue();
        // Variables are filed under a value type, inputs under a parameter type, so the Integer
        // variable is added with 1 and the Integer input below with 2. The node is left detached;
        // each test decides when to attach it.
        context.addVariable(kIntegerType, QStringLiteral("count"), 5);
        context.addVariable(kDecimalType, QStringLiteral("ratio"), 0.25);
        context.addInput(kIntegerParameter, QStringLiteral("width"), 640);
    }

    // ASSERT macros need a void function, so a pull without Integer data is reported by EXPECT and
    // answered with -1. That differs from 0, the default which several tests expect from a missing
    // source.
    int pulledInteger()
    {
        const auto data = pulled<IntegerNodeData>(*node);
        EXPECT_TRUE(data);
        return data ? data->value() : -1;
    }

    // Declared before the node, so it is destroyed after it: tests may end with the node still
    // attached without the node outliving its context.
    TestSceneContext context;
    std::shared_ptr<GetValueNodeModel> node;
};

TEST_F(GetValue, FreshNodeIsABooleanConstant)
{
    EXPECT_EQ(node->name(), QStringLiteral("GetValue"));
    EXPECT_EQ(node->caption(), QStringLiteral("Get Value"));
    EXPECT_EQ(node->nPorts(QtNodes::PortType::In), 0u);
    EXPECT_EQ(node->nPorts(QtNodes::PortType::Out), 1u);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 0), kBooleanType);
    // Asking for a port that does not exist, by index or by side, gives kNoPortValueType rather
    // than an error.
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 1), kNoPortValueType);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 0), kNoPortValueType);
    EXPECT_EQ(node->sourceKind(), kConstantValue);
    const auto value = pulled<BooleanNodeData>(*node);
    ASSERT_TRUE(value);
    EXPECT_FALSE(value->value());
    EXPECT_TRUE(node->supportsPortUndo());
    EXPECT_FALSE(node->parameter(0));
    EXPECT_EQ(node->constantParameter()->settings()->id, QStringLiteral("const_val"));
    EXPECT_EQ(node->constantParameter()->settings()->caption, QStringLiteral("Constant:"));
}

struct SourceCase
{
    const char* name;
    GetValueKind kind;
    const char* source;
    // The value pulled before the change; second is the one pulled after it, with the same node
    // and no new attach in between.
    int first;
    std::function<void(TestSceneContext&)> change;
    int second;
};

class GetValueSources : public GetValue, public ::testing::WithParamInterface<SourceCase>
{
};

// Every pull reads the context anew; a source it no longer has hands out
// the type's default, not the value of the pull before.
TEST_P(GetValueSources, EveryPullReadsTheSourceAsItIsThen)
{
    const SourceCase& c = GetParam();
    node->setValueTypeAndSource(kIntegerParameter, c.kind, QString::fromLatin1(c.source));
    // The constant can be set as an integer only after the type choice above has replaced the
    // Boolean editor. 11 is expected only where the constant is the source, so a variable or input
    // that wrongly falls back to the constant shows up.
    node->constantParameter()->setValue<int32_t>(11);
    node->attachContext(&context);
    EXPECT_EQ(pulledInteger(), c.first);
    c.change(context);
    EXPECT_EQ(pulledInteger(), c.second);
}

// In the last case ratio exists only as a Decimal at first, so the Integer node gets 0. Adding an
// Integer variable of the same name makes the pull give 4: a variable is found by value type and
// name together.
INSTANTIATE_TEST_SUITE_P(
    Sources, GetValueSources,
    ::testing::Values(
        SourceCase{
            "VariableChanged", kVariableValue, "count", 5,
            [](TestSceneContext& c) { c.setVariableValue(kIntegerType, QStringLiteral("count"), 9); }, 9},
        SourceCase{"VariableRemoved", kVariableValue, "count", 5,
                   [](TestSceneContext& c) { c.removeVariable(kIntegerType, QStringLiteral("count")); },
                   0},
        SourceCase{"VariablesCleared", kVariableValue, "count", 5,
                   [](TestSceneContext& c) { c.clearVariables(); }, 0},
        SourceCase{"InputChanged", kInputValue, "width", 640,
                   [](TestSceneContext& c) { c.setInputValue(QStringLiteral("width"), 800); }, 800},
        // A context keeps the input values it was given: the Integer value
        // stays until the run is prepared again, the Decimal one is filed
        // beside it.
        SourceCase{"InputRetypedToDecimal", kInputValue, "width", 640,
                   [](TestSceneContext& c) { c.retypeInput(QStringLiteral("width"), 3, 1.5); }, 640},
        SourceCase{
            "ConstantIgnoresTheContext", kConstantValue, "", 11,
            [](TestSceneContext& c) { c.setVariableValue(kIntegerType, QStringLiteral("count"), 9); },
            11},
        SourceCase{"VariableOfAnotherValueType", kVariableValue, "ratio", 0,
                   [](TestSceneContext& c) { c.addVariable(kIntegerType, QStringLiteral("ratio"), 4); },
                   4}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_F(GetValue, DetachedNodeHandsOutTheDefaultNotTheLastValue)
{
    node->setValueTypeAndSource(kIntegerParameter, kVariableValue, QStringLiteral("count"));
    node->attachContext(&context);
    EXPECT_EQ(pulledInteger(), 5);
    // The context still holds count with 5, so the 0 after this comes from the detached state and
    // not from a lost variable.
    node->detachContext();
    EXPECT_EQ(pulledInteger(), 0);
    // Detached means no connection is left either.
    context.renameVariable(kIntegerType, QStringLiteral("count"), QStringLiteral("n"));
    // A node still listening would have followed the rename and reported n.
    EXPECT_EQ(node->sourceName(), QStringLiteral("count"));
}

struct RenameCase
{
    const char* name;
    GetValueKind kind;
    const char* source;
    std::function<void(TestSceneContext&)> rename;
    const char* expectedName;
    int expectedValue;
};

class GetValueRenames : public GetValue, public ::testing::WithParamInterface<RenameCase>
{
};

TEST_P(GetValueRenames, FollowsOnlyItsOwnSource)
{
    const RenameCase& c = GetParam();
    // A second count, of type Decimal, sits beside the Integer one with 5. A node that matched
    // renames by name alone would follow the wrong one.
    context.addVariable(kDecimalType, QStringLiteral("count"), 2.0);
    node->setValueTypeAndSource(kIntegerParameter, c.kind, QString::fromLatin1(c.source));
    node->attachContext(&context);
    c.rename(context);
    EXPECT_EQ(node->sourceName(), QString::fromLatin1(c.expectedName));
    EXPECT_EQ(pulledInteger(), c.expectedValue);
}

INSTANTIATE_TEST_SUITE_P(
    Renames, GetValueRenames,
    ::testing::Values(RenameCase{"OwnVariable", kVariableValue, "count",
                                 [](TestSceneContext& c) {
                                     c.renameVariable(kIntegerType, QStringLiteral("count"),
                                                      QStringLiteral("total"));
                                 },
                                 "total", 5},
                      RenameCase{"VariableOfAnotherValueType", kVariableValue, "count",
                                 [](TestSceneContext& c) {
                                     // Renames the Decimal twin only, so the Integer node must
                                     // keep both its name, count, and its value, 5.
                                     c.renameVariable(kDecimalType, QStringLiteral("count"),
                                                      QStringLiteral("total"));
                                 },
                                 "count", 5},
                      RenameCase{"OwnInput", kInputValue, "width",
                                 [](TestSceneContext& c) {
                                     c.renameInput(QStringLiteral("width"), QStringLiteral("w"));
                                 },
                                 "w", 640},
                      RenameCase{"InputWhileReadingAVariable", kVariableValue, "width",
                                 [](TestSceneContext& c) {
                                     // The variable takes the name of the existing input before
                                     // that input is renamed. The node reads the variable, so it
                                     // keeps the name width and pulls 3, not 640.
                                     c.addVariable(kIntegerType, QStringLiteral("width"), 3);
                                     c.renameInput(QStringLiteral("width"), QStringLiteral("w"));
                                 },
                                 "width", 3}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

// Choosing a parameter type: the value type it carries decides the undo
// kind.
struct EditorTypeCase
{
    const char* name;
    int from;
    int to;
    int expectedType;
    int expectedValueType;
};

class GetValueEditorTypes : public GetValue, public ::testing::WithParamInterface<EditorTypeCase>
{
};

TEST_P(GetValueEditorTypes, ResolvesToAValueEditor)
{
    const EditorTypeCase& c = GetParam();
    // Puts the node into its starting type; the call after it is the one under test. Without this
    // step, the cases that change nothing would all start from the fresh Boolean node and could
    // not show that FileName or Integer survives.
    node->setValueType(c.from, valuechoice::valueTypeOf(c.from), false);
    node->setValueTypeAndSource(c.to, kConstantValue, QString());
    EXPECT_EQ(node->parameterType(), c.expectedType);
    EXPECT_EQ(node->valueType(), c.expectedValueType);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 0), c.expectedValueType);
    // The node, its output port and its constant editor each report a type, and the three must
    // agree after a choice, also when the requested type was replaced or ignored.
    EXPECT_EQ(node->constantParameter()->settings()->type(), c.expectedType);
}

INSTANTIATE_TEST_SUITE_P(
    Types, GetValueEditorTypes,
    ::testing::Values(EditorTypeCase{"IntegerAsIs", kBooleanParameter, kIntegerParameter, kIntegerParameter,
                                     kIntegerType},
                      // List edits no constant: the first value editor of Integer serves.
                      EditorTypeCase{"ListBecomesInteger", kBooleanParameter, kListParameter,
                                     kIntegerParameter, kIntegerType},
                      EditorTypeCase{"ListOnAnIntegerNodeChangesNothing", kIntegerParameter, kListParameter,
                                     kIntegerParameter, kIntegerType},
                      EditorTypeCase{"UnknownTypeChangesNothing", kFileNameParameter, kUnknownParameter,
                                     kFileNameParameter, kStringType}),
    [](const ::testing::TestParamInfo<EditorTypeCase>& info) { return std::string(info.param.name); });

TEST_F(GetValue, TypeWithinTheValueTypeIsAChangeNodeStep)
{
    // FileName and Path both carry String, so the move between them leaves the output's type
    // alone. The recorder is created after this set-up, so that only the user's change is in its
    // lists.
    node->setValueTypeAndSource(kFileNameParameter, kConstantValue, QString());
    node->constantParameter()->setValue(QStringLiteral("/tmp/a.png"));
    UndoRecords reports(*node);
    // The new parameter type and value type come first, then the old pair.
    node->onUserTypeChanged(NodeParameterType::Path, NodePortType::String, NodeParameterType::FileName,
                            NodePortType::String);
    // Index -1 marks the record of the type itself, apart from 0 for the source choice and 1 for
    // the constant.
    ASSERT_EQ(reports.propertyIndexes(), QList<int>{-1});
    EXPECT_TRUE(reports.portChanges.isEmpty());
    EXPECT_EQ(node->parameterType(), kPathParameter);
    EXPECT_EQ(node->valueType(), kStringType);
    // The state before, taken when the signal came, holds the old constant.
    const QByteArray before = reports.properties.first().before;
    const QByteArray after = reports.properties.first().after;

    // The old record has to bring back the type and the constant together, since the text belonged
    // to the editor that the type change replaced.
    restoreParameterFrom(*node, before, -1);
    EXPECT_EQ(node->parameterType(), kFileNameParameter);
    QString text;
    ASSERT_TRUE(node->constantParameter()->getValue(text));
    EXPECT_EQ(text, QStringLiteral("/tmp/a.png"));

    restoreParameterFrom(*node, after, -1);
    EXPECT_EQ(node->parameterType(), kPathParameter);
    ASSERT_TRUE(node->constantParameter()->getValue(text));
    // The constant does not carry over between editors, even within String: after the redo the
    // Path editor is empty although FileName held a text.
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(GetValue, TypeOfAnotherValueTypeIsAModifyNodeStepOnTheOutput)
{
    node->constantParameter()->setValue(true);
    UndoRecords reports(*node);
    // Boolean to Integer changes what the output hands out, so the step is reported as a port
    // change naming output 0, and no property record may appear beside it.
    node->onUserTypeChanged(NodeParameterType::Integer, NodePortType::Integer, NodeParameterType::Boolean,
                            NodePortType::Boolean);
    EXPECT_TRUE(reports.properties.isEmpty());
    ASSERT_EQ(reports.portChanges.size(), 1);
    const UndoRecords::PortChange& change = reports.portChanges.first();
    EXPECT_EQ(change.kind, PortChangeType::PortTypeChanged);
    EXPECT_TRUE(change.inPorts.isEmpty());
    EXPECT_EQ(change.outPorts, QList<QtNodes::PortIndex>{0});
    EXPECT_EQ(node->dataType(QtNodes::PortType::Out, 0).id, IntegerNodeData::nodeDataType().id);
    // The old constant true is not converted to 1; the Integer editor starts at its default.
    EXPECT_EQ(pulledInteger(), 0);

    // The record taken before the change holds the constant as well as the type, which is why true
    // comes back and not the default false.
    node->applyPortUndo(change.before);
    EXPECT_EQ(node->parameterType(), kBooleanParameter);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 0), kBooleanType);
    const auto restored = pulled<BooleanNodeData>(*node);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->value());

    node->applyPortUndo(change.after);
    EXPECT_EQ(node->parameterType(), kIntegerParameter);
    EXPECT_EQ(pulledInteger(), 0);
}

TEST_F(GetValue, SourceChoiceIsPropertyZero)
{
    UndoRecords reports(*node);
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    // Choosing the source that is already set reports nothing. With a second record, the list
    // below would be {0, 0} and the user would have an undo step without effect.
    node->onUserValueSelected(kVariableValue, QStringLiteral("count"));
    ASSERT_EQ(reports.propertyIndexes(), QList<int>{0});
    const QByteArray before = reports.properties.first().before;
    const QByteArray after = reports.properties.first().after;
    restoreParameterFrom(*node, before, 0);
    EXPECT_EQ(node->sourceKind(), kConstantValue);
    restoreParameterFrom(*node, after, 0);
    EXPECT_EQ(node->sourceKind(), kVariableValue);
    EXPECT_EQ(node->sourceName(), QStringLiteral("count"));
}

TEST_F(GetValue, ConstantEditsArePropertyOne)
{
    node->constantParameter()->setValue<bool>(true);
    UndoRecords reports(*node);
    // Stands in for an edit made in the constant's editor: the parameter announces a change under
    // its own index, and the node reports it as property 1.
    node->constantParameter()->notifyPropertyChanged(node->constantParameter()->settings()->index);
    ASSERT_EQ(reports.propertyIndexes(), QList<int>{1});
    // Moves the constant away from the recorded true, so that the check below passes only if
    // restoring really writes the value back.
    node->constantParameter()->setValue<bool>(false);
    restoreParameterFrom(*node, reports.properties.first().after, 1);
    bool value = false;
    ASSERT_TRUE(node->constantParameter()->getValue(value));
    EXPECT_TRUE(value);
}

struct PortQueryCase
{
    const char* name;
    QtNodes::PortType side;
    int valueType;
    int answer;
    int typeAfter;
};

class GetValuePortQueries : public GetValue, public ::testing::WithParamInterface<PortQueryCase>
{
};

TEST_P(GetValuePortQueries, TheOutputTakesTheValueTypeAskedFor)
{
    const PortQueryCase& c = GetParam();
    // This is more than a query: a match on the output also retypes the node. Asking a Boolean
    // node for an Integer output returns port 0 and leaves the node at Integer, while the input
    // side and the sequence type -1 return -1 and leave it at Boolean.
    EXPECT_EQ(node->firstPortOfValueType(c.side, c.valueType), c.answer);
    EXPECT_EQ(node->valueType(), c.typeAfter);
    EXPECT_EQ(node->hasPortOfValueType(c.side, c.valueType),
              c.side == QtNodes::PortType::Out && c.valueType != -1);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, GetValuePortQueries,
    ::testing::Values(PortQueryCase{"OutputInteger", QtNodes::PortType::Out, kIntegerType, 0, kIntegerType},
                      PortQueryCase{"OutputString", QtNodes::PortType::Out, kStringType, 0, kStringType},
                      PortQueryCase{"OutputDecimal", QtNodes::PortType::Out, kDecimalType, 0, kDecimalType},
                      PortQueryCase{"OutputSequence", QtNodes::PortType::Out, -1, -1, kBooleanType},
                      PortQueryCase{"Input", QtNodes::PortType::In, kIntegerType, -1, kBooleanType}),
    [](const ::testing::TestParamInfo<PortQueryCase>& info) { return std::string(info.param.name); });

TEST_F(GetValue, JsonFormsMatchTheFixtures)
{
    for (const char* name : {"get_value_variable.json", "get_value_constant.json"}) {
        SCOPED_TRACE(name);
        const QJsonObject fixture = variablesJsonFixture(QString::fromLatin1(name));
        // A new node for each fixture keeps values loaded from the first from hiding a field that
        // the second fails to load.
        auto loaded = newGetValue();
        ASSERT_TRUE(loaded->load(fixture));
        EXPECT_EQ(loaded->save(), fixture);
    }
    node->setValueTypeAndSource(kIntegerParameter, kVariableValue, QStringLiteral("count"));
    // The constant is saved even while a variable is the source, so it must be set to 7 for the
    // node to match the fixture.
    node->constantParameter()->setValue<int32_t>(7);
    EXPECT_EQ(node->save(), variablesJsonFixture(QStringLiteral("get_value_variable.json")));
}

struct JsonLoadCase
{
    const char* name;
    const char* json;
    bool result;
    int parameterType;
    GetValueKind kind;
    const char* sourceName;
};

class GetValueJsonLoads : public GetValue, public ::testing::WithParamInterface<JsonLoadCase>
{
};

TEST_P(GetValueJsonLoads, ReadsOrRefuses)
{
    const JsonLoadCase& c = GetParam();
    // The starting state differs from the outcome of each accepted load, so a refused load shows
    // as FileName, input and the name before, all untouched.
    node->setValueTypeAndSource(kFileNameParameter, kInputValue, QStringLiteral("before"));
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(c.json)).object();
    EXPECT_EQ(node->load(object), c.result);
    EXPECT_EQ(node->parameterType(), c.parameterType);
    EXPECT_EQ(node->sourceKind(), c.kind);
    EXPECT_EQ(node->sourceName(), QString::fromLatin1(c.sourceName));
}

// Kind 5 is clamped to the variable kind here, while the binary form keeps an outside kind as
// read. Kind 1 without a name falls back to the constant, and a type given as the text "2" is
// refused, not converted.
INSTANTIATE_TEST_SUITE_P(
    Loads, GetValueJsonLoads,
    ::testing::Values(JsonLoadCase{"KindClampedToVariable",
                                   R"({"parameters": {"var_type": 2, "var_kind": 5, "var_name": "count"}})",
                                   true, kIntegerParameter, kVariableValue, "count"},
                      JsonLoadCase{"InputWithoutNameIsTheConstant",
                                   R"({"parameters": {"var_type": 2, "var_kind": 1}})", true,
                                   kIntegerParameter, kConstantValue, ""},
                      JsonLoadCase{"ListIsReadAsInteger", R"({"parameters": {"var_type": 4, "var_kind": 0}})",
                                   true, kIntegerParameter, kConstantValue, ""},
                      JsonLoadCase{"UnknownTypeRefused", R"({"parameters": {"var_type": 99, "var_kind": 0}})",
                                   false, kFileNameParameter, kInputValue, "before"},
                      JsonLoadCase{"SequenceRefused", R"({"parameters": {"var_type": -1, "var_kind": 0}})",
                                   false, kFileNameParameter, kInputValue, "before"},
                      JsonLoadCase{"TextTypeRefused", R"({"parameters": {"var_type": "2", "var_kind": 0}})",
                                   false, kFileNameParameter, kInputValue, "before"},
                      JsonLoadCase{"NoParametersRefused", R"({"name": "GetValue"})", false,
                                   kFileNameParameter, kInputValue, "before"}),
    [](const ::testing::TestParamInfo<JsonLoadCase>& info) { return std::string(info.param.name); });

TEST_F(GetValue, BinaryAndStreamFormsMatchTheFixtures)
{
    node->setValueTypeAndSource(kIntegerParameter, kVariableValue, QStringLiteral("count"));
    node->constantParameter()->setValue<int32_t>(7);
    const QByteArray binary = variablesHexFixture(QStringLiteral("get_value_variable.hex"));
    const QByteArray stream = variablesHexFixture(QStringLiteral("get_value_variable.stream.hex"));
    // Compared as spaced hex so that a failure prints readable bytes and the differing position
    // can be found.
    EXPECT_EQ(binaryBlock(*node).toHex(' '), binary.toHex(' '));
    EXPECT_EQ(streamBlock(*node).toHex(' '), stream.toHex(' '));

    auto fromBinary = newGetValue();
    BinaryStreamReader reader(binary);
    ASSERT_TRUE(fromBinary->readBinary(reader, 252));
    // The reader must use up the whole block; bytes left over would be taken for the start of
    // whatever follows in a longer stream.
    EXPECT_EQ(reader.bytesLeft(), 0);
    // Comparing the JSON forms checks type, kind, name and constant in one step.
    EXPECT_EQ(fromBinary->save(), node->save());

    auto fromStream = newGetValue();
    QDataStream in(stream);
    ASSERT_TRUE(fromStream->read(in, 252));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(fromStream->save(), node->save());

    auto fromSnapshot = newGetValue();
    // The undo snapshot is a third route through a QDataStream, with its own restore call, and
    // must carry the same state as the two file forms.
    QDataStream snapshot(undoSnapshot(*node));
    fromSnapshot->restoreUndoState(snapshot);
    EXPECT_EQ(fromSnapshot->save(), node->save());
}

TEST_F(GetValue, NamesOutsideLatin1SurviveTheStreamForms)
{
    // The two letters test different things: ä exists in Latin-1 but takes two bytes in UTF-8, so
    // a length counted in characters would cut the name, and U+03A3 has no Latin-1 form at all.
    const QString name = QStringLiteral("Zähler \u03a3");
    node->setValueTypeAndSource(kIntegerParameter, kVariableValue, name);
    auto copy = newGetValue();
    QDataStream in(streamBlock(*node));
    ASSERT_TRUE(copy->read(in, 252));
    EXPECT_EQ(copy->sourceName(), name);
}

struct ShortDataCase
{
    const char* name;
    // Number of leading bytes of the fixture that the reader gets to see.
    int keep;
    const char* message;
};

class GetValueShortBinary : public GetValue, public ::testing::WithParamInterface<ShortDataCase>
{
};

TEST_P(GetValueShortBinary, ThrowsTheReadersMessage)
{
    const ShortDataCase& c = GetParam();
    const QByteArray bytes = variablesHexFixture(QStringLiteral("get_value_variable.hex")).left(c.keep);
    BinaryStreamReader reader(bytes);
    try {
        node->readBinary(reader, 252);
        FAIL() << "no error for " << c.keep << " bytes";
    } catch (const std::runtime_error& error) {
        // The match is on the full text and only std::runtime_error is caught, so rewording a
        // message in the reader or changing the exception type breaks these cases.
        EXPECT_STREQ(error.what(), c.message);
    }
}

// The block starts with type, kind and name length, four bytes each. Keeping 2 bytes cuts the type
// and 6 cuts the kind; 14 leaves two of the five letters of count after the 12-byte head.
INSTANTIATE_TEST_SUITE_P(
    Cuts, GetValueShortBinary,
    ::testing::Values(ShortDataCase{"NoType", 2, "Not enough data to read arithmetic type"},
                      ShortDataCase{"NoKind", 6, "Not enough data to read arithmetic type"},
                      ShortDataCase{"ShortName", 14, "Error reading string"}),
    [](const ::testing::TestParamInfo<ShortDataCase>& info) { return std::string(info.param.name); });

// A parameter type that the registry cannot make, read from a file, the
// clipboard or an undo record, fails cleanly and changes nothing.
struct UnknownTypeCase
{
    const char* name;
    // Gives back whether the read was accepted. For calls without a result the lambda returns
    // false itself, so those cases rest on the absence of an exception and on the unchanged saved
    // state.
    std::function<bool(GetValueNodeModel&)> read;
};

QByteArray littleEndianRecord(qint32 type)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while the binary form is little-endian;
    // without this line the type 99 would be read as a different number.
    out.setByteOrder(QDataStream::LittleEndian);
    out << type << qint32(2);
    // Writes the length 5 and then the name. The literal is split because c is a hex digit and
    // would otherwise be absorbed into the last \x00 escape. The explicit 9, four length bytes
    // plus five letters, is needed because the zeros would end a C string early.
    out.writeRawData("\x05\x00\x00\x00"
                     "count",
                     9);
    return bytes;
}

// Keeps the default big-endian order, unlike the record above. The result is 4 + 4 + 1 = 9 bytes,
// and callers put the unknown type first or second depending on which reader they feed.
QByteArray streamRecord(qint32 first, qint32 second, bool flag)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << first << second << flag;
    return bytes;
}

class GetValueUnknownTypes : public GetValue, public ::testing::WithParamInterface<UnknownTypeCase>
{
};

TEST_P(GetValueUnknownTypes, FailCleanly)
{
    const UnknownTypeCase& c = GetParam();
    node->setValueTypeAndSource(kIntegerParameter, kVariableValue, QStringLiteral("count"));
    node->constantParameter()->setValue<int32_t>(3);
    const QJsonObject before = node->save();
    // Starts as true so that a read that throws, and therefore assigns nothing, fails the next
    // check as well.
    bool result = true;
    EXPECT_NO_THROW(result = c.read(*node));
    EXPECT_FALSE(result);
    // A reader that had already set the kind, name or constant before meeting the bad type would
    // differ from the saved state here.
    EXPECT_EQ(node->save(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, GetValueUnknownTypes,
    ::testing::Values(UnknownTypeCase{"ReadBinary",
                                      [](GetValueNodeModel& n) {
                                          const QByteArray bytes = littleEndianRecord(kUnknownParameter);
                                          BinaryStreamReader reader(bytes);
                                          return n.readBinary(reader, 252);
                                      }},
                      UnknownTypeCase{"ReadStream",
                                      [](GetValueNodeModel& n) {
                                          QDataStream in(streamRecord(kUnknownParameter, 0, false));
                                          return n.read(in, 252);
                                      }},
                      UnknownTypeCase{"RestoreUndoState",
                                      [](GetValueNodeModel& n) {
                                          QDataStream in(streamRecord(kUnknownParameter, 0, false));
                                          n.restoreUndoState(in);
                                          return false;
                                      }},
                      UnknownTypeCase{"RestoreTypeProperty",
                                      [](GetValueNodeModel& n) {
                                          // Cutting to five bytes keeps the four of the type and
                                          // the first of the second integer, which is 0 because a
                                          // big-endian 1 is 00 00 00 01.
                                          restoreParameterFrom(
                                              n, streamRecord(kUnknownParameter, 1, true).left(5), -1);
                                          return false;
                                      }},
                      UnknownTypeCase{"ApplyPortUndo",
                                      [](GetValueNodeModel& n) {
                                          // In this record the unknown type is the second integer;
                                          // the first is an ordinary 2.
                                          n.applyPortUndo(streamRecord(2, kUnknownParameter, true));
                                          return false;
                                      }},
                      UnknownTypeCase{"ReadSequenceType",
                                      [](GetValueNodeModel& n) {
                                          // -1, the sequence type, is refused by the same path as
                                          // an unregistered number.
                                          const QByteArray bytes = littleEndianRecord(-1);
                                          BinaryStreamReader reader(bytes);
                                          return n.readBinary(reader, 252);
                                      }}),
    [](const ::testing::TestParamInfo<UnknownTypeCase>& info) { return std::string(info.param.name); });

// The body shown in an editor: the constant's row is there exactly while
// the constant is the source; the source row marks a missing source.
TEST_F(GetValue, BodyShowsTheConstantRowOnlyForTheConstant)
{
    auto shown = newGetValue(true);
    QtNodes::NodeWidgetsList& rows = *shown->widgetsList();
    // The constant is the source from the start, yet its row is missing: it joins the other three
    // only when a context is attached.
    EXPECT_EQ(rows.itemCount(), 3);
    shown->attachContext(&context);
    EXPECT_EQ(rows.itemCount(), 4);
    ValuesListNodeWidgetItem* source = shown->sourceItem();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->inputsAreParameters());

    // Goes back and forth between the kinds and ends with the constant chosen twice in a row,
    // which must not add a second constant row.
    const QList<QPair<GetValueKind, QString>> choices = {{kVariableValue, QStringLiteral("count")},
                                                         {kConstantValue, QString()},
                                                         {kVariableValue, QStringLiteral("count")},
                                                         {kConstantValue, QString()},
                                                         {kConstantValue, QString()}};
    for (const auto& choice : choices) {
        source->chooseValue(choice.first, choice.second);
        EXPECT_EQ(rows.itemCount(), choice.first == kConstantValue ? 4 : 3);
    }
    shown->detachContext();
}

TEST_F(GetValue, SourceRowMarksARemovedVariable)
{
    auto shown = newGetValue(true);
    shown->setValueTypeAndSource(kIntegerParameter, kVariableValue, QStringLiteral("count"));
    shown->attachContext(&context);
    ValuesListNodeWidgetItem* source = shown->sourceItem();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isMissing());
    // Only names that fit the node's Integer type are offered, so the Decimal variable ratio is
    // absent.
    EXPECT_EQ(source->variables(), QStringList{QStringLiteral("count")});
    EXPECT_EQ(source->inputs(), QStringList{QStringLiteral("width")});
    context.removeVariable(kIntegerType, QStringLiteral("count"));
    EXPECT_TRUE(source->isMissing());
    // Removal marks the source as missing but keeps its name. That lets a variable added later
    // under the same name and type clear the mark without a new choice.
    EXPECT_EQ(shown->sourceName(), QStringLiteral("count"));
    context.addVariable(kIntegerType, QStringLiteral("count"), 1);
    EXPECT_FALSE(source->isMissing());
    shown->detachContext();
}
// A pick in the body's type row takes the same two undo roads.
TEST_F(GetValue, TypeRowPicksReportTheirUndoKind)
{
    auto shown = newGetValue(true);
    ASSERT_NE(shown->typesItem(), nullptr);
    UndoRecords reports(*shown);
    // Boolean to FileName changes the value type and gives the one port change; FileName to Path
    // stays within String and gives the property record -1.
    shown->typesItem()->chooseType(kFileNameParameter);
    shown->typesItem()->chooseType(kPathParameter);
    EXPECT_EQ(reports.portChanges.size(), 1);
    EXPECT_EQ(reports.propertyIndexes(), QList<int>{-1});
    EXPECT_EQ(shown->parameterType(), kPathParameter);
    EXPECT_EQ(shown->typesItem()->currentType(), kPathParameter);
    // Undo of the first pick, as the "modify node" command replays it.
    shown->applyPortUndo(reports.portChanges.first().before);
    // The row has to follow changes that did not start in it. The record holds the complete
    // earlier type, so it leads back to Boolean directly from Path, without the second pick being
    // undone first.
    EXPECT_EQ(shown->typesItem()->currentType(), kBooleanParameter);
    EXPECT_EQ(shown->valueType(), kBooleanType);
}

// A kind outside the three, as an old form may hold it, is kept as read and
// hands out the constant.
TEST_F(GetValue, OtherKindsFromTheFormsHandOutTheConstant)
{
    QByteArray bytes = variablesHexFixture(QStringLiteral("get_value_variable.hex"));
    // Byte 4 is the low byte of the little-endian kind, right after the four-byte type. The other
    // three bytes are already zero, so the kind reads as 7.
    bytes[4] = char(7);
    BinaryStreamReader reader(bytes);
    ASSERT_TRUE(node->readBinary(reader, 252));
    EXPECT_EQ(static_cast<int>(node->sourceKind()), 7);
    node->attachContext(&context);
    // This 7 is the constant stored in the fixture and merely equals the kind patched in above.
    // The attached context holds count with 5, so a node that still read the variable would give
    // 5.
    EXPECT_EQ(pulledInteger(), 7);
}
} // namespace

} // namespace getValueTest
