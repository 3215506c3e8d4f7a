/*
 * Tests one option of a keyed select node on its own: a key, integer or string, paired with the
 * parameter that holds the option's value. Edits made through the selector row must remember the
 * key they replace and signal the change, while setters and readers only store a key. The
 * remaining tests pin the JSON and binary forms of the key, including short and mistyped input,
 * and the wiring between the option's row and the parameter's own row.
 */
#include "model/select/IntegerOptionInfo.h"
#include "model/select/StringOptionInfo.h"

#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/select/BytesHelpers.h"

#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Makes an Integer parameter, type 2, through the registry, with the id and port index that the
// first option of a keyed node has: ports 0 and 1 belong to the index and the default.
QSharedPointer<BaseNodeParameter> integerParameter(bool removable = true)
{
    QSharedPointer<BaseNodeParameterSettings> settings(TypesRegistry::instance()->createParameterSettings(2));
    settings->id = QStringLiteral("option0");
    settings->index = 2;
    settings->removable = removable;
    return QSharedPointer<BaseNodeParameter>(TypesRegistry::instance()->createParameter(2, false, settings));
}

TEST(OptionInfo, IntegerKeyEditKeepsPreviousAndSignalsOnce)
{
    IntegerOptionInfo info(integerParameter());
    info.setIndexValue(3);
    EXPECT_EQ(info.previousIndexValue(), 0) << "setting the key is not an edit";
    // The selector row does not exist until widgetItem is first called, so this call must come
    // before selectorRow is used.
    info.widgetItem();
    SignalRecorder<BaseOptionInfo*> changed(&info, &BaseOptionInfo::indexValueChanged);
    info.selectorRow()->userSetValue(7);
    EXPECT_EQ(info.previousIndexValue(), 3);
    EXPECT_EQ(info.indexValue(), 7);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.arg<0>(0), &info);

    // A second edit moves the remembered key on from 3 to 7: only the key just before the latest
    // edit is kept, and that is what an undo record needs.
    info.selectorRow()->userSetValue(9);
    EXPECT_EQ(info.previousIndexValue(), 7);
    EXPECT_EQ(streamBytes([&](QDataStream& s) { info.writePreviousIndex(s); }),
              QByteArray::fromHex("00000007"));
    // QDataStream writes big-endian by default, so the key 9 ends in 09. The binary form tested
    // further down puts the low byte first.
    EXPECT_EQ(streamBytes([&](QDataStream& s) { info.write(s); }), QByteArray::fromHex("00000009"));
}

TEST(OptionInfo, StringKeyEditKeepsPreviousText)
{
    StringOptionInfo info(integerParameter());
    info.widgetItem();
    SignalRecorder<BaseOptionInfo*> changed(&info, &BaseOptionInfo::indexValueChanged);
    // Each text change counts as an edit of its own. After "a" and "ab" the previous key is "a",
    // not the empty text from before typing began.
    info.selectorRow()->userSetText(QStringLiteral("a"));
    info.selectorRow()->userSetText(QStringLiteral("ab"));
    EXPECT_EQ(info.previousIndexValue(), QStringLiteral("a"));
    EXPECT_EQ(info.indexValue(), QStringLiteral("ab"));
    EXPECT_EQ(changed.count(), 2);
    QString previous;
    QByteArray bytes = streamBytes([&](QDataStream& s) { info.writePreviousIndex(s); });
    QDataStream in(bytes);
    in >> previous;
    EXPECT_EQ(previous, QStringLiteral("a"));
}

TEST(OptionInfo, RowWrapsTheParameterRowAndForwardsItsRemoveButton)
{
    auto parameter = integerParameter();
    IntegerOptionInfo info(parameter);
    auto row = info.widgetItem();
    // Asking again returns the same row, so the row placed in a node's list stays the one the
    // option works with.
    EXPECT_EQ(row, info.widgetItem());
    ASSERT_TRUE(info.selectorRow());
    EXPECT_EQ(info.selectorRow()->wrappedRow(), parameter->bodyItem());
    EXPECT_EQ(info.selectorRow()->toolTip(),
              QStringLiteral("The value that must be in the Index parameter to return this option."));
    EXPECT_EQ(parameter->bodyItem()->removeButtonToolTip(), QStringLiteral("Remove this option."));

    SignalRecorder<BaseOptionInfo*> deleted(&info, &BaseOptionInfo::delButtonPressed);
    SignalRecorder<> update(&info, &BaseOptionInfo::needUpdateNode);
    // The parameter's row reports its button with itself as argument; the option must pass the
    // request on with the option as argument, since a node deletes options and not rows.
    emit parameter->bodyItem()->removeButtonPressed(parameter->bodyItem().data());
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.arg<0>(0), &info);
    emit parameter->bodyItem()->needUpdateNode();
    EXPECT_GE(update.count(), 1);
}

TEST(OptionInfo, JsonKeysOfTheWrongKindReadAsDefaults)
{
    // The elements are a whole number, a fraction, a string and null. Element 9 lies past the end,
    // where QJsonArray::at gives an undefined value.
    const QJsonArray array{4, 2.5, QStringLiteral("x"), QJsonValue()};
    struct Case
    {
        int element;
        qint32 integer;
        QString text;
    };
    // 2.5 reads as 0 and not 2, because QJsonValue::toInt falls back to its default for a number
    // that is not whole.
    const Case cases[] = {{0, 4, QString()},
                          {1, 0, QString()},
                          {2, 0, QStringLiteral("x")},
                          {3, 0, QString()},
                          {9, 0, QString()}};
    for (const Case& c : cases) {
        IntegerOptionInfo integer(integerParameter());
        // Start keys of 77 and "old" show that a mismatch overwrites the key with the default and
        // does not keep the old one.
        integer.setIndexValue(77);
        integer.loadJson(array, c.element);
        EXPECT_EQ(integer.indexValue(), c.integer) << c.element;
        StringOptionInfo text(integerParameter());
        text.setIndexValue(QStringLiteral("old"));
        text.loadJson(array, c.element);
        EXPECT_EQ(text.indexValue(), c.text) << c.element;
    }
}

TEST(OptionInfo, BinaryKeysHaveTheirLayouts)
{
    StringOptionInfo text(integerParameter());
    text.setIndexValue(QStringLiteral("\u00C4b"));
    QByteArray bytes;
    text.writeBinary(bytes);
    // The length counts UTF-8 bytes, not characters: the two characters take three bytes, c3 84
    // and 62, behind a little-endian 3.
    EXPECT_EQ(hexText(bytes), QStringLiteral("03 00 00 00 c3 84 62"));

    IntegerOptionInfo integer(integerParameter());
    integer.setIndexValue(-2);
    QByteArray intBytes;
    integer.writeBinary(intBytes);
    EXPECT_EQ(hexText(intBytes), QStringLiteral("fe ff ff ff"));

    StringOptionInfo textBack(integerParameter());
    BinaryStreamReader reader(bytes);
    textBack.readBinary(reader);
    EXPECT_EQ(textBack.indexValue(), QStringLiteral("\u00C4b"));
    EXPECT_EQ(reader.bytesLeft(), 0);
}

TEST(OptionInfo, ReadingWithoutRowChangesOnlyTheKey)
{
    IntegerOptionInfo info(integerParameter());
    QByteArray bytes = streamBytes([](QDataStream& s) { s << qint32(12); });
    QDataStream in(bytes);
    info.read(in);
    EXPECT_EQ(info.indexValue(), 12);
    // Reading is not an edit, so the previous key stays 0, and it does not create a row either.
    EXPECT_EQ(info.previousIndexValue(), 0);
    EXPECT_FALSE(info.selectorRow());
}

TEST(OptionInfo, ReadersShowTheKeyInAnExistingRow)
{
    StringOptionInfo info(integerParameter());
    info.widgetItem();
    info.loadJson(QJsonArray{QStringLiteral("abc")}, 0);
    // Once a row exists, a reader must update it too, or the body would show a key the option no
    // longer has.
    EXPECT_EQ(info.selectorRow()->currentText(), QStringLiteral("abc"));
    IntegerOptionInfo integer(integerParameter());
    integer.widgetItem();
    QByteArray bytes = QByteArray::fromHex("05000000");
    BinaryStreamReader reader(bytes);
    integer.readBinary(reader);
    EXPECT_EQ(integer.selectorRow()->value(), 5);
}

TEST(OptionInfo, ShortBinaryKeysFailWithTheirMessages)
{
    struct Case
    {
        bool text;
        const char* hex;
        const char* message;
    };
    // The first two inputs stop inside a four-byte number. The third has a full length of 3 but a
    // single byte of text behind it.
    const Case cases[] = {
        {false, "0102", "Not enough data to read arithmetic type"},
        {true, "0200", "Not enough data to read arithmetic type"},
        {true, "0300000061", "Error reading string"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        BinaryStreamReader reader(bytes);
        IntegerOptionInfo integer(integerParameter());
        integer.setIndexValue(6);
        StringOptionInfo text(integerParameter());
        text.setIndexValue(QStringLiteral("keep"));
        try {
            if (c.text)
                text.readBinary(reader);
            else
                integer.readBinary(reader);
            ADD_FAILURE() << c.hex << " must not read";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.hex;
        }
        // The key may be assigned only after the read has succeeded, so a failed read leaves 6 and
        // "keep" in place.
        EXPECT_EQ(integer.indexValue(), 6);
        EXPECT_EQ(text.indexValue(), QStringLiteral("keep"));
    }
}

} // namespace
