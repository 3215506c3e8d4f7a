#include "model/types/QtJsonBridge.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "base/values/ActionSelector.h"
#include "base/values/RapidJsonBridge.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/Utf8Text.h"
#include "model/types/ValueForms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

NeutralJson parsed(const char* text)
{
    return toNeutralJson(QJsonDocument::fromJson(QByteArray("{\"v\":") + text + "}").object().value("v"));
}

TEST(QtJsonBridge, KindsAndIntegralNumbers)
{
    struct Case
    {
        const char* text;
        NeutralJson::Kind kind;
        bool integral;
    };
    // Qt's parser keeps no trace of how a whole number was written: 50.0 and
    // 1e3 arrive as integers, as 50 does. Only a fraction makes a double.
    const Case cases[] = {
        {"50", NeutralJson::Kind::Number, true},   {"50.0", NeutralJson::Kind::Number, true},
        {"-3", NeutralJson::Kind::Number, true},   {"1e3", NeutralJson::Kind::Number, true},
        {"2.5", NeutralJson::Kind::Number, false}, {"1e300", NeutralJson::Kind::Number, false},
        {"true", NeutralJson::Kind::Bool, false},  {"\"x\"", NeutralJson::Kind::String, false},
        {"null", NeutralJson::Kind::Null, false},  {"[1]", NeutralJson::Kind::Array, false},
        {"{}", NeutralJson::Kind::Object, false}};
    for (const Case& c : cases) {
        const NeutralJson v = parsed(c.text);
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_EQ(v.isIntegral(), c.integral) << c.text;
    }
}

TEST(QtJsonBridge, RoundTripKeepsMembersAndIntegers)
{
    const QJsonObject source =
        QJsonDocument::fromJson(R"({"a": 1, "b": 2.5, "c": [true, "s", {"d": -7}], "e": null})").object();
    const QJsonValue back = toQJsonValue(toNeutralJson(source));
    EXPECT_EQ(back.toObject(), source);
    EXPECT_EQ(QJsonDocument(back.toObject()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"a":1,"b":2.5,"c":[true,"s",{"d":-7}],"e":null})"));
    EXPECT_TRUE(toQJsonValue(NeutralJson::makeInteger(5)).toVariant().typeId() == QMetaType::LongLong);
    EXPECT_EQ(toQJsonValue(NeutralJson::makeString("\xC3\xA9")).toString(), QString(QChar(0xE9)));
}

TEST(QtJsonBridge, IntegersAtTheEndsOfTheInt64RangeConvertWithoutOverflow)
{
    struct Case
    {
        int64_t integer;
        bool staysInteger;
        double number;
    };
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // The neutral tree keeps integers as doubles: the largest int64 becomes
    // 2^63, which no qint64 holds, and goes out as that double.
    const Case cases[] = {
        {max, false, 9223372036854775808.0},
        {min, true, -9223372036854775808.0},
        {int64_t(1) << 53, true, 9007199254740992.0},
        {-(int64_t(1) << 53), true, -9007199254740992.0},
        {0, true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.integer);
        const QJsonValue v = toQJsonValue(NeutralJson::makeInteger(c.integer));
        ASSERT_TRUE(v.isDouble());
        EXPECT_EQ(v.toDouble(), c.number);
        EXPECT_EQ(v.toVariant().typeId() == QMetaType::LongLong, c.staysInteger);
    }
}

} // namespace

namespace {

// A leading U+FEFF is a character of the text, not a byte-order mark to drop:
// every conversion of stored UTF-8 into a QString keeps it.
// Both programs take the same JSON texts: the plug-in's parse and the
// editor's (Qt's) refuse text that is not well-formed UTF-8 alike, so no
// string reads raw on one side and with U+FFFD on the other.
TEST(QtJsonBridge, BothParsesRefuseTheSameMalformedText)
{
    const std::string texts[] = {
        "[\"h\xC3\xA9\"]", "[\"\\ud83d\\ude00\"]", "[\"\xbf\"]", "{\"\xbf\": 1}", "[\"\xC0\xAF\"]",
        "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xE2\x82\"]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        rapidjson::Document document;
        const bool plugin = static_cast<bool>(parseJsonText(document, text.data(), text.size()));
        QJsonParseError error;
        QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
        EXPECT_EQ(plugin, error.error == QJsonParseError::NoError) << error.errorString().toStdString();
    }
}

TEST(Utf8Text, LeadingByteOrderMarkSurvivesEveryConversion)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string name = bom + "Layer";
    const QString expected = QString(QChar(0xFEFF)) + QStringLiteral("Layer");
    ASSERT_EQ(expected.size(), 6);

    EXPECT_EQ(utf8ToQString(name), expected);
    EXPECT_EQ(utf8ToQString(bom), QString(QChar(0xFEFF)));

    QByteArray stored;
    stored.append(static_cast<char>(name.size()));
    stored.append(QByteArray(3, '\0'));
    stored.append(name.data(), static_cast<qsizetype>(name.size()));
    BinaryStreamReader reader(stored);
    QString read;
    ASSERT_TRUE(reader.readString(read));
    EXPECT_EQ(read, expected);

    NeutralJson object = NeutralJson::makeObject();
    object.set(name, NeutralJson::makeString(name));
    const QJsonObject json = toQJsonValue(object).toObject();
    ASSERT_EQ(json.keys(), QStringList{expected});
    EXPECT_EQ(json.value(expected).toString(), expected);
    EXPECT_EQ(toNeutralJson(json.value(expected)).toString(), name);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << ActionSelector(name, name, 1, 2);
    }
    QDataStream in(bytes);
    ActionSelector action;
    in >> action;
    EXPECT_EQ(action.actionSetName, name);
    EXPECT_EQ(action.actionName, name);
}

} // namespace
