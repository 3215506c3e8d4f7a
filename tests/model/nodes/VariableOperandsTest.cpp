// Operands added and removed, with their port undo data.
#include <gtest/gtest.h>

#include <QIODevice>

#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/ChangeRecorder.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace variableOperandsTest {

namespace {
std::shared_ptr<VariableParamsCountNodeModel> sumNode()
{
    return std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(false));
}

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

QList<std::int32_t> values(VariableParamsCountNodeModel& node)
{
    QList<std::int32_t> result;
    for (int i = 0; i < node.inputCount(); ++i) {
        result.append(node.inputOr(i, std::int32_t(-1)));
    }
    return result;
}

QByteArray undoData(qint32 op, qint32 position)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << op << position;
    return bytes;
}

class VariableOperands : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    EXPECT_EQ(node->inPortIndex("operand1"), 0);
    EXPECT_EQ(node->inPortName(5), "");
    EXPECT_EQ(node->inPortName(-1), "");
    EXPECT_FALSE(node->helpText().isEmpty()) << "nodes keep their type's help text";
    EXPECT_TRUE(node->supportsPortUndo());
}

TEST_F(VariableOperands, AddButtonAddsAnUndoableOperand)
{
    ChangeRecorder changes(*node);
    node->onAddOption();
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"}));
    EXPECT_EQ(node->inPortIndex("op3"), 2);
    ASSERT_EQ(changes.ports.size(), 1u);
    const PortChange& change = changes.ports.front();
    const QByteArray previous = change.previous;
    const QByteArray next = change.next;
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
    EXPECT_EQ(values(*node), (QList<std::int32_t>{10, 20, 0}));
    EXPECT_EQ(changes.widgetChanges.size(), 3u);
}

TEST_F(VariableOperands, RemovingRenamesTheFollowingOperands)
{
    node->onAddOption();
    node->operand(2)->setValue<std::int32_t>(30);
    ChangeRecorder changes(*node);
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
    node->onDeleteOption(node->operand(0));
    EXPECT_EQ(node->operandCount(), 2);
    EXPECT_TRUE(changes.ports.empty());
    node->onAddOption();
    const QSharedPointer<BaseNodeParameter> stranger = sumNode()->operand(0);
    node->onDeleteOption(stranger);
    EXPECT_EQ(node->operandCount(), 3) << "only the node's own operands are removed";
}

TEST_F(VariableOperands, PortUndoIgnoresWhatItDoesNotKnow)
{
    ChangeRecorder changes(*node);
    const QByteArray cases[] = {undoData(7, 0), undoData(1, 9), undoData(1, -1), QByteArray("\x00", 1)};
    for (const QByteArray& data : cases) {
        node->applyPortUndo(data);
        EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2"})) << data.toHex().toStdString();
    }
    EXPECT_EQ(changes.widgetChanges.size(), 2u)
        << "a remove or insert request reports a widget change even when it changed nothing";
    QByteArray insertFar;
    {
        QDataStream out(&insertFar, QIODevice::WriteOnly);
        out << qint32(0) << qint32(40) << false;
    }
    node->applyPortUndo(insertFar);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"})) << "a far position is clamped";
}

TEST_F(VariableOperands, LoweringTheCountKeepsNamesInStep)
{
    node->setOperandCount(5);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3", "op4", "op5"}));
    node->setOperandCount(1);
    EXPECT_EQ(portNames(*node), QStringList{"op1"});
    EXPECT_EQ(node->inPortIndex("op2"), -1);
    EXPECT_EQ(node->inPortIndex("op5"), -1);
    EXPECT_EQ(values(*node), QList<std::int32_t>{10});
    node->setOperandCount(3);
    EXPECT_EQ(portNames(*node), (QStringList{"op1", "op2", "op3"}));
    EXPECT_EQ(node->inPortIndex("op3"), 2);
}

TEST_F(VariableOperands, ParameterUndoCountsOperands)
{
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        node->saveParameter(out, 1);
    }
    node->operand(1)->setValue<std::int32_t>(99);
    QDataStream in(before);
    node->restoreParameter(in, 1);
    EXPECT_EQ(values(*node), (QList<std::int32_t>{10, 20}));
    QByteArray nothing;
    QDataStream out(&nothing, QIODevice::WriteOnly);
    node->saveParameter(out, 2);
    EXPECT_TRUE(nothing.isEmpty());
}

namespace {

// A prototype has declared settings but no live parameters: its clone takes
// the fixed inputs from the declaration, before the operands.
TEST(VariableOperandsPrototype, CloneWithFixedParametersPutsThemBeforeTheOperands)
{
    ensureParameterTypes();
    NodeDescription d = describeTestSumIntegersNode();
    d.addParameter(integerInput(0, "Start:", "start").byDefault(5).range(-10, 10));
    const auto prototype = prototypeFromDescription(d);
    ASSERT_TRUE(prototype);
    const auto node = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(prototype->clone(false));
    ASSERT_TRUE(node);
    ASSERT_EQ(node->inputCount(), 3);
    EXPECT_EQ(portNames(*node), (QStringList{"start", "op1", "op2"}));
    EXPECT_EQ(node->parameterSettings(0)->id, QStringLiteral("start"));
    EXPECT_EQ(node->operandCount(), 2);
    EXPECT_EQ(node->inputOr(0, std::int32_t(-1)), 5);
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
    const auto expectEachInputsType = [&](const char* when) {
        ASSERT_EQ(int(node->nPorts(QtNodes::PortType::In)), node->inputCount()) << when;
        for (int i = 0; i < node->inputCount(); ++i)
            EXPECT_EQ(node->dataType(QtNodes::PortType::In, QtNodes::PortIndex(i)).id,
                      node->parameter(i)->dataType().id)
                << when << ", input " << i;
    };
    EXPECT_NE(node->parameter(0)->dataType().id, node->parameter(1)->dataType().id);
    expectEachInputsType("new");
    node->addOperand(0, false);
    node->addOperand(3, false);
    expectEachInputsType("two added");
    node->removeOperand(0);
    expectEachInputsType("one removed");
    node->setDynamicParameterSettings(settingsFromDeclaration(decimalInput(0, "", "").byDefault(0.5)));
    node->addOperand(node->operandCount(), false);
    EXPECT_NE(node->parameter(node->inputCount() - 1)->dataType().id, node->parameter(1)->dataType().id);
    expectEachInputsType("an operand of another template");
}

} // namespace

} // namespace variableOperandsTest
