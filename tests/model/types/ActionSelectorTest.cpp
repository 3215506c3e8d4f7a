/*
 * Pins how an action selector compares and how it is written and read in four forms: little-endian
 * binary, QDataStream, Qt JSON and NeutralJson. The forms share the same two names and two indices
 * but differ in field order, text encoding and treatment of bad input. Short binary data throws
 * and leaves the target alone, whereas unusable JSON falls back to empty names and zero indices.
 * Constructor arguments run set name, action name, set index, action index.
 */
#include "base/values/ActionSelector.h"
#include "base/values/NeutralJson.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/types/ValueForms.h"

#include <QDataStream>

#include <gtest/gtest.h>

namespace {

TEST(ActionSelector, EqualityIgnoresLetterCaseOfNames)
{
    struct Case
    {
        ActionSelector a;
        ActionSelector b;
        bool equal;
    };
    // Names are UTF-8 and fold by code point, while both indices must match exactly. × and ÷ lie
    // 0x20 apart just like É and é, so folding by a fixed offset would wrongly pair them.
    const Case cases[] = {
        {{"Set", "Resize", 1, 2}, {"set", "RESIZE", 1, 2}, true},
        {{"Set", "Resize", 1, 2}, {"Set", "Resize", 1, 3}, false},
        {{"Set", "Resize", 1, 2}, {"Set", "Resize", 0, 2}, false},
        {{"Set", "Resize", 1, 2}, {"Set", "Resized", 1, 2}, false},
        {{"\xC3\x89t\xC3\xA9", "\xD0\x90", 0, 0}, {"\xC3\xA9T\xC3\x89", "\xD0\xB0", 0, 0}, true}, // Été, А/а
        {{"\xCE\xA3", "x", 0, 0}, {"\xCF\x83", "X", 0, 0}, true},                                 // Σ/σ
        {{"\xC3\x97", "", 0, 0}, {"\xC3\xB7", "", 0, 0}, false}, // × and ÷ are not a case pair
        {{"a\xFF", "", 0, 0}, {"A\xFF", "", 0, 0}, true},
        // A byte that starts no valid sequence never stands for the code
        // point of its own value (0xE9 and 0xC9 alone are not é nor É).
        {{"\xE9", "", 0, 0}, {"\xC3\xA9", "", 0, 0}, false},
        {{"\xC9", "", 0, 0}, {"\xC3\xA9", "", 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.actionSetName << " / " << c.b.actionSetName;
}

TEST(ActionSelector, BinaryFormIs27BytesForTheExample)
{
    QByteArray out;
    appendActionSelectorBinary(out, ActionSelector("Group", "Resize", 0, 3));
    EXPECT_EQ(out.size(), 27);
    // Each name is a 4-byte length and its bytes without terminator, then come the two indices: 4
    // + 5 + 4 + 6 + 4 + 4 = 27.
    EXPECT_EQ(out.toHex(), QByteArray("0500000047726f757006000000526573697a650000000003000000"));

    BinaryStreamReader reader(&out);
    ActionSelector read("x", "y", 9, 9);
    readActionSelectorBinary(reader, read);
    EXPECT_EQ(read, ActionSelector("Group", "Resize", 0, 3));
    // Equality ignores letter case, so the exact spelling is checked separately.
    EXPECT_EQ(read.actionName, "Resize");
    EXPECT_EQ(reader.bytesLeft(), 0);
}

TEST(ActionSelector, ShortBinaryLeavesTheValueAndFailsTheReader)
{
    QByteArray full;
    appendActionSelectorBinary(full, ActionSelector("Group", "Resize", 0, 3));
    // Both names and the set index fill 23 bytes, so 25 leaves half of the action index. Even then
    // no field that was read completely may reach the target.
    const QByteArray cut = full.left(25);
    BinaryStreamReader reader(&cut);
    ActionSelector read("x", "y", 9, 9);
    EXPECT_THROW(readActionSelectorBinary(reader, read), std::runtime_error);
    EXPECT_EQ(read, ActionSelector("x", "y", 9, 9));
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.bytesLeft(), 0);
}

TEST(ActionSelector, StreamForm)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << ActionSelector("S", "A", 1, -1);
    }
    // Big-endian here, with names as UTF-16 preceded by their length in bytes: S becomes 00000002
    // 0053.
    EXPECT_EQ(bytes.toHex(), QByteArray("00000002005300000002004100000001ffffffff"));
    QDataStream in(bytes);
    ActionSelector read;
    in >> read;
    EXPECT_EQ(read, ActionSelector("S", "A", 1, -1));
}

TEST(ActionSelector, JsonForm)
{
    QJsonObject json;
    actionSelectorToJson(ActionSelector("S", "A", 1, 2), json);
    EXPECT_EQ(json,
              (QJsonObject{
                  {"actionSetName", "S"}, {"actionSetIndex", 1}, {"actionName", "A"}, {"actionIndex", 2}}));
    EXPECT_EQ(actionSelectorFromJson(QJsonObject{{"actionName", "A"}}), ActionSelector("", "A", 0, 0));

    // Mistyped members fall back as Qt's toString and toInt do.
    const QJsonObject mistyped{
        {"actionSetName", 5}, {"actionName", "A"}, {"actionSetIndex", 2.5}, {"actionIndex", 3e10}};
    // 5 is no string, 2.5 is not whole and 3e10 does not fit an int, so each gives its default.
    EXPECT_EQ(actionSelectorFromJson(mistyped), ActionSelector("", "A", 0, 0));
}

TEST(ActionSelector, NeutralJsonKeyOrder)
{
    NeutralJson json;
    ActionSelector("S", "A", 1, 2).serialize(json);
    ASSERT_TRUE(json.isObject());
    // Key order is observable here, unlike in QJsonObject, which sorts its keys.
    EXPECT_EQ(json.keys(),
              (std::vector<std::string>{"actionSetName", "actionSetIndex", "actionName", "actionIndex"}));
    ActionSelector read("x", "y", 5, 5);
    // Input that is no object still returns true, and resets the target instead of keeping x and
    // y.
    EXPECT_TRUE(read.deserialize(NeutralJson::makeString("not an object")));
    EXPECT_EQ(read, ActionSelector());
}

} // namespace
