/*
 * Compares the JSON writer's output byte for byte with text made from Qt's own serialiser. Random
 * documents go through jsonDocumentText, while two further tests drive JsonTextWriter call by
 * call, once for a whole tree and once for single numbers. The expected text comes from qtText in
 * nearly every check, and the comparisons run in both the indented and the compact format. The
 * random generators call each other through randomValue, whose depth argument bounds the nesting.
 */
#include "files/stream/JsonTextWriter.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

namespace {

// What the editor's JSON files held before the writer: Qt's own text with
// U+FEFF escaped and the escape of a lone surrogate (one not after an
// escaped backslash; Qt writes lowercase hex) as that of U+FFFD.
QByteArray qtText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    QByteArray text = document.toJson(format);
    text.replace(QByteArrayLiteral("\xEF\xBB\xBF"), QByteArrayLiteral("\\ufeff"));
    static const QRegularExpression lone(QStringLiteral(R"((?<!\\)((?:\\\\)*)\\ud[89a-f][0-9a-f]{2})"));
    return QString::fromUtf8(text).replace(lone, QStringLiteral(R"(\1\ufffd)")).toUtf8();
}

// Texts that reach every branch of the escaping: control characters, the
// quote and backslash, DEL, Latin-1, the rest of the BMP, U+FEFF, pairs and
// surrogates without their other half (at the end and inside).
const char16_t kUnits[] = {u'a',    u'Z',    u' ',    u'/',    u'"',    u'\\',   0x0,    0x1,    0x8,
                           0x9,     0xa,     0xc,     0xd,     0x1f,    0x7f,    0xe9,   0x7ff,  0x800,
                           0x20ac,  0xfeff,  0xfffd,  0xffff,  0xd83d,  0xde00,  0xdbff, 0xdfff, 0xdc00};

QString randomText(std::mt19937& random)
{
    QString text;
    // Lengths run from 0 to 6, so empty keys and empty strings occur too. Units are drawn one by
    // one, which leaves it to chance whether a high surrogate meets its low half.
    const int length = int(random() % 7);
    for (int i = 0; i < length; ++i)
        text.append(QChar(kUnits[random() % std::size(kUnits)]));
    return text;
}

QJsonValue randomNumber(std::mt19937& random)
{
    // JSON has no form for NaN and infinity, and Qt writes null for them; the writer has to do the
    // same.
    static const double kDoubles[] = {0.0,     -0.0,   1.0,     180.0,  2.52,    -17.25, 1e6,
                                      1e15,    1e21,   1.5e-7,  0.1,    1.0 / 3, 123456789.125,
                                      std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                                      std::nan(""), std::numeric_limits<double>::infinity()};
    // 9007199254740993 is 2^53 + 1, which no double holds: a writer that sent integers through a
    // double would print ...992.
    static const qint64 kIntegers[] = {0, 1, -1, 42, 1000000, -2147483648LL, 9007199254740993LL,
                                       std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    if (random() % 2)
        return QJsonValue(kDoubles[random() % std::size(kDoubles)]);
    return QJsonValue(kIntegers[random() % std::size(kIntegers)]);
}

QJsonValue randomValue(std::mt19937& random, int depth);

QJsonObject randomObject(std::mt19937& random, int depth)
{
    QJsonObject object;
    // A key drawn twice replaces the earlier member, so the object may end up with fewer members
    // than this.
    const int members = int(random() % 5);
    for (int i = 0; i < members; ++i)
        object.insert(randomText(random), randomValue(random, depth + 1));
    return object;
}

QJsonArray randomArray(std::mt19937& random, int depth)
{
    QJsonArray array;
    const int elements = int(random() % 5);
    for (int i = 0; i < elements; ++i)
        array.append(randomValue(random, depth + 1));
    return array;
}

QJsonValue randomValue(std::mt19937& random, int depth)
{
    // From depth 4 on only the first five cases can be drawn, and none of them nests, so the
    // recursion ends. The root's children have depth 1, which allows at most four containers
    // inside one another, the root included.
    switch (random() % (depth < 4 ? 7 : 5)) {
    case 0:
        return QJsonValue();
    case 1:
        return QJsonValue(bool(random() % 2));
    case 2:
        return randomNumber(random);
    case 3:
    case 4:
        return QJsonValue(randomText(random));
    case 5:
        return randomObject(random, depth);
    default:
        return randomArray(random, depth);
    }
}

TEST(JsonTextWriter, WritesEveryDocumentAsQtsTextWithU_FEFFEscaped)
{
    // The fixed seed gives the same documents on each run of one build, so the round in a failure
    // message is enough to find its document again.
    std::mt19937 random(141);
    for (int round = 0; round < 3000; ++round) {
        const QJsonDocument document = round % 3 == 0 ? QJsonDocument(randomArray(random, 0))
                                                      : QJsonDocument(randomObject(random, 0));
        for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact}) {
            const QByteArray expected = qtText(document, format);
            // An assertion, not an expectation: the first difference ends the test instead of
            // filling the log with thousands of texts.
            ASSERT_EQ(jsonDocumentText(document, format), expected) << "round " << round << ":\n"
                                                                    << expected.constData();
        }
    }
    // A null document has no root to write, so its text is empty.
    EXPECT_EQ(jsonDocumentText(QJsonDocument(), QJsonDocument::Indented), QByteArray());
}

// Members and elements given one by one give the text of the same tree.
TEST(JsonTextWriter, StreamedMembersGiveTheTreesText)
{
    const QJsonObject point{{"id", 7}, {"port", QStringLiteral("op\u00e91")}};
    // QJsonObject keeps its members sorted by key. The streamed calls below must name the keys in
    // this same order, or the texts differ although the trees are equal.
    const QJsonObject tree{{"begin_point", point},
                           {"empty", QJsonArray()},
                           {"end_points", QJsonArray{point, QJsonObject{}}},
                           {"version", 2.52}};
    for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact}) {
        JsonTextWriter writer(format);
        writer.beginObject();
        writer.key(QLatin1StringView("begin_point"));
        // The point is written here as a finished object and below member by member; both ways
        // must give the same text, indentation included.
        writer.object(point);
        writer.key(QStringView(u"empty"));
        writer.beginArray();
        writer.endArray();
        writer.key(QLatin1StringView("end_points"));
        writer.beginArray();
        writer.beginObject();
        writer.key(QLatin1StringView("id"));
        writer.integer(7);
        writer.key(QLatin1StringView("port"));
        writer.string(QStringView(u"op\u00e91"));
        writer.endObject();
        // An empty object right after a full one checks the separator between elements together
        // with the form of an empty container.
        writer.beginObject();
        writer.endObject();
        writer.endArray();
        writer.key(QLatin1StringView("version"));
        writer.number(2.52);
        writer.endObject();
        EXPECT_EQ(writer.take(), qtText(QJsonDocument(tree), format));
    }
}

// A double given to number() is written as Qt writes QJsonValue(double) of
// it: a whole value within 2^53 either way as an integer (-1000000, not
// -1e+06; -0 as 0), any other in Qt's shortest form. Places and waypoints
// are written so.
TEST(JsonTextWriter, NumbersAreWrittenAsQtWritesTheirValues)
{
    // The values crowd around the limits where the form may change: 9007199254740992 is 2^53 and
    // 9007199254740994 the next double above it. 4503599627370495.5, just under 2^52, is the
    // largest double that still has a fraction.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 250.0, -1000000.0, 1e6, 1e7, 123456789.0, 2147483648.0,
                                  -2147483649.0, 4294967296.0, 1e15, -1e15, 9007199254740991.0,
                                  9007199254740992.0, -9007199254740992.0, 9007199254740994.0,
                                  -9007199254740994.0, 18014398509481984.0, 1e16, 1e17, 1e21, 1e22,
                                  9223372036854775807.0, -9223372036854775808.0, 1.8446744073709552e19, 1e300,
                                  -1e300, 0.5, -0.25, 1.5, 2.52, 1000000.5, -2.5e-7, 0.1, 1.0 / 3,
                                  123456789.125, 4503599627370495.5, std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(), std::nan(""),
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    // Whole and fractional values of every magnitude, of both signs.
    std::mt19937 random(150);
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes go from 1 to 2^69, well past 2^53, so both integer and shortest forms are
        // reached.
        const double magnitude = std::ldexp(1.0, int(random() % 70));
        const double value = std::floor(std::uniform_real_distribution<double>(-magnitude, magnitude)(random));
        values.push_back(value);
        // From 2^52 up a double has no room for the half, and the sum rounds to a whole number
        // again.
        values.push_back(value + 0.5);
        // The neighbour towards zero lies just beside a whole value, such as 4.999999999999999 for
        // 5, and must not be taken for it.
        values.push_back(std::nextafter(value, 0.0));
    }
    for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact}) {
        for (const double value : values) {
            JsonTextWriter writer(format);
            // QJsonDocument takes only an array or an object as its root, so each number is
            // wrapped in an array on both sides.
            writer.beginArray();
            writer.number(value);
            writer.endArray();
            EXPECT_EQ(writer.take(), qtText(QJsonDocument(QJsonArray{QJsonValue(value)}), format))
                << std::setprecision(17) << value;
        }
    }
}

} // namespace
