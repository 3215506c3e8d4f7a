#include "model/types/QtJsonBridge.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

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

} // namespace
