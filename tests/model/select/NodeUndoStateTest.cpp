/*
 * Checks what the switch and select nodes write as undo state and what comes back when it is
 * replayed. Each test takes bytes from a node or builds a record, changes or prepares the node,
 * then feeds the bytes back and looks at the restored values as well as those that must stay as
 * edited. Three routes are covered: the state of the whole node, the property record that goes
 * with propertyChanged, and the port record taken by applyPortUndo.
 */
#include "tests/model/select/SelectTestSupport.h"
#include "tests/model/select/SwitchTestSupport.h"

#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/select/BytesHelpers.h"

#include "model/select/rows/TypesListNodeWidgetItem.h"

#include <gtest/gtest.h>

namespace {

// The state the delete-custom-node command keeps: which inputs each node
// puts into it, and that restoring it brings exactly those back.
TEST(NodeUndoState, EachNodeRestoresTheInputsItKeeps)
{
    auto switchNode = newIntegerSwitch();
    switchNode->parameter(1)->setValue<std::int32_t>(4);
    switchNode->onAddCondition();
    const QByteArray switchState = streamBytes([&](QDataStream& s) { switchNode->saveUndoState(s); });
    // Constant and condition both change after the save. The restore takes the constant from 9
    // back to 4, while the condition keeps its 30.
    switchNode->parameter(1)->setValue<std::int32_t>(9);
    integerCondition(*switchNode, 0).value = 30;
    QDataStream switchIn(switchState);
    switchNode->restoreUndoState(switchIn);
    EXPECT_EQ(integerConstant(*switchNode->parameter(1)), 4);
    EXPECT_EQ(integerCondition(*switchNode, 0).value, 30) << "conditions are not part of it";

    auto select = integerOptionsNode({1, 2});
    select->parameter(0)->setValue<std::int32_t>(2);
    const QByteArray selectState = streamBytes([&](QDataStream& s) { select->saveUndoState(s); });
    // The options were built with the constants 100 and 101. Zeroing them after the save proves
    // that the values read below come from the stream.
    select->option(0)->parameter()->setValue<std::int32_t>(0);
    select->option(1)->parameter()->setValue<std::int32_t>(0);
    select->parameter(0)->setValue<std::int32_t>(7);
    QDataStream selectIn(selectState);
    select->restoreUndoState(selectIn);
    EXPECT_EQ(integerConstant(*select->option(0)->parameter()), 100);
    EXPECT_EQ(integerConstant(*select->option(1)->parameter()), 101);
    EXPECT_EQ(integerConstant(*select->parameter(0)), 7) << "the index is not part of it";

    auto boolean = newSelectByBoolean();
    boolean->parameter(0)->setValue(true);
    boolean->parameter(2)->setValue(true);
    const QByteArray booleanState = streamBytes([&](QDataStream& s) { boolean->saveUndoState(s); });
    // Selector and False option both flip after the save, so a true read back below cannot be a
    // leftover.
    boolean->parameter(0)->setValue(false);
    boolean->parameter(2)->setValue(false);
    QDataStream booleanIn(booleanState);
    boolean->restoreUndoState(booleanIn);
    bool value = false;
    ASSERT_TRUE(boolean->parameter(0)->getValue(value));
    EXPECT_TRUE(value);
    ASSERT_TRUE(boolean->parameter(2)->getValue(value));
    EXPECT_TRUE(value);
}

TEST(NodeUndoState, BooleanSelectTypeChangeWithinAValueTypeUndoes)
{
    auto node = newSelectByBoolean(true);
    node->typesListItem()->chooseType(toInt(NodeParameterType::FileName));
    node->parameter(1)->setValue(QStringLiteral("t.txt"));
    node->parameter(2)->setValue(QStringLiteral("f.txt"));
    QByteArray undo;
    QByteArray redo;
    // Declared after the two byte arrays and so destroyed before them, which disconnects the
    // lambda while the arrays it writes to still exist.
    QObject context;
    QObject::connect(node.get(), &BaseNodeDataModel::propertyChanged, &context,
                     [&](BaseNodeDataModel*, qint32 i) {
                         undo = streamBytes([&](QDataStream& s) { node->saveParameterUndoState(s, i); });
                         redo = streamBytes([&](QDataStream& s) { node->saveParameter(s, i); });
                     });
    SignalRecorder<BaseNodeDataModel*, QByteArray, QByteArray, PortChangeType, QList<QtNodes::PortIndex>,
                   QList<QtNodes::PortIndex>>
        ports(node.get(), &BaseNodeDataModel::nodePortsChanged);
    node->typesListItem()->chooseType(toInt(NodeParameterType::Path));
    EXPECT_EQ(ports.count(), 0);
    // A property record for the type is a big-endian qint32 type and a state flag. The redo holds
    // type 8, Path, and no state; the undo holds type 7, FileName, and flag 1, with the old
    // constants behind it.
    EXPECT_EQ(hexText(redo), QStringLiteral("00 00 00 08 00"));
    ASSERT_TRUE(undo.startsWith(QByteArray::fromHex("00000007"
                                                    "01")));
    QString text;
    ASSERT_TRUE(node->parameter(1)->getValue(text));
    EXPECT_EQ(text, QString());

    QDataStream in(undo);
    // Index -1 addresses the option type here, not an input.
    node->restoreParameter(in, -1);
    EXPECT_EQ(node->currentOptionType(), toInt(NodeParameterType::FileName));
    EXPECT_EQ(node->typesListItem()->currentType(), toInt(NodeParameterType::FileName));
    ASSERT_TRUE(node->parameter(1)->getValue(text));
    EXPECT_EQ(text, QStringLiteral("t.txt"));
    ASSERT_TRUE(node->parameter(2)->getValue(text));
    EXPECT_EQ(text, QStringLiteral("f.txt"));

    QDataStream redoIn(redo);
    node->restoreParameter(redoIn, -1);
    EXPECT_EQ(node->currentOptionType(), toInt(NodeParameterType::Path));
    // Records of a type the node cannot make change nothing.
    QDataStream foreign(QByteArray::fromHex("0000006301"));
    // 0x63 is type 99. The property record claims to carry state and the port record does not;
    // both must leave Path in place.
    node->restoreParameter(foreign, -1);
    node->applyPortUndo(QByteArray::fromHex("0000006300"));
    EXPECT_EQ(node->currentOptionType(), toInt(NodeParameterType::Path));
}

TEST(NodeUndoState, KeyedTypeRecordWithAnotherCountKeepsFreshOptions)
{
    auto node = integerOptionsNode({1, 2});
    // A type record with state for three options, replayed on two.
    const QByteArray record =
        streamBytes([](QDataStream& s) { s << qint32(2) << qint32(0) << true << qint32(3); });
    // The record reads as operation 2 for a type change, type 0, state present, count 3. Three
    // does not match the node's two options, so the type is applied without the state, and option
    // 1 reads the Boolean default instead of its old 101.
    node->applyPortUndo(record);
    EXPECT_EQ(node->currentOptionType(), 0);
    EXPECT_EQ(node->optionCount(), 2);
    // Preset to the opposite of the expected result, so the check fails if getValue writes
    // nothing.
    bool value = true;
    ASSERT_TRUE(node->option(1)->parameter()->getValue(value));
    EXPECT_FALSE(value);
    EXPECT_EQ(integerOption(*node, 1).indexValue(), 2) << "keys survive every type change";
}

} // namespace
