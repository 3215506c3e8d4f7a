/*
 * Checks the binary, stream and JSON forms of port values in both directions. A case name picks a
 * value from makeCase and its expected form from a fixture; the value is written and compared,
 * then a form is read into a fresh object of the same type and compared with equals. Further tests
 * feed cut, mismatched and corrupt input. A wrong type id makes the reader return false, short
 * binary data throws, and a bad gradient count shows in the stream's status. JSON reading reports
 * success in each fallback case.
 */
#include "Fixtures.h"

#include "files/stream/BinaryStreamReader.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <functional>

namespace {

class PortDataGoldenForms : public ::testing::TestWithParam<const char*>
{
protected:
    QString name() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(PortDataGoldenForms, BinaryFormMatchesFixtureAndReadsBack)
{
    const QMap<QString, QByteArray> golden = readHexFixture("port_values_binary.txt");
    // Indexing the map with an unknown key would give an empty array, so a missing case is stopped
    // here with a clear message.
    ASSERT_TRUE(golden.contains(name())) << "fixture has no case " << GetParam();
    const auto value = makeCase(name());
    ASSERT_TRUE(value);

    // The six bytes already present show that writeBinary appends; the comparison starts behind
    // them.
    QByteArray written("prefix");
    value->writeBinary(written);
    EXPECT_EQ(written.mid(6).toHex(' '), golden[name()].toHex(' '));

    const QByteArray bytes = golden[name()];
    BinaryStreamReader reader(&bytes);
    auto read = makeEmptyLike(*value);
    ASSERT_TRUE(read->readBinary(reader));
    // Reading must use up the whole form, otherwise a value that follows it in a larger stream
    // would be read from the wrong place.
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_TRUE(read->equals(*value));
}

TEST_P(PortDataGoldenForms, JsonFormMatchesFixtureAndReadsBack)
{
    const QJsonObject golden = readJsonFixture("port_values.json");
    ASSERT_TRUE(golden.contains(name())) << "fixture has no case " << GetParam();
    const auto value = makeCase(name());

    // The wrong type entry must be overwritten by toJson, since the whole object is compared with
    // the golden one.
    QJsonObject written{{"type", 99}};
    value->toJson(written);
    EXPECT_EQ(canonical(written), canonical(golden.value(name()).toObject()));

    auto read = makeEmptyLike(*value);
    ASSERT_TRUE(read->fromJson(golden.value(name()).toObject()));
    EXPECT_TRUE(read->equals(*value));
}

TEST_P(PortDataGoldenForms, StreamFormRoundTrips)
{
    const auto value = makeCase(name());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        value->write(out);
    }
    const QMap<QString, QByteArray> golden = readHexFixture("port_values_stream.txt");
    // Without this, a missing fixture file would skip the byte comparison below for every case and
    // the test would still pass.
    ASSERT_FALSE(golden.isEmpty());
    // Colours and gradients carry Qt's own nested forms; they round-trip only.
    if (golden.contains(name())) {
        EXPECT_EQ(bytes.toHex(' '), golden[name()].toHex(' '));
    }

    // Reads back the bytes just written, not the golden ones, so this half also works for cases
    // without a stream fixture.
    QDataStream in(bytes);
    auto read = makeEmptyLike(*value);
    ASSERT_TRUE(read->read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(read->equals(*value));
}

// Each name needs a branch in makeCase and an entry in both the binary and the JSON fixture. The
// stream fixture may lack it.
INSTANTIATE_TEST_SUITE_P(EveryValueType, PortDataGoldenForms,
                         ::testing::Values("boolean_true", "boolean_false", "integer_5", "integer_minus2",
                                           "decimal_1_5", "string_abc", "string_empty", "string_e_acute",
                                           "color_red_alpha128", "gradient_empty", "gradient_default",
                                           "action_group_resize", "search", "sequence"));

// A value cut short anywhere after its type id: the reader's message.
struct TruncatedCase
{
    const char* name;
    // Counted from the start of the form, its 4-byte type id included.
    int keepBytes; // of the golden form
    const char* message;
};

class PortDataTruncated : public ::testing::TestWithParam<TruncatedCase>
{
};

TEST_P(PortDataTruncated, ThrowsReaderMessage)
{
    const TruncatedCase& c = GetParam();
    const QByteArray bytes = readHexFixture("port_values_binary.txt").value(c.name).left(c.keepBytes);
    // Guards against a misspelt case name, which would give no bytes and could pass as a mere
    // short read.
    ASSERT_FALSE(bytes.isEmpty());
    BinaryStreamReader reader(&bytes);
    auto value = makeEmptyLike(*makeCase(c.name));
    // Caught by hand because the message is checked as well as the exception.
    try {
        value->readBinary(reader);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

const char* const kArith = "Not enough data to read arithmetic type";

// The cuts fall at different fields. string_abc is an id, a 4-byte count and 3 characters: 7 bytes
// end inside the count and give the arithmetic message, 10 end inside the text and give the string
// message. In the same way action_group_resize fails in its first name at 10 bytes and in the last
// byte of its last index at 30. With 2 bytes integer_5 already fails in the type id.
INSTANTIATE_TEST_SUITE_P(
    ShortData, PortDataTruncated,
    ::testing::Values(TruncatedCase{"boolean_true", 4, "Not enough data to read bool type"},
                      TruncatedCase{"integer_5", 7, kArith}, TruncatedCase{"integer_5", 2, kArith},
                      TruncatedCase{"decimal_1_5", 11, kArith}, TruncatedCase{"string_abc", 7, kArith},
                      TruncatedCase{"string_abc", 10, "Error reading string"},
                      TruncatedCase{"color_red_alpha128", 11, kArith},
                      TruncatedCase{"gradient_default", 13, kArith},
                      TruncatedCase{"gradient_default", 93, kArith},
                      TruncatedCase{"action_group_resize", 10, "Error reading string"},
                      TruncatedCase{"action_group_resize", 30, kArith}));

TEST(PortDataBinary, WrongTypeIdReadsOnlyTheId)
{
    const QByteArray decimal = readHexFixture("port_values_binary.txt").value("decimal_1_5");
    BinaryStreamReader reader(&decimal);
    IntegerNodePortData integer;
    integer.setValue(int32_t(9));
    // A foreign id is no exception but a false result. The reader is not rewound: it stays behind
    // the 4 id bytes, and the value set before is kept.
    EXPECT_FALSE(integer.readBinary(reader));
    EXPECT_EQ(reader.pos(), 4);
    int32_t v = 0;
    integer.getValue(v);
    EXPECT_EQ(v, 9);
}

TEST(PortDataBinary, StringCountLargerThanDataThrows)
{
    // Type id 3, a count of 5, then just the three bytes of abc.
    const QByteArray bytes = QByteArray::fromHex("0300000005000000616263");
    BinaryStreamReader reader(&bytes);
    StringNodePortData s;
    EXPECT_THROW(s.readBinary(reader), std::runtime_error);
}

TEST(PortDataBinary, ColorComponentAbove255GivesInvalidColor)
{
    // Components are 16-bit little-endian, so 0001 is 256, one above the range. Reading still
    // succeeds and gives an invalid colour, whereas the JSON reader clamps: there 300 becomes 255.
    const QByteArray bytes = QByteArray::fromHex("04000000"
                                                 "0001"
                                                 "0000"
                                                 "0000"
                                                 "ff00");
    BinaryStreamReader reader(&bytes);
    ColorNodePortData color;
    ASSERT_TRUE(color.readBinary(reader));
    QColor c;
    color.getValue(c);
    EXPECT_FALSE(c.isValid());
}

// The 40 bytes kept are the type id (4), the 12 bytes ahead of the stops, one whole stop (19) and
// 5 bytes of the next. The exception does not roll back what was read, unlike the action
// selector's binary reader, which leaves its target untouched.
TEST(PortDataBinary, GradientKeepsStopsReadBeforeTheCut)
{
    // The default gradient's form cut inside the second colour stop.
    const QByteArray bytes =
        readHexFixture("port_values_binary.txt").value("gradient_default").left(4 + 12 + 19 + 5);
    BinaryStreamReader reader(&bytes);
    GradientNodePortData gradient;
    // Starting from an empty gradient proves that the single stop found afterwards came from the
    // read.
    gradient.setValue(GradientData());
    EXPECT_THROW(gradient.readBinary(reader), std::runtime_error);
    GradientData g;
    gradient.getValue(g);
    EXPECT_EQ(g.colorPoints().size(), 1u);
}

TEST(PortDataBinary, SequenceAcceptsOnlyItsId)
{
    // 7 is the id of search data. A sequence has no value to read, so the id is all that can tell
    // the two apart.
    const QByteArray bytes = QByteArray::fromHex("07000000");
    BinaryStreamReader reader(&bytes);
    SequenceNodePortData sequence;
    EXPECT_FALSE(sequence.readBinary(reader));
}

TEST(PortDataStream, WrongTypeIdFailsWithoutReadingTheValue)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        DecimalNodePortData d;
        d.write(out);
    }
    QDataStream in(bytes);
    IntegerNodePortData integer;
    EXPECT_FALSE(integer.read(in));
    // As in the binary form, the 4 id bytes are consumed and the decimal's value is left in the
    // stream.
    EXPECT_EQ(in.device()->pos(), 4);
}

TEST(PortDataStream, GradientStreamLayoutAndCorruptCount)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Streams the gradient itself, without the type id that a port data object writes first.
        out << GradientData::makeDefault();
    }
    // float64, int64 count, 2 x (int32, QColor 11 bytes, float64, int32),
    // int64 count, 2 x (float64, float64, int32).
    EXPECT_EQ(bytes.size(), 8 + 8 + 2 * 27 + 8 + 2 * 20);
    // The count of colour stops follows the first float64 and is big-endian, QDataStream's
    // default.
    EXPECT_EQ(bytes.mid(8, 8).toHex(), QByteArray("0000000000000002"));

    // A count the remaining bytes cannot hold is refused, not looped over.
    QByteArray corrupt = bytes.left(8) + QByteArray::fromHex("7fffffffffffffff") + bytes.mid(16);
    // Only the eight count bytes differ, now holding the largest int64; the two real stops still
    // follow them.
    QDataStream in(corrupt);
    // The target starts with two stops, so finding none afterwards shows that a refused read
    // empties it.
    GradientData read = GradientData::makeDefault();
    in >> read;
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_TRUE(read.colorPoints().empty());
}

// JSON readers: missing and mistyped members fall back, never fail.
struct JsonReadCase
{
    // Becomes part of the generated test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Returns a new object that the caller must own.
    std::function<BaseNodePortData*()> make;
    const char* json;
    std::function<void(const BaseNodePortData&)> check;
};

class PortDataJsonRead : public ::testing::TestWithParam<JsonReadCase>
{
};

// For most types a missing value member resets to false, 0, an empty string or opaque black, while
// a mistyped one keeps what was held. A gradient differs: it is kept when the member is missing.
// The JSON text of a case has to parse, as a broken one would become an empty object and quietly
// test the missing member instead.
TEST_P(PortDataJsonRead, Fallbacks)
{
    const JsonReadCase& c = GetParam();
    std::unique_ptr<BaseNodePortData> data(c.make());
    EXPECT_TRUE(data->fromJson(QJsonDocument::fromJson(c.json).object()));
    c.check(*data);
}

// Builds a factory for an object that already holds a value. The cases mostly start from something
// other than the default, which is how a reset and a kept value can be told apart.
template<typename T, typename PortData> std::function<BaseNodePortData*()> holding(T value)
{
    return [value] {
        auto* d = new PortData;
        d->setValue(value);
        return d;
    };
}

// Reads the value back through the typed accessor and compares it. T must have an equality
// operator and a default value.
template<typename T> std::function<void(const BaseNodePortData&)> expectValue(T expected)
{
    return [expected](const BaseNodePortData& d) {
        T v{};
        d.getValue(v);
        EXPECT_EQ(v, expected);
    };
}

// Integers take the low 32 bits: 4294967297 is 2^32 + 1 and gives 1, while 2.5 is not whole and
// keeps 7. Colours accept long and short keys, the long one winning, so blue 10 beats b 20.
// Channels left out become 0 and alpha 255: red 300 with g -4 gives 255, 0, 0, 255. An object
// replaces an action selector completely: an action name alone over S, B, 2, 3 leaves an empty set
// name and both indices 0.
INSTANTIATE_TEST_SUITE_P(Members, PortDataJsonRead,
                         ::
                             testing::
                                 Values(
                                     JsonReadCase{"BooleanMissing", holding<bool, BooleanNodePortData>(true),
                                                  "{}", expectValue(false)},
                                     JsonReadCase{"BooleanNotBoolKeeps",
                                                  holding<bool, BooleanNodePortData>(true), R"({"value": 3})",
                                                  expectValue(true)},
                                     JsonReadCase{"IntegerMissing", holding<int32_t, IntegerNodePortData>(7),
                                                  "{}", expectValue<int32_t>(0)},
                                     JsonReadCase{"IntegerLow32Bits",
                                                  holding<int32_t, IntegerNodePortData>(0),
                                                  R"({"value": 4294967297})", expectValue<int32_t>(1)},
                                     JsonReadCase{"IntegerFractionKeeps",
                                                  holding<int32_t, IntegerNodePortData>(7),
                                                  R"({"value": 2.5})", expectValue<int32_t>(7)},
                                     JsonReadCase{"DecimalMissing", holding<double, DecimalNodePortData>(2.0),
                                                  "{}", expectValue(0.0)},
                                     JsonReadCase{"DecimalStringKeeps",
                                                  holding<double, DecimalNodePortData>(2.0),
                                                  R"({"value": "x"})", expectValue(2.0)},
                                     JsonReadCase{"StringMissing", holding<QString, StringNodePortData>("a"),
                                                  "{}", expectValue(QString())},
                                     JsonReadCase{"StringNumberKeeps",
                                                  holding<QString, StringNodePortData>("a"),
                                                  R"({"value": 1})", expectValue(QString("a"))},
                                     JsonReadCase{"ColorLongKeysClamped",
                                                  holding<QColor, ColorNodePortData>(QColor(1, 2, 3)),
                                                  R"({"value": {"red": 300, "g": -4}})",
                                                  expectValue(QColor(255, 0, 0, 255))},
                                     JsonReadCase{"ColorAlphaOnly",
                                                  holding<QColor, ColorNodePortData>(QColor(1, 2, 3)),
                                                  R"({"value": {"a": 128}})",
                                                  expectValue(QColor(0, 0, 0, 128))},
                                     JsonReadCase{"ColorMissing",
                                                  holding<QColor, ColorNodePortData>(QColor(1, 2, 3)), "{}",
                                                  expectValue(QColor(0, 0, 0))},
                                     JsonReadCase{"ColorLongKeyWinsOverShort",
                                                  holding<QColor, ColorNodePortData>(QColor(1, 2, 3)),
                                                  R"({"value": {"blue": 10, "b": 20}})",
                                                  expectValue(QColor(0, 0, 10))},
                                     JsonReadCase{"ActionStringKeeps",
                                                  holding<ActionSelector,
                                                          ActionNodePortData>(ActionSelector("S", "A", 2, 3)),
                                                  R"({"value": "text"})", expectValue(ActionSelector("S", "A", 2, 3))},
                                     JsonReadCase{
                                         "ActionPartial",
                                         holding<ActionSelector, ActionNodePortData>(ActionSelector("S", "B",
                                                                                                    2, 3)),
                                         R"({"value": {"actionName": "A"}})",
                                         expectValue(ActionSelector("", "A", 0, 0))},
                                     JsonReadCase{
                                         "GradientMissingKeeps",
                                         holding<GradientData, GradientNodePortData>(GradientData()),
                                         R"({"type": 5})", expectValue(GradientData())},
                                     JsonReadCase{"GradientObjectReplaces",
                                                  holding<GradientData,
                                                          GradientNodePortData>(GradientData::makeDefault()),
                                                  R"({"value": {"smoothness": 40}})",
                                                  [](const BaseNodePortData& d) {
                                                      GradientData g;
                                                      d.getValue(g);
                                                      EXPECT_EQ(g.smoothness(), 40.0);
                                                      // The object names no stops, and the two of the
                                                      // default gradient are dropped, not merged in.
                                                      EXPECT_TRUE(g.colorPoints().empty());
                                                  }},
                                     JsonReadCase{
                                         "SearchIgnoresEverything", [] { return new SearchNodePortData; },
                                         R"({"value": 5})",
                                         [](const BaseNodePortData& d) { EXPECT_EQ(d.typeId(), 7); }}),
                         [](const ::testing::TestParamInfo<JsonReadCase>& info) {
                             // Names each generated test after its case instead of its position in
                             // the list.
                             return std::string(info.param.name);
                         });

} // namespace
