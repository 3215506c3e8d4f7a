// Operands added and removed, with their port undo data.
#include <gtest/gtest.h>

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/ChangeRecorder.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace variableOperandsTest {

namespace {
// Builds nodes whose number of integer operands can change and checks that names, captions,
// values, lookups and undo data stay in step. The fixture tests work on one node with operands 10
// and 20, driving it through the button handlers, direct count changes and raw undo bytes. The
// prototype tests that follow clone several nodes from one description, often with a fixed input
// in front, so input indexes there are shifted by the fixed count. They compare nodes made before
// and after a change, and records loaded by two routes, to show that both routes agree and that
// nodes do not affect one another.
std::shared_ptr<VariableParamsCountNodeModel> sumNode()
{
    return std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(false));
}

// Reads the names through the port interface and so lists fixed inputs too, ahead of the operands;
// captions() below walks the operands alone.
QStringList portNames(VariableParamsCountNodeModel& node)
{
    QStringList names;
    for (int i = 0; i < static_cast<int>(node.nPorts(QtNodes::PortType::In)); ++i) {
        names.append(node.inPortName(i));
    }
    return names;
}

QStringList captions(VariableParamsCountNodeModel& node)
{
    QStringList result;
    for (int i = 0; i < node.operandCount(); ++i) {
        result.append(node.operand(i)->settings()->caption);
    }
    return result;
}

// Passes -1 as the fallback, a number that appears in none of the expected lists, so an input that
// cannot be read as an integer fails the comparison instead of passing as a value.
QList<std::int32_t> values(VariableParamsCountNodeModel& node)
{
    QList<std::int32_t> result;
    for (int i = 0; i < node.inputCount(); ++i) {
        result.append(node.inputOr(i, std::int32_t(-1)));
    }
    return result;
}

// Builds the eight bytes of a remove request: two 32-bit numbers, the operation (1 removes, 0
// inserts) and the operand position. An insert request carries a further flag byte, so the tests
// that need one write it themselves.
QByteArray undoData(qint32 op, qint32 position)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << op << position;
    return bytes;
}

// Gives each test its own node with distinct values, 10 in op1 and 20 in op2. A new operand starts
// at 0, so a moved, lost or freshly made operand can be told apart by its value.
class VariableOperands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Parameter types have to be registered before the node is built from its description.
        ensureParameterTypes();
        node = sumNode();
        for (int i = 0; i < node->operandCount(); ++i) {
            node->operand(i)->setValue<std::int32_t>((i + 1) * 10);
        }
    }

    std::shared_ptr<VariableParamsCountNodeModel> node;
};
} // namespace

TEST_F(VariableOperands, NewNodeHasItsMinimumOperands)
{
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2"}));
    EXPECT_EQ(captions(*node), (QStringList{"Op. 1:", "Op. 2:"}));
    EXPECT_EQ(node->addOperandText(), "Add operand");
    EXPECT_EQ(node->parameterCount(), 0) << "only fixed definitions are counted";
    EXPECT_EQ(node->parameterSettings(1)->id, "op2");
    EXPECT_EQ(node->parameterSettings(1)->index, 1);
    EXPECT_TRUE(node->parameterSettings(1)->removable);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 1), 1);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 2), kNoPortValueType);
    EXPECT_EQ(node->firstPortOfValueType(QtNodes::PortType::In, 1), 0);
    EXPECT_TRUE(node->hasPortOfValueType(QtNodes::PortType::In, 1));
    // The lookup also accepts "operand1" for the first operand, although the port itself is named
    // "op1".
    EXPECT_EQ(node->inPortIndex("operand1"), 0);
    // An index outside the ports, on either side, gives an empty name.
    EXPECT_EQ(node->inPortName(5), "");
    EXPECT_EQ(node->inPortName(-1), "");
    EXPECT_FALSE(node->helpText().isEmpty()) << "nodes keep their type's help text";
    EXPECT_TRUE(node->supportsPortUndo());
}

TEST_F(VariableOperands, AddButtonAddsAnUndoableOperand)
{
    // The recorder must exist before the button handler runs, or the change it reports would be
    // missed.
    ChangeRecorder changes(*node);
    node->onAddOption();
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"}));
    EXPECT_EQ(node->inPortIndex("op3"), 2);
    ASSERT_EQ(changes.ports.size(), 1u);
    const PortChange& change = changes.ports.front();
    // Copied because `change` refers into the recorder's list, to which the undo calls below could
    // add entries, while both byte arrays are still needed after the first of them.
    const QByteArray previous = change.previous;
    const QByteArray next = change.next;
    // The two arrays are opposite steps: going back removes the operand at position 2, going
    // forward inserts at position 2. The final 00 byte of the insert is its flag, here saying that
    // no saved operand state follows.
    EXPECT_EQ(previous.toHex(), QByteArray("0000000100000002"));
    EXPECT_EQ(next.toHex(), QByteArray("000000000000000200"));
    EXPECT_EQ(change.type, PortChangeType::PortsAdded);
    EXPECT_TRUE(change.inPorts.isEmpty());
    EXPECT_TRUE(change.outPorts.isEmpty());
    EXPECT_EQ(changes.widgetChanges, std::vector<qint32>{0});

    node->applyPortUndo(previous);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2"}));
    EXPECT_EQ(node->inPortIndex("op3"), -1);
    node->applyPortUndo(next);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"}));
    // The redone operand holds the default 0, since its insert request carried no value.
    EXPECT_EQ(values(*node), (QList<std::int32_t>{10, 20, 0}));
    // One change from the button, one from the undo and one from the redo.
    EXPECT_EQ(changes.widgetChanges.size(), 3u);
}

TEST_F(VariableOperands, RemovingRenamesTheFollowingOperands)
{
    node->onAddOption();
    // Set before the recorder is attached, so that the removal is the one port change it sees.
    node->operand(2)->setValue<std::int32_t>(30);
    ChangeRecorder changes(*node);
    // Removes the middle operand. The third moves from position 2 to 1 and keeps its value 30, but
    // takes the name "op2", the caption "Op. 2:" and index 1, because these follow the position.
    node->onDeleteOption(node->operand(1));
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2"}));
    EXPECT_EQ(captions(*node), (QStringList{"Op. 1:", "Op. 2:"}));
    EXPECT_EQ(values(*node), (QList<std::int32_t>{10, 30}));
    EXPECT_EQ(node->inPortIndex("op3"), -1);
    EXPECT_EQ(node->operand(1)->settings()->index, 1);
    ASSERT_EQ(changes.ports.size(), 1u);
    const PortChange change = changes.ports.front();
    EXPECT_EQ(change.type, PortChangeType::PortsRemoved);
    EXPECT_EQ(change.inPorts, QList<QtNodes::PortIndex>{1});
    EXPECT_EQ(change.next, undoData(1, 1));
    // Here the insert flag is 01 and the removed operand's state follows it. Only the first nine
    // bytes are compared: operation 0, position 1 and the flag.
    EXPECT_TRUE(change.previous.startsWith(QByteArray::fromHex("000000000000000101")));

    node->applyPortUndo(change.previous);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"}));
    EXPECT_EQ(captions(*node), (QStringList{"Op. 1:", "Op. 2:", "Op. 3:"}));
    EXPECT_EQ(values(*node), (QList<std::int32_t>{10, 20, 30})) << "undo brings the removed value back";
    node->applyPortUndo(change.next);
    EXPECT_EQ(values(*node), (QList<std::int32_t>{10, 30}));
}

TEST_F(VariableOperands, RemoveButtonsStopAtTheMinimum)
{
    ChangeRecorder changes(*node);
    // With two operands the node is at its minimum, so the request changes nothing and no port
    // change is reported.
    node->onDeleteOption(node->operand(0));
    EXPECT_EQ(node->operandCount(), 2);
    EXPECT_TRUE(changes.ports.empty());
    // Raises the count above the minimum first; otherwise the next refusal could come from the
    // minimum and not from the foreign operand.
    node->onAddOption();
    // The node this operand belongs to is a temporary that is gone after this statement; the
    // shared pointer keeps the operand itself alive.
    const QSharedPointer<BaseNodeParameter> stranger = sumNode()->operand(0);
    node->onDeleteOption(stranger);
    EXPECT_EQ(node->operandCount(), 3) << "only the node's own operands are removed";
}

TEST_F(VariableOperands, PortUndoIgnoresWhatItDoesNotKnow)
{
    ChangeRecorder changes(*node);
    // An unknown operation, a removal past the end, a removal at a negative position and data too
    // short for even the operation. The explicit length 1 is needed because the literal starts
    // with a null byte and would otherwise give an empty array.
    const QByteArray cases[] = {undoData(7, 0), undoData(1, 9), undoData(1, -1), QByteArray("\x00", 1)};
    for (const QByteArray& data : cases) {
        node->applyPortUndo(data);
        EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2"})) << data.toHex().toStdString();
    }
    // The two come from the removal requests at 9 and -1; the unknown operation and the short data
    // report nothing.
    EXPECT_EQ(changes.widgetChanges.size(), 2u)
        << "a remove or insert request reports a widget change even when it changed nothing";
    QByteArray insertFar;
    {
        QDataStream out(&insertFar, QIODevice::WriteOnly);
        // Position 40 lies far beyond the two operands, so the new one is put at the end and
        // becomes "op3". The false flag means that no operand state follows.
        out << qint32(0) << qint32(40) << false;
    }
    node->applyPortUndo(insertFar);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"})) << "a far position is clamped";
}

TEST_F(VariableOperands, LoweringTheCountKeepsNamesInStep)
{
    node->setOperandCount(5);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3", "op4", "op5"}));
    // Setting the count directly may go below the minimum of two that stops the remove button.
    // Operands are dropped from the end, so op1 keeps its 10, and the dropped names must no longer
    // be found.
    node->setOperandCount(1);
    EXPECT_EQ(portNames(*node), QStringList{"op1"});
    EXPECT_EQ(node->inPortIndex("op2"), -1);
    EXPECT_EQ(node->inPortIndex("op5"), -1);
    EXPECT_EQ(values(*node), QList<std::int32_t>{10});
    // Growing again after shrinking shows that names and lookups are rebuilt from the current
    // count and not left over from the earlier five.
    node->setOperandCount(3);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"}));
    EXPECT_EQ(node->inPortIndex("op3"), 2);
}

TEST_F(VariableOperands, ParameterUndoCountsOperands)
{
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        // The index counts inputs. This node has no fixed ones, so 1 is the second operand, whose
        // 20 is saved here and must return after the 99 below.
        node->saveParameter(out, 1);
    }
    node->operand(1)->setValue<std::int32_t>(99);
    QDataStream in(before);
    node->restoreParameter(in, 1);
    EXPECT_EQ(values(*node), (QList<std::int32_t>{10, 20}));
    QByteArray nothing;
    QDataStream out(&nothing, QIODevice::WriteOnly);
    // Index 2 is one past the last operand, and nothing at all is written for it.
    node->saveParameter(out, 2);
    EXPECT_TRUE(nothing.isEmpty());
}

namespace {

// A prototype has declared settings but no live parameters: its clone takes
// the fixed inputs from the declaration, before the operands.
TEST(VariableOperandsPrototype, CloneWithFixedParametersPutsThemBeforeTheOperands)
{
    // The prototype tests do not use the fixture, so each registers the parameter types itself
    // before it builds anything.
    ensureParameterTypes();
    NodeDescription d = describeTestSumIntegersNode();
    d.addParameter(integerInput(0, "Start:", "start").byDefault(5).range(-10, 10));
    const auto prototype = prototypeFromDescription(d);
    ASSERT_TRUE(prototype);
    const auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(prototype->clone(false));
    ASSERT_TRUE(node);
    // One fixed input plus the minimum of two operands.
    ASSERT_EQ(node->inputCount(), 3);
    EXPECT_EQ(portNames(*node), (QStringList{"start", "op1", "op2"}));
    EXPECT_EQ(node->parameterSettings(0)->id, QStringLiteral("start"));
    EXPECT_EQ(node->operandCount(), 2);
    EXPECT_EQ(node->inputOr(0, std::int32_t(-1)), 5);
}

// Nodes made from one prototype may share their input names: each still
// names and finds its own inputs when it or another changes, also a node
// made after the first one changed.
TEST(VariableOperandsPrototype, NodesOfOneTypeKeepTheirOwnInputNames)
{
    ensureParameterTypes();
    NodeDescription d = describeTestSumIntegersNode();
    d.addParameter(integerInput(0, "Start:", "start").byDefault(5));
    const auto prototype = prototypeFromDescription(d);
    // Makes a fresh clone at each call. When it is called matters below: third is made after first
    // has changed, and the last clone after second has changed too.
    const auto make = [&] {
        return std::dynamic_pointer_cast<VariableParamsCountNodeModel>(prototype->clone(false));
    };
    const auto first = make();
    const auto second = make();
    // The operand goes in ahead of the existing ones, yet the names still read op1, op2, op3,
    // because they are given by position.
    first->addOperand(0, false);
    const auto third = make();
    second->removeOperand(1);
    const QStringList made{"start", "op1", "op2"};
    EXPECT_EQ(portNames(*first), (QStringList{"start", "op1", "op2", "op3"}));
    EXPECT_EQ(portNames(*second), (QStringList{"start", "op1"}));
    EXPECT_EQ(portNames(*third), made);
    EXPECT_EQ(portNames(*make()), made);
    // Port indexes include the fixed input: "op3" is operand 2, so it is found at 1 + 2 = 3.
    EXPECT_EQ(first->inPortIndex(QStringLiteral("op3")), 3);
    EXPECT_EQ(second->inPortIndex(QStringLiteral("op2")), -1);
    EXPECT_EQ(third->inPortIndex(QStringLiteral("op2")), 2);
    EXPECT_EQ(third->inPortIndex(QStringLiteral("op3")), -1);
}

// Each input answers its own data type: a fixed input of another type before
// the operands, and operands added and removed.
TEST(VariableOperandsPrototype, EveryInputHasTheDataTypeOfItsParameter)
{
    ensureParameterTypes();
    NodeDescription d = describeTestSumIntegersNode();
    d.addParameter(decimalInput(0, "Scale:", "scale").byDefault(1.5));
    const auto node =
        std::dynamic_pointer_cast<VariableParamsCountNodeModel>(prototypeFromDescription(d)->clone(false));
    ASSERT_TRUE(node);
    // Reads the input count afresh at every call, so it fits the node after each change. A failed
    // ASSERT leaves only this lambda; the test goes on with its next step.
    const auto expectEachInputsType = [&](const char* when) {
        ASSERT_EQ(int(node->nPorts(QtNodes::PortType::In)), node->inputCount()) << when;
        for (int i = 0; i < node->inputCount(); ++i)
            EXPECT_EQ(node->dataType(QtNodes::PortType::In, QtNodes::PortIndex(i)).id,
                      node->parameter(i)->dataType().id)
                << when << ", input " << i;
    };
    // Without two different types in the node, the check would also pass if every port answered
    // with the same type.
    EXPECT_NE(node->parameter(0)->dataType().id, node->parameter(1)->dataType().id);
    expectEachInputsType("new");
    node->addOperand(0, false);
    // Three operands exist by now, so position 3 appends, while the call before inserted at the
    // front.
    node->addOperand(3, false);
    expectEachInputsType("two added");
    node->removeOperand(0);
    expectEachInputsType("one removed");
    // Replaces the template for operands made from now on. The existing ones stay integers, so the
    // one added next is a decimal operand among integer ones.
    node->setDynamicParameterSettings(settingsFromDeclaration(decimalInput(0, "", "").byDefault(0.5)));
    node->addOperand(node->operandCount(), false);
    EXPECT_NE(node->parameter(node->inputCount() - 1)->dataType().id, node->parameter(1)->dataType().id);
    expectEachInputsType("an operand of another template");
}

// A record read from the parse itself gives the state load gives for Qt's
// conversion of it (with an empty "parameters" where it has none): repeated
// members, numbers of every form, members of the wrong kind, counts out of
// range, escaped and non-ASCII keys. Nodes with a parameter of a type that
// does not read parsed records leave them to the conversion.
TEST(VariableOperandsPrototype, AParsedRecordLoadsAsItsQtConversion)
{
    ensureParameterTypes();
    NodeDescription d = describeTestSumIntegersNode();
    d.addParameter(booleanInput(0, "Round", "round").byDefault(true).checkable());
    d.addParameter(decimalInput(1, "Scale:", "scale").byDefault(1.5));
    const auto prototype = prototypeFromDescription(d);
    const auto makeNode = [&] {
        auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(prototype->clone(false));
        // Preset values make it visible when a record leaves an operand alone: it then still shows
        // 10 or 20 and not the default 0.
        for (int i = 0; i < node->operandCount(); ++i)
            node->operand(i)->setValue<std::int32_t>((i + 1) * 10);
        return node;
    };
    // The order matters, since entries 1 and 9 are picked by index further down. Several numbers
    // sit at limits: 2147483648 is one above the largest 32-bit integer, and 9007199254740993 is
    // 2^53 + 1, which a double cannot hold exactly.
    const char* records[] = {
        R"({"id": 3, "name": "TestSumIntegers", "parameters": {"round": {"value": false, "checked": true},
            "scale": {"value": 3}}, "dyn_parameters": {"op1": {"value": 5}, "op2": {"value": 2147483648}},
            "dyn_count": 2, "position": {"X": 1, "Y": 2}})",
        R"({"parameters": {"round": {"value": 1}, "scale": {"value": "x"}, "scale": {"value": -0.0}},
            "dyn_parameters": {"op1": {"value": 1}, "op1": {"value": 4}, "op2": {"value": 2.5},
            "op3": {"value": 1e2}}, "dyn_count": 3})",
        R"({"dyn_parameters": {"op1": {"value": null}, "op2": {}}, "dyn_count": 0})",
        R"({"parameters": [], "dyn_parameters": {"op1": {"value": 7}}, "dyn_count": "3"})",
        R"({"parameters": {"round": 5}, "dyn_parameters": [], "dyn_count": 4.5})",
        R"({"dyn_parameters": {"op\u00e91": {"value": 3}, "op\u0032": {"value": -9},
            "op3": {"value": 18446744073709551615}, "op4": {"value": 9007199254740993}}, "dyn_count": 4.5})",
        R"({"parameters": {"scale": {"value": 1e308, "checked": true}, "round": {"value": true, "checked": 1}},
            "dyn_parameters": {"op1": {"value": -2147483649, "checked": true}}, "dyn_count": 1})",
        R"({"dyn_parameters": {"op1": {"value": 1}}, "dyn_count": -1e300, "dyn_count": 2.9})",
        // Counts beyond the operands the record holds.
        R"({"dyn_parameters": {}, "dyn_count": 65535})",
        R"({"dyn_parameters": {"op2": {"value": 6}, "op1": {"value": 5}}, "dyn_count": 65535})",
        R"({"dyn_parameters": {"op1": {"value": 5}, "op1": {"value": 6}}, "dyn_count": 2})",
        R"({"dyn_parameters": {"op7": {"value": 7}}, "dyn_count": 7})",
    };
    // Many operands (each then found in one walk over the object), listed
    // from the last, one of them twice, with a member that is none.
    const auto manyOperands = [](const char* count) {
        // Starts with a member that is no operand, then lists op40 down to op1 with three times
        // their number, then op9 once more with -9. So op1 reads 3, op40 reads 120, and op9 reads
        // -9, not 27.
        std::string text = R"({"dyn_parameters": {"note": 1)";
        for (int k = 40; k >= 1; --k)
            text += ", \"op" + std::to_string(k) + "\": {\"value\": " + std::to_string(k * 3) + "}";
        return text + R"(, "op9": {"value": -9}}, "dyn_count": )" + count + "}";
    };
    const std::string many = manyOperands("40");
    std::vector<std::string> recordTexts(std::begin(records), std::end(records));
    recordTexts.push_back(many);
    // Forty entries with a count of a billion: the count must not decide how many operands are
    // made.
    recordTexts.push_back(manyOperands("1e9"));
    for (const std::string& record : recordTexts) {
        const char* text = record.c_str();
        rapidjson::Document parsed;
        parsed.Parse(text);
        ASSERT_FALSE(parsed.HasParseError()) << text;
        QJsonObject converted = QJsonDocument::fromJson(text).object();
        ASSERT_FALSE(converted.isEmpty()) << text;
        if (!converted.contains(QStringLiteral("parameters")))
            converted.insert(QStringLiteral("parameters"), QJsonObject());

        const auto direct = makeNode();
        // The result has three outcomes: no value when the node leaves the record to the
        // conversion, otherwise whether the load succeeded. That is why presence and truth are
        // checked separately.
        const std::optional<bool> loaded = direct->loadParsedRecord(parsed);
        ASSERT_TRUE(loaded.has_value()) << text;
        EXPECT_TRUE(*loaded) << text;
        const auto qt = makeNode();
        EXPECT_TRUE(qt->load(converted)) << text;
        EXPECT_EQ(direct->save(), qt->save()) << text;
        EXPECT_EQ(direct->operandCount(), qt->operandCount()) << text;
        for (int i = 0; i < qt->inputCount(); ++i) {
            // The use flags are compared input by input as well, including the one kept from
            // before the last change, and not just through the saved form.
            EXPECT_EQ(direct->parameter(i)->useValue, qt->parameter(i)->useValue) << text << ", input " << i;
            EXPECT_EQ(direct->parameter(i)->previousUseValue, qt->parameter(i)->previousUseValue) << text;
        }
    }
    // Spot checks of what both read, so that a fault common to both shows.
    rapidjson::Document parsed;
    parsed.Parse(records[1]);
    const auto node = makeNode();
    ASSERT_TRUE(node->loadParsedRecord(parsed).value_or(false));
    EXPECT_EQ(node->operandCount(), 3);
    // In this record op1 is given as 1 and then as 4, and the later one counts. The 2.5 for op2 is
    // no whole number, so its preset 20 stays, while 1e2 for op3 is accepted as 100.
    EXPECT_EQ(node->inputOr(node->fixedCount(), std::int32_t(-1)), 4);
    EXPECT_EQ(node->inputOr(node->fixedCount() + 1, std::int32_t(-1)), 20);
    EXPECT_EQ(node->inputOr(node->fixedCount() + 2, std::int32_t(-1)), 100);
    // A count reaches no further than the entries its record holds.
    parsed.Parse(records[9]);
    const auto held = makeNode();
    ASSERT_TRUE(held->loadParsedRecord(parsed).value_or(false));
    // The record asks for 65535 operands but holds entries for two, so two are made.
    ASSERT_EQ(held->operandCount(), 2);
    EXPECT_EQ(held->inputOr(held->fixedCount() + 1, std::int32_t(-1)), 6);
    parsed.Parse(many.c_str());
    const auto listed = makeNode();
    ASSERT_TRUE(listed->loadParsedRecord(parsed).value_or(false));
    ASSERT_EQ(listed->operandCount(), 40);
    EXPECT_EQ(listed->inputOr(listed->fixedCount(), std::int32_t(-1)), 3);
    // Offset 8 is op9, whose repeated entry wins over the first.
    EXPECT_EQ(listed->inputOr(listed->fixedCount() + 8, std::int32_t(-1)), -9);
    EXPECT_EQ(listed->inputOr(listed->fixedCount() + 39, std::int32_t(-1)), 120);

    // Text operands, and a text parameter before integer operands, are left
    // to the conversion, as are operands of an earlier template.
    NodeDescription texts = describeTestSumIntegersNode();
    texts.operands.operandTemplate = stringInput(0, "", "").byDefault("a");
    NodeDescription labelled = describeTestSumIntegersNode();
    labelled.addParameter(stringInput(0, "Label:", "label").byDefault("tag"));
    for (const NodeDescription& other : {texts, labelled}) {
        // `parsed` still holds the record with forty operands here and for the check after this
        // loop.
        const auto node = prototypeFromDescription(other)->clone(false);
        EXPECT_FALSE(node->loadParsedRecord(parsed).has_value()) << other.identifier;
        // A node that declines the record must be left as it was, so it is compared with a newly
        // made one. Otherwise the conversion would start from a half-loaded node.
        EXPECT_EQ(node->save(), prototypeFromDescription(other)->clone(false)->save()) << other.identifier;
    }
    const auto retemplated = makeNode();
    // The new template is an integer again, so the record is declined because the operands were
    // made from an earlier template and not because of their type.
    retemplated->setDynamicParameterSettings(settingsFromDeclaration(integerInput(0, "", "").byDefault(3)));
    EXPECT_FALSE(retemplated->loadParsedRecord(parsed).has_value());
}

// What a node shows of itself: its file form, and per input the whole
// definition (removable too), the state before the last change, the state
// now, and the input names.
QByteArray nodeState(VariableParamsCountNodeModel& node)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QJsonObject keeps its keys sorted, so equal contents give equal bytes here and whole states
    // can be compared as byte arrays.
    out << QJsonDocument(node.save()).toJson(QJsonDocument::Compact);
    for (int i = 0; i < node.inputCount(); ++i) {
        const QSharedPointer<BaseNodeParameter> input = node.parameter(i);
        input->settings()->saveToStream(out, SettingsPart::All);
        out << input->settings()->removable;
        input->savePreviousState(out);
        input->saveToStream(out);
    }
    out << portNames(node);
    return bytes;
}

// Nodes of a type are made from its prototype and share what they can with
// it; whatever one node's edit changes stays that node's own: neither its
// prototype (a node made afterwards) nor a node made before sees it.
TEST(VariableOperandsPrototype, AnEditOfANodeReachesNeitherItsPrototypeNorAnotherNode)
{
    ensureParameterTypes();
    NodeDescription d = describeTestSumIntegersNode();
    d.addParameter(integerInput(0, "Start:", "start").byDefault(5).range(-10, 10));
    using Node = VariableParamsCountNodeModel;
    // Returns a reference into the operand's own definition, so an edit writes straight through
    // it. If that definition were still shared with the prototype or another node, the comparisons
    // below would show the change there too.
    const auto integerDefinition = [](Node& node, int operand) -> IntegerNodeParameterSettings& {
        return settingsRefAs<IntegerNodeParameterSettings>(node.operand(operand)->settings());
    };
    const struct
    {
        const char* name;
        std::function<void(Node&)> edit;
    } edits[] = {
        {"an operand's value", [](Node& n) { n.operand(0)->setValue<std::int32_t>(77); }},
        {"an operand's use-value flag", [](Node& n) { n.operand(1)->useValue = !n.operand(1)->useValue; }},
        {"an operand's state before its change",
         [](Node& n) {
             n.operand(1)->setValue<std::int32_t>(12);
             // The notification takes an input index, so the fixed inputs are added to the
             // operand's position: with one fixed input, operand 1 is input 2.
             n.operand(1)->notifyPropertyChanged(n.fixedCount() + 1);
         }},
        {"an operand's default and range",
         [&](Node& n) {
             integerDefinition(n, 0).defaultValue = 9;
             integerDefinition(n, 0).minimum = -3;
             integerDefinition(n, 1).units = QStringLiteral("px");
         }},
        {"an operand's caption, key and tool tip",
         [](Node& n) {
             n.operand(1)->settings()->caption = QStringLiteral("Edited:");
             n.operand(1)->settings()->id = QStringLiteral("edited");
             n.operand(0)->settings()->tooltip = QStringLiteral("tip");
         }},
        {"an operand's remove button", [](Node& n) { n.operand(0)->settings()->removable = false; }},
        {"an operand added before the others", [](Node& n) { n.addOperand(0, false); }},
        {"an operand removed", [](Node& n) { n.removeOperand(0); }},
        {"the fixed input's value", [](Node& n) { n.parameter(0)->setValue<std::int32_t>(-4); }},
        {"a record read",
         [](Node& n) {
             EXPECT_TRUE(n.load(QJsonDocument::fromJson(R"({"parameters": {"start": {"value": 3}},
                 "dyn_parameters": {"op1": {"value": 1}, "op2": {"value": 2}, "op3": {"value": 3}},
                 "dyn_count": 3})")
                                    .object()));
         }},
    };
    // Each edit runs twice with a new prototype: once on the prototype's first node, and once on a
    // later node with another made before it.
    for (const auto& c : edits) {
        // The first node made from a prototype names its operands, and the
        // nodes made after it start from what it named.
        {
            const auto prototype = prototypeFromDescription(d);
            const auto first = std::dynamic_pointer_cast<Node>(prototype->clone(false));
            // Taken before the edit, as the state that a node made afterwards must still have.
            const QByteArray made = nodeState(*first);
            c.edit(*first);
            EXPECT_EQ(nodeState(*std::dynamic_pointer_cast<Node>(prototype->clone(false))), made)
                << c.name << ": a node made after the first one, which was edited";
        }
        const auto prototype = prototypeFromDescription(d);
        const auto make = [&] { return std::dynamic_pointer_cast<Node>(prototype->clone(false)); };
        const auto before = make();
        const QByteArray made = nodeState(*before);
        const auto edited = make();
        // The two nodes must start out equal, or the differences checked next would say nothing
        // about the edit.
        ASSERT_EQ(nodeState(*edited), made) << c.name;
        c.edit(*edited);
        // An edit without effect would let the two checks after it pass for nothing.
        EXPECT_NE(nodeState(*edited), made) << c.name << ": the edit shows in the edited node";
        EXPECT_EQ(nodeState(*before), made) << c.name << ": a node made before";
        EXPECT_EQ(nodeState(*make()), made) << c.name << ": a node made afterwards";
    }

    // Inputs that start from the same default keep their own previous
    // values, in one node and across nodes.
    const auto prototype = prototypeFromDescription(d);
    const auto previousState = [](BaseNodeParameter& input) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        input.savePreviousState(out);
        return bytes;
    };
    const auto first = std::dynamic_pointer_cast<Node>(prototype->clone(false));
    const auto second = std::dynamic_pointer_cast<Node>(prototype->clone(false));
    // Read from operand 0 before anything changes. It also serves as the yardstick for operand 1,
    // because both operands start from the same default.
    const QByteArray fresh = previousState(*first->operand(0));
    first->operand(1)->setValue<std::int32_t>(12);
    first->operand(1)->notifyPropertyChanged(first->fixedCount() + 1);
    EXPECT_NE(previousState(*first->operand(1)), fresh);
    EXPECT_EQ(previousState(*first->operand(0)), fresh) << "another input of the edited node";
    EXPECT_EQ(previousState(*second->operand(1)), fresh) << "the same input of another node";
}

} // namespace

} // namespace variableOperandsTest
