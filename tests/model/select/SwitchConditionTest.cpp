/*
 * Exercises one integer condition by itself, without a switch node: its value and previous value,
 * its row, and its stream, binary and JSON forms. The row is made by widgetItem(), so tests call
 * that before they use rowItem() or rowSettings(). User edits travel from the row to the condition
 * and are signalled; readers go the other way and update the row.
 */
#include "model/select/IntegerOutPortInfo.h"

#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/select/BytesHelpers.h"

#include "files/stream/BinaryStreamReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(SwitchCondition, IntegerConditionStartsWithItsPositionAsValue)
{
    for (int position : {0, 1, 2, 7}) {
        IntegerOutPortInfo condition(position);
        EXPECT_EQ(condition.value, position);
        EXPECT_EQ(condition.previousValue, position);
        EXPECT_EQ(condition.currentPosition(), position);
        // An in-port of -1 together with an expired target is the unconnected state.
        EXPECT_EQ(condition.targetInPort, -1);
        EXPECT_TRUE(condition.target.expired());
    }
}

TEST(SwitchCondition, CaptionFollowsPositionAndRecaptionsTheRow)
{
    IntegerOutPortInfo condition(2);
    EXPECT_EQ(condition.caption(), QStringLiteral("Cond. 3"));
    condition.widgetItem();
    ASSERT_TRUE(condition.rowSettings());
    EXPECT_EQ(condition.rowSettings()->caption, QStringLiteral("Cond. 3"));

    // Moving from position 2 to 1 must reach the row that already exists: the caption goes from
    // "Cond. 3" to "Cond. 2", while the default value does not follow.
    condition.setPosition(1);
    EXPECT_EQ(condition.caption(), QStringLiteral("Cond. 2"));
    EXPECT_EQ(condition.rowSettings()->caption, QStringLiteral("Cond. 2"));
    EXPECT_EQ(condition.rowSettings()->defaultValue, 2) << "the row keeps the default it was built with";
}

TEST(SwitchCondition, RowIsBuiltOnceWithRemoveButtonAndFullRange)
{
    IntegerOutPortInfo condition(4);
    auto first = condition.widgetItem();
    auto second = condition.widgetItem();
    ASSERT_TRUE(first);
    // The second call returns the same row, so repeated calls neither replace it nor lose what it
    // shows.
    EXPECT_EQ(first, second);
    auto settings = condition.rowSettings();
    EXPECT_TRUE(settings->removable);
    EXPECT_FALSE(settings->checkable);
    EXPECT_EQ(settings->id, QStringLiteral("index"));
    EXPECT_EQ(settings->index, 4);
    EXPECT_EQ(settings->defaultValue, 4);
    EXPECT_EQ(settings->minimum, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(settings->maximum, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(
        settings->tooltip,
        QStringLiteral("The value that must be in the Index parameter for this sequence to be selected."));
    EXPECT_EQ(condition.rowItem()->removeButtonToolTip(), QStringLiteral("Remove this condition."));
    EXPECT_EQ(condition.rowItem()->value(), 4);
}

TEST(SwitchCondition, UserEditKeepsPreviousValueAndSignalsOnce)
{
    IntegerOutPortInfo condition(2);
    condition.widgetItem();
    SignalRecorder<BaseOutPortInfo*> changed(&condition, &BaseOutPortInfo::indexValueChanged);
    condition.rowItem()->userSetValue(7);
    // The edit from 2 to 7 moves the old value into previousValue before the new one is stored, so
    // both can still be written out afterwards.
    EXPECT_EQ(condition.previousValue, 2);
    EXPECT_EQ(condition.value, 7);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.arg<0>(0), &condition);

    // These two use QDataStream, which puts the high byte first: 7 is 00000007. writeBinary() uses
    // the opposite order, so the two forms can't be mixed.
    EXPECT_EQ(streamBytes([&](QDataStream& s) { condition.writePrevious(s); }),
              QByteArray::fromHex("00000002"));
    EXPECT_EQ(streamBytes([&](QDataStream& s) { condition.write(s); }), QByteArray::fromHex("00000007"));
}

TEST(SwitchCondition, RemoveButtonOfTheRowReachesTheCondition)
{
    IntegerOutPortInfo condition(0);
    condition.widgetItem();
    SignalRecorder<> removed(&condition, &BaseOutPortInfo::removeButtonPressed);
    // Emits the row's own signal in place of a click; the condition has to pass it on as its own.
    emit condition.rowItem()->removeButtonPressed(condition.rowItem().data());
    EXPECT_EQ(removed.count(), 1);
}

TEST(SwitchCondition, BinaryValueIsLittleEndianInt32)
{
    struct Case
    {
        std::int32_t value;
        const char* hex;
    };
    // 0x12345678 proves the byte order, as its four bytes differ: 78 is written first.
    const Case cases[] = {{-1, "ffffffff"}, {0, "00000000"}, {1, "01000000"}, {0x12345678, "78563412"}};
    for (const Case& c : cases) {
        IntegerOutPortInfo condition(0);
        condition.value = c.value;
        QByteArray bytes;
        condition.writeBinary(bytes);
        EXPECT_EQ(bytes, QByteArray::fromHex(c.hex)) << c.value;

        // Starts at 5, a number not in the table, so a reader that touched previousValue would be
        // noticed.
        IntegerOutPortInfo back(5);
        BinaryStreamReader reader(bytes);
        back.readBinary(reader);
        EXPECT_EQ(back.value, c.value);
        EXPECT_EQ(back.previousValue, 5) << "readers leave the previous value alone";
    }
}

TEST(SwitchCondition, ShortBinaryValueThrowsAndKeepsTheValue)
{
    IntegerOutPortInfo condition(3);
    // One byte short of an int32. The condition must still hold 3 after the throw, so a partial
    // read may not leak into it.
    const QByteArray bytes = QByteArray::fromHex("010203");
    BinaryStreamReader reader(bytes);
    try {
        condition.readBinary(reader);
        FAIL() << "a three-byte value must not read";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not enough data to read arithmetic type");
    }
    EXPECT_EQ(condition.value, 3);
}

TEST(SwitchCondition, JsonElementsOfTheWrongKindReadAsZero)
{
    const QJsonArray array{5, QStringLiteral("7"), 2.5, true, -9};
    struct Case
    {
        int element;
        std::int32_t expected;
    };
    // Numbers in text are not parsed, 2.5 is not rounded and true is not 1: all give 0. Element 5
    // lies past the end of the five-element array and gives 0 as well.
    const Case cases[] = {{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, -9}, {5, 0}};
    for (const Case& c : cases) {
        // Starting from 11 shows that a wrong element overwrites the value with 0 instead of
        // leaving it.
        IntegerOutPortInfo condition(11);
        condition.readJson(array, c.element);
        EXPECT_EQ(condition.value, c.expected) << "element " << c.element;
    }
    IntegerOutPortInfo condition(0);
    condition.value = -4;
    QJsonArray out;
    condition.writeJson(out);
    EXPECT_EQ(out, QJsonArray{-4});
}

TEST(SwitchCondition, ReadersShowTheValueInAnExistingRow)
{
    IntegerOutPortInfo condition(0);
    // The row must exist before reading, as this checks that a reader refreshes it.
    condition.widgetItem();
    QJsonArray array{42};
    condition.readJson(array, 0);
    EXPECT_EQ(condition.rowItem()->value(), 42);

    QByteArray stream = streamBytes([](QDataStream& s) { s << qint32(-8); });
    QDataStream in(stream);
    condition.read(in);
    EXPECT_EQ(condition.value, -8);
    EXPECT_EQ(condition.rowItem()->value(), -8);
    // Reading changes what the row shows, not its default, which stays at the starting position.
    EXPECT_EQ(condition.rowSettings()->defaultValue, 0);
}

} // namespace
