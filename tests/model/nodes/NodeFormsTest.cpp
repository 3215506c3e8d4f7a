// The node blocks in binary, QDataStream and JSON form.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include <rapidjson/document.h>

#include <cstring>

#include "base/catalogue/NodeDescription.h"
#include "base/values/RapidJsonBridge.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/NodeForms.h"
#include "model/nodes/StartModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "tests/catalogue/support/TestNodeTypes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace nodeFormsTest {

namespace {
// A command description needs an action to run. The tests here store and load nodes without
// running them, so reporting success is all it does.
void reportOk(CatalogueNode& node, bool)
{
    node.reportExecuted(noErr);
}

// The defaults, true for "a" and 7 for "b", are what the expected records below contain, so
// changing them breaks those. The key of "b" can be chosen, to try names outside Latin-1.
std::shared_ptr<BaseNodeDataModel> commandNode(bool checkable, const std::string& keyOfB = "b")
{
    NodeDescription d = describeCommandNode(reportOk, "Command", "TestCommand", checkable);
    d.addParameter(booleanInput(0, "A", "a").byDefault(true));
    d.addParameter(integerInput(1, "B", keyOfB).byDefault(7).range(-1000, 1000).step(1));
    return prototypeFromDescription(d)->clone(false);
}

std::shared_ptr<VariableParamsCountNodeModel> sumNode()
{
    return std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
        prototypeFromDescription(describeTestSumIntegersNode())->clone(false));
}

// Shares its name with the description function that commandNode calls, and has to stay below it.
// Declared earlier in this namespace, it would hide the other one there and the call would no
// longer compile.
std::int32_t integerInput(BaseNodeDataModel& node, int index)
{
    // The fallback is a number that no test expects, so an input without a value fails visibly.
    return node.inputOr(index, std::int32_t(-12345));
}

QJsonObject json(const char* text)
{
    // Text that does not parse yields an empty object and no error, so a typo in a record shows up
    // merely as a failed comparison or load.
    return QJsonDocument::fromJson(text).object();
}

class NodeForms : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};
} // namespace

TEST_F(NodeForms, BlocksMatchTheirLayouts)
{
    auto checkable = commandNode(true);
    checkable->setCheckValue(1);
    auto sum = sumNode();
    sum->setOperandCount(3);
    // The operands get 1, 2 and 3, different from each other so that a swapped order changes the
    // bytes.
    for (int i = 0; i < 3; ++i) {
        sum->operand(i)->setValue<std::int32_t>(i + 1);
    }
    auto scale = prototypeFromDescription(describeTestScaleIntegerNode())->clone(false);
    const struct
    {
        const char* fixture;
        std::shared_ptr<BaseNodeDataModel> node;
        bool stream;
    } cases[] = {
        {"command_plain.binary.hex", commandNode(false), false},
        {"command_checkable.binary.hex", checkable, false},
        {"command_checkable.stream.hex", checkable, true},
        {"scale_pure.binary.hex", scale, false},
        {"sum_operands.binary.hex", sum, false},
        {"sum_operands.stream.hex", sum, true},
    };
    for (const auto& c : cases) {
        // The checkable command and the sum are written in both forms from the same node, so the
        // two fixtures of each describe equal contents.
        const QByteArray written = c.stream ? streamBlock(*c.node) : binaryBlock(*c.node);
        EXPECT_EQ(written.toHex(' '), hexFixture(c.fixture).toHex(' ')) << c.fixture;
    }
}

TEST_F(NodeForms, BlocksReadBackIntoFreshNodes)
{
    const QByteArray binary = hexFixture("command_checkable.binary.hex");
    auto node = commandNode(true);
    // The block holds 7, which is also the default of "b". Setting 0 first makes sure that the 7
    // checked below was really read.
    node->parameter(1)->setValue<std::int32_t>(0);
    BinaryStreamReader reader(binary);
    ASSERT_TRUE(node->readBinary(reader, 252));
    // The node must use up exactly its own bytes, since in a longer stream whatever comes next
    // starts right there.
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_EQ(node->checkValue(), 1);
    EXPECT_EQ(integerInput(*node, 1), 7);

    const QByteArray stream = hexFixture("command_checkable.stream.hex");
    auto fromStream = commandNode(true);
    fromStream->parameter(1)->setValue<std::int32_t>(0);
    QDataStream in(stream);
    ASSERT_TRUE(fromStream->read(in, 252));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(fromStream->checkValue(), 1);
    EXPECT_EQ(integerInput(*fromStream, 1), 7);

    // A node that is not checkable reads the stored check value and drops it.
    auto plain = commandNode(false);
    // These are the same bytes that gave a check value of 1 above. The value still has to be read
    // past, otherwise the entry count behind it would be taken from the wrong place.
    BinaryStreamReader again(binary);
    ASSERT_TRUE(plain->readBinary(again, 252));
    EXPECT_EQ(plain->checkValue(), 0);
    EXPECT_EQ(again.bytesLeft(), 0);
}

TEST_F(NodeForms, EntriesOfPortsWithoutParameterAreSkipped)
{
    QByteArray data;
    // The layout built here is a one-byte check value, a two-byte entry count, and then for each
    // entry its key, the size of its block and the block itself.
    binary::appendUInt8(data, 0);
    binary::appendUInt16(data, 4);
    for (const char* key : {"sequence", "checkStatus", "gone", "b"}) {
        QByteArray block;
        binary::appendUInt8(block, 0);
        binary::appendInt32(block, 1);
        // The unknown entries carry 5 and "b" carries 8. Each block has 1 + 4 + 4 = 9 bytes, and
        // skipping the first three by that size is what makes "b" readable.
        binary::appendInt32(block, key[0] == 'b' ? 8 : 5);
        binary::appendString(data, std::string(key));
        binary::appendUInt32(data, static_cast<quint32>(block.size()));
        data.append(block);
    }
    for (bool checkable : {false, true}) {
        auto node = commandNode(checkable);
        BinaryStreamReader reader(data);
        ASSERT_TRUE(node->readBinary(reader, 252));
        EXPECT_EQ(integerInput(*node, 1), 8);
        EXPECT_EQ(node->inputOr(0, false), true) << "a keeps its default";
        EXPECT_EQ(reader.bytesLeft(), 0);
    }
}

TEST_F(NodeForms, DamagedBinaryBlocksThrowTheReadersMessages)
{
    const QByteArray good = hexFixture("command_plain.binary.hex");
    // The first three bytes are the check value and the entry count, so the next thing read is a
    // key. Its length claims 200 bytes where two follow.
    QByteArray longString = good.left(3);
    binary::appendUInt32(longString, 200);
    longString.append("ab");
    // Offset 23 is reached after 3 leading bytes, 15 for entry "a" (key 4 + 1, size 4, block 6)
    // and 5 for the key "b". The lowest byte of a size comes first, so 0x0a means 10.
    QByteArray oversized = good;
    oversized[23] = char(0x0a); // block "b" claims 10 bytes, 9 are there
    const struct
    {
        const char* name;
        QByteArray data;
        const char* message;
    } cases[] = {
        {"nothing", QByteArray(), "Not enough data to read bool type"},
        {"no count", good.left(2), "Not enough data to read arithmetic type"},
        {"key longer than the data", longString, "Error reading string"},
        {"block past the end", oversized, "Seek beyond boundaries!"},
        {"value cut short", good.left(good.size() - 3), "Not enough data to read arithmetic type"},
    };
    for (const auto& c : cases) {
        auto node = commandNode(false);
        BinaryStreamReader reader(c.data);
        try {
            node->readBinary(reader, 252);
            // Reached when nothing was thrown, as the exception would have jumped past it. The
            // messages are compared word for word, so rewording them in the reader breaks this
            // test.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
    }
}

TEST_F(NodeForms, DamagedStreamBlocksAreRefused)
{
    const QByteArray good = hexFixture("command_checkable.stream.hex");
    // The first block's size takes the bytes 10 to 13, highest first. Setting byte 10 to 0xff
    // therefore turns on the sign, while byte 13 changes the low end.
    QByteArray negative = good;
    negative[10] = char(0xff); // first block size becomes negative
    QByteArray oversized = good;
    oversized[13] = char(0x40); // first block claims 0x40 bytes
    QByteArray manyEntries = good;
    manyEntries[6] = char(0x30); // 0x3002 entries
    const struct
    {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"nothing", QByteArray()},         {"cut in the check value", good.left(3)},
        {"cut in a key", good.left(9)},    {"negative size", negative},
        {"block past the end", oversized}, {"more entries than data", manyEntries},
    };
    for (const auto& c : cases) {
        auto node = commandNode(true);
        QDataStream in(c.data);
        // The stream form reports damage through its return value, where the binary form throws.
        EXPECT_FALSE(node->read(in, 252)) << c.name;
    }
}

TEST_F(NodeForms, StreamKeysKeepEveryCharacter)
{
    // "größe" fits Latin-1 while the last two keys do not, so both ways of storing a name are
    // used. If a key did not survive, "b" would keep its default of 7 instead of -77.
    for (const std::string key : {"b", "größe", "名前", "ключ"}) {
        auto node = commandNode(true, key);
        node->parameter(1)->setValue<std::int32_t>(-77);
        const QByteArray bytes = streamBlock(*node);
        auto copy = commandNode(true, key);
        QDataStream in(bytes);
        ASSERT_TRUE(copy->read(in, 252)) << key;
        EXPECT_EQ(integerInput(*copy, 1), -77) << key;
    }
}

TEST_F(NodeForms, ShortNamesAreLatin1WhereLatin1HoldsThem)
{
    // Two bytes of length come before Latin-1 text. A name outside Latin-1 starts with ffff, then
    // a four-byte count of bytes and UTF-16 with the high byte first: 2 bytes, 540d.
    const struct
    {
        QString key;
        QByteArray bytes;
    } cases[] = {
        {"ab", QByteArray::fromHex("00026162")},
        {QString::fromUtf8("é"), QByteArray::fromHex("0001e9")},
        {QString(), QByteArray::fromHex("0000")},
        {QString::fromUtf8("名"), QByteArray::fromHex("ffff00000002540d")},
    };
    for (const auto& c : cases) {
        QByteArray written;
        {
            QDataStream out(&written, QIODevice::WriteOnly);
            nodeforms::writeShortName(out, c.key);
        }
        EXPECT_EQ(written.toHex(), c.bytes.toHex()) << c.key.toStdString();
        QDataStream in(written);
        QString read;
        ASSERT_TRUE(nodeforms::readShortName(in, read));
        // Comparing QStrings makes no difference between null and empty, so the null key passes
        // whichever of the two is read back.
        EXPECT_EQ(read, c.key);
    }
    QByteArray latin1;
    {
        QDataStream out(&latin1, QIODevice::WriteOnly);
        // Two bytes of length reach 65535 at most, so 70000 characters are cut. Here ffff is an
        // ordinary length, whereas in writeShortName it announces the UTF-16 form, so the two
        // kinds of reader cannot be exchanged.
        writeShortLatin1String(out, QString(70000, QChar('x')));
    }
    EXPECT_EQ(latin1.size(), 2 + 65535) << "cut to 65535 bytes";
    QDataStream in(latin1);
    QString read;
    ASSERT_TRUE(readShortLatin1String(in, read));
    EXPECT_EQ(read.size(), 65535);
}

TEST_F(NodeForms, JsonFormsKeyForKey)
{
    auto checkable = commandNode(true);
    checkable->setCheckValue(1);
    auto sum = sumNode();
    sum->setOperandCount(3);
    for (int i = 0; i < 3; ++i) {
        sum->operand(i)->setValue<std::int32_t>(i + 1);
    }
    StartModel start(false);
    const struct
    {
        const char* name;
        QJsonObject saved;
        const char* expected;
    } cases[] = {
        {"checkable command", checkable->save(),
         R"({"name": "TestCommand", "checked_value": 1,
             "parameters": {"a": {"type": 0, "value": true}, "b": {"type": 1, "value": 7}}})"},
        {"plain command", commandNode(false)->save(),
         R"({"name": "TestCommand", "parameters": {"a": {"type": 0, "value": true}, "b": {"type": 1, "value": 7}}})"},
        {"pure", prototypeFromDescription(describeTestScaleIntegerNode())->clone(false)->save(),
         R"({"name": "TestScaleInteger", "parameters": {"value": {"type": 1, "value": 3},
             "percent": {"type": 1, "value": 200}, "round": {"type": 0, "value": true}}})"},
        {"operands", sum->save(),
         R"({"name": "TestSumIntegers", "parameters": {}, "dyn_count": 3, "dyn_parameters": {
             "op1": {"type": 1, "value": 1}, "op2": {"type": 1, "value": 2}, "op3": {"type": 1, "value": 3}}})"},
        {"start", start.save(), R"({"name": "StartNode"})"},
    };
    for (const auto& c : cases) {
        // Objects are compared by key and value, so the order of the keys in the expected text
        // does not matter. An additional or a lacking key does fail, such as a checked_value on
        // the plain command.
        EXPECT_EQ(c.saved, json(c.expected))
            << c.name << ": " << QJsonDocument(c.saved).toJson().toStdString();
    }
}

TEST_F(NodeForms, JsonLoadsTakeWhatIsThere)
{
    auto node = commandNode(true);
    node->setCheckValue(1);
    // The load fails for lack of parameters, yet the check value has already gone from 1 to 0. A
    // false result therefore does not mean that the node is unchanged.
    EXPECT_FALSE(node->load(json(R"({"name": "TestCommand", "checked_value": 0})"))) << "no parameters";
    EXPECT_EQ(node->checkValue(), 0);
    EXPECT_FALSE(node->load(json(R"({"parameters": [1]})")));
    // The record has no "a", which is no error: entries that are absent leave their parameters
    // alone.
    EXPECT_TRUE(node->load(json(R"({"checked_value": "1", "parameters": {"b": {"type": 1, "value": 42}}})")));
    EXPECT_EQ(node->checkValue(), 0) << "a checked value that is no number is not taken";
    EXPECT_EQ(integerInput(*node, 1), 42);

    StartModel start(false);
    // A start node stores nothing but its name, so an empty object and an empty block are complete
    // input for it, and both of its blocks are written empty.
    EXPECT_TRUE(start.load(QJsonObject()));
    QByteArray nothing;
    BinaryStreamReader reader(nothing);
    EXPECT_TRUE(start.readBinary(reader, 252));
    EXPECT_TRUE(binaryBlock(start).isEmpty());
    EXPECT_TRUE(streamBlock(start).isEmpty());
}

TEST_F(NodeForms, OldOperandsReadThroughTheirAliases)
{
    const QByteArray data = hexFixture("sum_version219.binary.hex");
    auto sum = sumNode();
    BinaryStreamReader reader(data);
    ASSERT_TRUE(sum->readBinary(reader, 219));
    EXPECT_EQ(sum->operandCount(), 2);
    EXPECT_EQ(integerInput(*sum, 0), 10);
    EXPECT_EQ(integerInput(*sum, 1), 20);
    // The two bytes left are a marker, 0xffee, behind the node's data. Reading it intact shows
    // that the node stopped neither too early nor too late.
    ASSERT_EQ(reader.bytesLeft(), 2) << "the reader stands after the node's entries";
    quint16 next = 0;
    reader.readUInt16(next);
    EXPECT_EQ(next, 0xffee);
    EXPECT_EQ(sum->inPortIndex("operand2"), sum->inPortIndex("op2"));
    // The comparison above would also hold if both names were unknown and gave -1, so the index
    // itself is checked too.
    EXPECT_EQ(sum->inPortIndex("operand2"), 1);
}

TEST_F(NodeForms, OperandBlockSizesDecideWhereTheNextStarts)
{
    const QByteArray data = hexFixture("sum_misfit_block.binary.hex");
    auto sum = sumNode();
    BinaryStreamReader reader(data);
    // The stored size of a block, and not the number of bytes its value used, leads to the next
    // entry. The marker behind the last operand has to be intact as well.
    ASSERT_TRUE(sum->readBinary(reader, 252));
    EXPECT_EQ(integerInput(*sum, 0), 5);
    EXPECT_EQ(integerInput(*sum, 1), 6);
    quint16 next = 0;
    reader.readUInt16(next);
    EXPECT_EQ(next, 0xffee);

    // After 0000 for no fixed entries, ffff claims 65,535 operands while four bytes follow. The
    // count must be refused before operands are made, so the node keeps the two it started with.
    QByteArray hugeCount = QByteArray::fromHex("0000ffff09000000");
    auto other = sumNode();
    BinaryStreamReader short_(hugeCount);
    EXPECT_THROW(other->readBinary(short_, 252), std::runtime_error);
    EXPECT_EQ(other->operandCount(), 2) << "no operands are made for data that is not there";
}

// A record's count makes no more operands than the record lists (files
// list every operand): a count of 65,535 over no operands makes one.
TEST_F(NodeForms, OperandCountsFromJsonAreBoundedByTheOperandsListed)
{
    // The count is held between 1 and the number of operands listed: 5 with one listed gives 1,
    // and 2 with three listed gives 2. Without a list, or with a count that is no number, the node
    // keeps its two.
    const struct
    {
        const char* text;
        int count;
    } cases[] = {
        {R"({"dyn_count": 5, "dyn_parameters": {"op5": {"type": 1, "value": 9}}})", 1},
        {R"({"dyn_count": 1, "dyn_parameters": {}})", 1},
        {R"({"dyn_count": 0, "dyn_parameters": {}})", 1},
        {R"({"dyn_count": -3, "dyn_parameters": {}})", 1},
        {R"({"dyn_count": 4})", 2},
        {R"({"dyn_count": "4", "dyn_parameters": {}})", 2},
        {R"({"dyn_count": 65535, "dyn_parameters": {}})", 1},
        {R"({"dyn_count": 2000000000, "dyn_parameters": {}})", 1},
        {R"({"dyn_count": 65535, "dyn_parameters": {"op1": {"value": 4}, "op2": {"value": 5}}})", 2},
        {R"({"dyn_count": 2, "dyn_parameters": {"op1": {"value": 4}, "op2": {"value": 5}, "op3": {}}})", 2},
        {R"({"dyn_count": 3.5, "dyn_parameters": {"op1": {"value": 4}, "op2": {"value": 5}, "op3": {}}})", 3},
    };
    for (const auto& c : cases) {
        auto sum = sumNode();
        EXPECT_TRUE(sum->load(json(c.text)));
        EXPECT_EQ(sum->operandCount(), c.count) << c.text;
        // The input ports must follow the operands. The two numbers are equal because this node
        // has no inputs besides its operands.
        EXPECT_EQ(static_cast<int>(sum->nPorts(QtNodes::PortType::In)), c.count) << c.text;
        rapidjson::Document parsed;
        ASSERT_FALSE(parseJsonText(parsed, c.text, std::strlen(c.text)).IsError()) << c.text;
        auto direct = sumNode();
        // The same text goes through the second JSON reader and must end with the same count. An
        // empty optional counts as a failure here, just like false.
        ASSERT_TRUE(direct->loadParsedRecord(parsed).value_or(false)) << c.text;
        EXPECT_EQ(direct->operandCount(), c.count) << c.text;
    }
    auto sum = sumNode();
    // These operands have no "type" and are still taken, so the value alone is enough.
    sum->load(json(R"({"dyn_count": 65535, "dyn_parameters": {"op1": {"value": 4}, "op2": {"value": 5}}})"));
    EXPECT_EQ(integerInput(*sum, 1), 5);
    EXPECT_EQ(sum->inPortName(1), "op2");
}

TEST_F(NodeForms, OperandStreamFormsReadBack)
{
    const QByteArray data = hexFixture("sum_operands.stream.hex");
    auto sum = sumNode();
    QDataStream in(data);
    ASSERT_TRUE(sum->read(in, 252));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(sum->operandCount(), 3);
    EXPECT_EQ(integerInput(*sum, 2), 3);

    // Old stream forms keep operands among the fixed entries.
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        out << qint16(2);
        // The second operand is written first, so the values must be matched by name. Going by
        // position would swap 10 and 20.
        for (const auto& [key, value] : {std::pair<QString, qint32>{"operand2", 20}, {"operand1", 10}}) {
            QByteArray block;
            QDataStream blockStream(&block, QIODevice::WriteOnly);
            blockStream << false << qint32(1) << value;
            nodeforms::writeShortName(out, key);
            // The size is known once the block is complete, which is why the block is put together
            // in its own array: 1 + 4 + 4 = 9 bytes.
            out << qint32(block.size());
            out.writeRawData(block.constData(), static_cast<int>(block.size()));
        }
        out << quint16(0x7777);
    }
    auto fromOld = sumNode();
    QDataStream oldIn(old);
    ASSERT_TRUE(fromOld->read(oldIn, 219));
    EXPECT_EQ(integerInput(*fromOld, 0), 10);
    EXPECT_EQ(integerInput(*fromOld, 1), 20);
    quint16 next = 0;
    oldIn >> next;
    EXPECT_EQ(next, 0x7777) << "the stream stands after the node's entries";

    // A count the data cannot hold makes no operands.
    auto refused = sumNode();
    // The count is 0x7fff, or 32,767, with five bytes behind it. The stream form answers with
    // false where the binary form throws, and neither changes the operand count.
    const QByteArray tooMany = QByteArray::fromHex("00007fff0000000900");
    QDataStream manyIn(tooMany);
    EXPECT_FALSE(refused->read(manyIn, 252));
    EXPECT_EQ(refused->operandCount(), 2);
}

TEST_F(NodeForms, UndoStatesRestoreCheckValueAndParameters)
{
    auto node = commandNode(true);
    node->setCheckValue(1);
    // Both values differ from the defaults true and 7, and the fallback used for "a" below is
    // true. A state that was not restored would therefore be noticed.
    node->parameter(0)->setValue<bool>(false);
    node->parameter(1)->setValue<std::int32_t>(-5);
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        node->saveUndoState(out);
    }
    auto restored = commandNode(true);
    QDataStream in(state);
    restored->restoreUndoState(in);
    EXPECT_EQ(restored->checkValue(), 1);
    EXPECT_EQ(restored->inputOr(0, true), false);
    EXPECT_EQ(integerInput(*restored, 1), -5);
    EXPECT_TRUE(in.atEnd());

    // One parameter's current state, read back over a later change.
    QByteArray current;
    {
        QDataStream out(&current, QIODevice::WriteOnly);
        // Just the second parameter is stored, so restoring has to name the same index. The value
        // goes from -5 to 300 and back.
        node->saveParameter(out, 1);
    }
    node->parameter(1)->setValue<std::int32_t>(300);
    QDataStream currentIn(current);
    node->restoreParameter(currentIn, 1);
    EXPECT_EQ(integerInput(*node, 1), -5);

    // The undo state of a node that is not checkable carries no check value.
    auto plain = commandNode(false);
    QByteArray plainState;
    {
        QDataStream out(&plainState, QIODevice::WriteOnly);
        plain->saveUndoState(out);
    }
    EXPECT_EQ(plainState.left(1).toHex(), QByteArray("00"));
    // One byte says that no check value follows. The block of "a" takes 6 bytes (flag 1, type 4,
    // bool 1) and that of "b" 9 (flag 1, type 4, integer 4). No keys or sizes are stored, so the
    // order of the parameters alone tells the blocks apart.
    EXPECT_EQ(plainState.size(), 1 + 6 + 9);
}

} // namespace nodeFormsTest
