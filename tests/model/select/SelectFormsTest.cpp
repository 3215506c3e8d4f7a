/*
 * Exercises the three stored forms of the select nodes: little-endian binary, big-endian
 * QDataStream and JSON. A typical test builds a node, writes it, reads the bytes or object into a
 * fresh node and compares type, options, keys and the evaluated result. Damaged input is then
 * derived from a good form by patching or cutting it at a known offset. The forms report failure
 * differently: readBinary throws std::runtime_error, whereas read and load return false. In the
 * failure cases the node must keep its earlier options and type.
 */
#include "tests/model/select/SelectTestSupport.h"
#include "tests/model/select/SwitchTestSupport.h"

#include "tests/model/select/BytesHelpers.h"
#include "tests/model/select/HexFixture.h"

#include "canvas/NodeWidgetsList.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/select/rows/IntegerSelectorNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"

#include <QDataStream>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Reads a whole binary form into a fresh node. The check on the bytes left belongs here because a
// reader that stops early would still give a plausible node, but would leave the next node in a
// larger stream misaligned.
std::shared_ptr<IntegerSelectNodeModel> readBinaryInto(const QByteArray& bytes, bool withWidgets = false)
{
    auto node = newSelectByInteger(withWidgets);
    BinaryStreamReader reader(bytes);
    node->readBinary(reader, 252);
    EXPECT_EQ(reader.bytesLeft(), 0);
    return node;
}

TEST(SelectForms, FreshSelectByIntegerMatchesTheGoldenBytes)
{
    auto node = newSelectByInteger();
    QByteArray bytes;
    node->writeBinary(bytes);
    const QByteArray golden = selectFixtureBytes(QStringLiteral("select_by_integer_fresh.hex"));
    EXPECT_EQ(hexText(bytes), hexText(golden));

    // Reading the golden bytes as well as writing them catches a writer and a reader that have
    // drifted together, which a pure round trip would not show.
    auto back = readBinaryInto(golden, true);
    EXPECT_EQ(back->optionCount(), 1);
    EXPECT_EQ(back->currentOptionType(), 0);
    EXPECT_EQ(integerOption(*back, 0).indexValue(), 0);
}

TEST(SelectForms, BinaryFormRoundTripsTypeOptionsAndKeys)
{
    // The key 7 appears twice on purpose: duplicate keys are legal and must be stored as they are,
    // in order.
    auto node = integerOptionsNode({7, -3, 7});
    node->parameter(0)->setValue<std::int32_t>(-3);
    QByteArray bytes;
    node->writeBinary(bytes);
    // The form opens with the int32 option type, 2 for Integer, and a uint16 option count, 3. The
    // keys follow together at the very end, after the option values, with -3 stored as fd ff ff
    // ff.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("02000000"
                                                     "0300")));
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("07000000"
                                                   "fdffffff"
                                                   "07000000")));

    // Reading takes place with and without body rows, since rows that already exist have to be
    // rebuilt and refilled to match the model.
    for (bool withWidgets : {false, true}) {
        auto back = readBinaryInto(bytes, withWidgets);
        ASSERT_EQ(back->optionCount(), 3);
        EXPECT_EQ(back->currentOptionType(), 2);
        EXPECT_EQ(back->portValueType(QtNodes::PortType::Out, 0), 1);
        EXPECT_EQ(integerConstant(*back->option(2)->parameter()), 102);
        EXPECT_EQ(integerConstant(*back->defaultOptionParameter()), -1);
        // The stored index is -3, the key of the second option, and the options were built with
        // 100, 101 and 102, so the result is 101.
        EXPECT_EQ(integerOf(back->outData(0)), 101);
        if (withWidgets) {
            // Eight rows are the index, the default, three options, the add button, the type label
            // and the types item.
            EXPECT_EQ(back->widgetsList()->itemCount(), 8);
            EXPECT_EQ(back->typesListItem()->currentType(), 2);
            EXPECT_EQ(integerOption(*back, 1).selectorRow()->value(), -3);
        }
    }
}

TEST(SelectForms, BinaryCountOfTheSameTypeResizesTheOptions)
{
    auto source = newSelectByInteger();
    QByteArray bytes;
    source->writeBinary(bytes);
    // Count 0: no options at all; the output is then always the default.
    QByteArray none;
    // A hand-made header: type 0, the same as in the fresh node, and count 0. With no type change
    // to rebuild the options, the count alone has to shrink them.
    binary::appendInt32(none, 0);
    binary::appendUInt16(none, 0);
    // Skips the old six-byte header and copies two framed parts: the index with 4 length bytes and
    // 9 of content, and the Boolean default with 4 and 6. The option and its key are left out.
    none.append(bytes.mid(6, 4 + 9 + 4 + 6));
    auto node = newSelectByInteger(true);
    // Gives the target two options, so the read has to remove rows and ports and not merely avoid
    // adding them.
    node->onAddOption();
    BinaryStreamReader reader(none);
    ASSERT_TRUE(node->readBinary(reader, 252));
    EXPECT_EQ(node->optionCount(), 0);
    EXPECT_EQ(node->nPorts(QtNodes::PortType::In), 2u);
    // The lookup from name to port must forget removed options as well, hence -1 for option0.
    EXPECT_EQ(node->inPortIndex(QStringLiteral("option0")), -1);
    EXPECT_EQ(node->widgetsList()->itemCount(), 5);
    node->defaultOptionParameter()->setValue(true);
    auto result = std::dynamic_pointer_cast<BooleanNodeData>(node->outData(0));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->value());
}

TEST(SelectForms, CorruptOrForeignBinaryFormsFailCleanly)
{
    const QByteArray golden = selectFixtureBytes(QStringLiteral("select_by_integer_fresh.hex"));
    // Only the lowest byte of the little-endian type changes, which turns type 0 into 99.
    QByteArray unknownType = golden;
    unknownType[0] = char(99);
    QByteArray sequenceType = golden;
    sequenceType.replace(0, 4, QByteArray::fromHex("ffffffff"));
    struct Case
    {
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {golden.left(5), "Not enough data to read arithmetic type"}, // inside the count
        {golden.left(3), "Not enough data to read arithmetic type"}, // inside the type
        {golden.left(golden.size() - 2), "Not enough data to read arithmetic type"},
        {unknownType, "Unknown option type: 99"},
        {sequenceType, "Unknown option type: -1"},
    };
    for (const Case& c : cases) {
        auto node = newSelectByInteger(true);
        BinaryStreamReader reader(c.bytes);
        try {
            node->readBinary(reader, 252);
            ADD_FAILURE() << hexText(c.bytes).toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(node->currentOptionType(), 0);
        // Ports and options must still agree after a failure: one input for each option plus the
        // index and the default.
        EXPECT_EQ(static_cast<int>(node->nPorts(QtNodes::PortType::In)), node->optionCount() + 2);
    }
}

// A count of 65535 conditions or options in front of bytes that cannot hold
// them (what once cost seconds and most of a gigabyte for 11 bytes) is
// refused before a condition or option is made for it.
TEST(SelectForms, CountsTheBytesLeftCannotHoldAreRefusedBeforeBuilding)
{
    // Overwrites the two bytes of a count with ff ff, which is 65535 in either byte order, so the
    // same helper serves the binary and the stream form.
    const auto patchedCount = [](QByteArray bytes, qsizetype at) {
        bytes[at] = char(0xFF);
        bytes[at + 1] = char(0xFF);
        return bytes;
    };
    // Switch binary form: uint16 entry count 0, then the condition count.
    {
        auto node = newIntegerSwitch(true);
        const int before = node->conditionCount();
        // Four bytes remain behind the count, far too few for 65535 conditions, so the count can
        // be refused from the remaining size alone.
        const QByteArray bytes = QByteArray::fromHex("0000ffff72000000");
        BinaryStreamReader reader(bytes);
        EXPECT_THROW(node->readBinary(reader, 252), std::runtime_error);
        EXPECT_EQ(node->conditionCount(), before);
        // The body must still match the model: one row per condition and three others.
        EXPECT_EQ(node->widgetsList()->itemCount(), node->conditionCount() + 3);
    }
    // Switch stream form: qint16 entry count 0, then the condition count.
    {
        auto node = newIntegerSwitch(true);
        const int before = node->conditionCount();
        QByteArray bytes = QByteArray::fromHex("0000ffff72000000");
        QDataStream in(bytes);
        // The same eight bytes go through QDataStream here, where a refusal is a false result and
        // not an exception.
        EXPECT_FALSE(node->read(in, 252));
        EXPECT_EQ(node->conditionCount(), before);
    }
    // Select binary form: int32 option type, then the option count.
    {
        QByteArray written;
        newSelectByInteger()->writeBinary(written);
        auto node = newSelectByInteger(true);
        const int before = node->optionCount();
        // Offset 4 is the count, directly behind the int32 option type.
        const QByteArray bytes = patchedCount(written, 4);
        BinaryStreamReader reader(bytes);
        EXPECT_THROW(node->readBinary(reader, 252), std::runtime_error);
        EXPECT_EQ(node->optionCount(), before);
    }
    // Select stream form: the index part's frame, the option type, then the
    // option count.
    {
        QByteArray written;
        {
            QDataStream out(&written, QIODevice::WriteOnly);
            newSelectByInteger()->write(out);
        }
        QDataStream frame(written);
        qint32 indexLength = 0;
        // The length of the index part is read from the written bytes, so the offset below holds
        // even if that part changes size.
        frame >> indexLength;
        auto node = newSelectByInteger(true);
        const int before = node->optionCount();
        // The count lies behind the four length bytes, the index part and the four-byte option
        // type. With an index part of 9 bytes that is offset 17.
        QByteArray bytes = patchedCount(written, 4 + indexLength + 4);
        QDataStream in(bytes);
        EXPECT_FALSE(node->read(in, 252));
        EXPECT_EQ(node->optionCount(), before);
    }
}

TEST(SelectForms, StreamFormRoundTripsAndRefusesUnknownTypes)
{
    auto node = integerOptionsNode({4, 5});
    const QByteArray bytes = streamBytes([&](QDataStream& s) { node->write(s); });
    // Framed index part: length 9, bool false, qint32 type 1, qint32 0.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("00000009"
                                                     "00"
                                                     "00000001"
                                                     "00000000"
                                                     "00000002"
                                                     "0002")));

    auto back = newSelectByInteger(true);
    QDataStream in(bytes);
    ASSERT_TRUE(back->read(in, 252));
    ASSERT_EQ(back->optionCount(), 2);
    EXPECT_EQ(integerOption(*back, 1).indexValue(), 5);
    EXPECT_EQ(integerConstant(*back->option(1)->parameter()), 101);
    EXPECT_EQ(integerConstant(*back->defaultOptionParameter()), -1);

    QByteArray foreign = bytes;
    // Offset 13 is the option type, behind 4 length bytes and 9 bytes of index. 0x4d makes it 77,
    // a type that is refused.
    foreign.replace(13, 4, QByteArray::fromHex("0000004d"));
    auto refused = newSelectByInteger(true);
    QDataStream foreignIn(foreign);
    EXPECT_FALSE(refused->read(foreignIn, 252));
    EXPECT_EQ(refused->currentOptionType(), 0);
    EXPECT_EQ(refused->optionCount(), 1);
}

TEST(SelectForms, JsonFormRoundTrips)
{
    auto node = integerOptionsNode({3, 9});
    const QJsonObject json = node->save();
    EXPECT_EQ(json.value("name").toString(), QStringLiteral("SelectByInteger"));
    // The keys stand in an array beside the parameters, matched to the options by position; the
    // option values themselves are stored by input name.
    EXPECT_EQ(json.value("indexes").toArray(), (QJsonArray{3, 9}));
    const QJsonObject parameters = json.value("parameters").toObject();
    EXPECT_EQ(parameters.value("count").toInt(), 2);
    EXPECT_EQ(parameters.value("type").toInt(), 2);
    EXPECT_EQ(parameters.keys(), (QStringList{"count", "def_option", "index", "option0", "option1", "type"}));
    EXPECT_EQ(parameters.value("option1").toObject().value("value").toInt(), 101);

    auto back = newSelectByInteger(true);
    ASSERT_TRUE(back->load(json));
    ASSERT_EQ(back->optionCount(), 2);
    EXPECT_EQ(back->currentOptionType(), 2);
    EXPECT_EQ(integerOption(*back, 1).indexValue(), 9);
    EXPECT_EQ(integerConstant(*back->defaultOptionParameter()), -1);
    back->parameter(0)->setValue<std::int32_t>(9);
    EXPECT_EQ(integerOf(back->outData(0)), 101);

    QJsonObject shortKeys = json;
    // One key for two options does not fit, so the array is ignored as a whole: option 0 keeps its
    // position key 0 and does not take the 40.
    shortKeys.insert("indexes", QJsonArray{40});
    auto keysKept = newSelectByInteger();
    ASSERT_TRUE(keysKept->load(shortKeys));
    EXPECT_EQ(integerOption(*keysKept, 0).indexValue(), 0);
    EXPECT_EQ(integerOption(*keysKept, 1).indexValue(), 1);
}

TEST(SelectForms, JsonCountsAndTypesFromOutsideAreChecked)
{
    // Pairs a stored count and type with the option count and type the node must have after load.
    struct Case
    {
        QJsonValue count;
        QJsonValue type;
        int options;
        int optionType;
    };
    // A bad type also discards the count beside it: type 99 with count 4 leaves the single Boolean
    // option of a fresh node. A bad count, by contrast, still lets the type through, as "4" with
    // type 2 shows.
    const Case cases[] = {
        {0, 0, 1, 0}, // at least one option
        {-7, 2, 1, 2},
        {3, 2, 3, 2},
        {2000000000, 0, 65535, 0},  // what the binary form can count
        {4, 99, 1, 0},              // a type the registry does not know
        {4, -1, 1, 0},              // Sequence carries no value
        {4, QJsonValue(), 1, 0},    // no type
        {QJsonValue("4"), 2, 1, 0}, // a count that is no number
    };
    for (const Case& c : cases) {
        QJsonObject parameters{{"index", QJsonObject{{"type", 1}, {"value", 5}}}};
        if (!c.count.isUndefined())
            parameters.insert("count", c.count);
        // A null entry in the table means that the object has no "type" at all.
        if (!c.type.isNull())
            parameters.insert("type", c.type);
        auto node = newSelectByInteger();
        ASSERT_TRUE(node->load(QJsonObject{{"parameters", parameters}}));
        EXPECT_EQ(node->optionCount(), c.options) << c.count.toVariant().toString().toStdString();
        EXPECT_EQ(node->currentOptionType(), c.optionType);
        EXPECT_EQ(integerConstant(*node->parameter(0)), 5) << "the index is read in every case";
    }
    auto node = newSelectByInteger();
    // Without a "parameters" object a complete node refuses to load.
    EXPECT_FALSE(node->load(QJsonObject{{"indexes", QJsonArray{}}}));
    EXPECT_TRUE(createSelectByIntegerNode()->load(QJsonObject{})) << "a prototype reads nothing";
}

TEST(SelectForms, SelectByBooleanForms)
{
    auto node = newSelectByBoolean();
    node->changeOptionType(2, 1);
    node->parameter(1)->setValue<std::int32_t>(11);
    node->parameter(2)->setValue<std::int32_t>(22);
    node->parameter(0)->setValue(true);

    QByteArray bytes;
    node->writeBinary(bytes);
    // Three framed parts with the type between the first two: the selector (length 6, type 0,
    // value 1), option type 2, then True with 0b for 11 and False with 16 for 22. There is no
    // count and no key list.
    EXPECT_EQ(hexText(bytes), QStringLiteral("06 00 00 00 00 00 00 00 00 01 02 00 00 00 "
                                             "09 00 00 00 00 01 00 00 00 0b 00 00 00 "
                                             "09 00 00 00 00 01 00 00 00 16 00 00 00"));
    auto fromBinary = newSelectByBoolean(true);
    BinaryStreamReader reader(bytes);
    ASSERT_TRUE(fromBinary->readBinary(reader, 252));
    EXPECT_EQ(fromBinary->currentOptionType(), 2);
    EXPECT_EQ(fromBinary->typesListItem()->currentType(), 2);
    EXPECT_EQ(integerOf(fromBinary->outData(0)), 11);

    const QJsonObject json = node->save();
    EXPECT_EQ(json.value("parameters").toObject().keys(),
              (QStringList{"option_false", "option_true", "selector", "type"}));
    auto fromJson = newSelectByBoolean();
    ASSERT_TRUE(fromJson->load(json));
    EXPECT_EQ(integerOf(fromJson->outData(0)), 11);

    // The False entry with 22 is still present here. It must not be applied alone, so the 5 set
    // below has to survive the load.
    QJsonObject withoutTrue = json;
    QJsonObject parameters = withoutTrue.value("parameters").toObject();
    parameters.remove("option_true");
    withoutTrue.insert("parameters", parameters);
    auto kept = newSelectByBoolean();
    kept->changeOptionType(2, 1);
    kept->parameter(2)->setValue<std::int32_t>(5);
    ASSERT_TRUE(kept->load(withoutTrue));
    EXPECT_EQ(integerConstant(*kept->parameter(2)), 5) << "no true entry: both options stay";

    const QByteArray stream = streamBytes([&](QDataStream& s) { node->write(s); });
    auto fromStream = newSelectByBoolean();
    QDataStream in(stream);
    ASSERT_TRUE(fromStream->read(in, 252));
    EXPECT_EQ(integerConstant(*fromStream->parameter(2)), 22);

    QByteArray foreign = bytes;
    // The option type starts at offset 10, behind the selector's 4 length bytes and 6 bytes of
    // content.
    foreign.replace(10, 4, QByteArray::fromHex("63000000"));
    auto refused = newSelectByBoolean();
    BinaryStreamReader foreignReader(foreign);
    EXPECT_THROW(refused->readBinary(foreignReader, 252), std::runtime_error);
    EXPECT_EQ(refused->currentOptionType(), 0);
    // Twelve bytes end in the middle of that same option type.
    const QByteArray cut = bytes.left(12);
    BinaryStreamReader shortReader(cut);
    EXPECT_THROW(newSelectByBoolean()->readBinary(shortReader, 252), std::runtime_error);
}

} // namespace
