#include "files/stream/JsonFileText.h"
#include "base/values/RapidJsonBridge.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Names that begin with U+FEFF (a library file name, a favourite) lost it on
// their way through a written file and Qt's reader.
TEST(JsonFileText, TextWithU_FEFF_ReadsBackUnchanged)
{
    const QString bom(QChar(0xFEFF));
    const QJsonObject object{{bom + QStringLiteral("key"), bom + QStringLiteral("value")},
                             {QStringLiteral("list"), QJsonArray{bom, QStringLiteral("a") + bom + bom, bom + bom}},
                             {QStringLiteral("plain"), QStringLiteral("\u00fc\U0001F600")}};
    for (const QJsonDocument::JsonFormat format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
        const QByteArray text = jsonFileText(QJsonDocument(object), format);
        EXPECT_FALSE(text.contains("\xEF\xBB\xBF")) << text.toStdString();
        EXPECT_TRUE(text.contains("\\ufeffkey"));
        QJsonParseError error;
        const QJsonDocument read = QJsonDocument::fromJson(text, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
        EXPECT_EQ(read.object(), object) << text.toStdString();
    }
    // Without the character the text is Qt's own.
    const QJsonDocument plain(QJsonArray{QStringLiteral("x"), 1});
    EXPECT_EQ(jsonFileText(plain, QJsonDocument::Compact), plain.toJson(QJsonDocument::Compact));
}

// A text with a lone surrogate unit is written with U+FFFD in its place:
// Qt's escape of the unit is a text no reader takes.
TEST(JsonFileText, ALoneSurrogateIsWrittenAsTheReplacementCharacter)
{
    const QString lone(QChar(0xD800));
    const QString low(QChar(0xDC00));
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QJsonObject object{{QStringLiteral("a") + lone, QStringLiteral("x") + lone + pair + low + lone},
                             {QStringLiteral("path"), QStringLiteral("C:\\ud800")}};
    const QByteArray text = jsonFileText(QJsonDocument(object), QJsonDocument::Compact);
    QJsonParseError error;
    const QJsonDocument read = readJsonFileText(text, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    const QString replacement(QChar(0xFFFD));
    const QJsonObject expected{{QStringLiteral("a") + replacement,
                                QStringLiteral("x") + replacement + pair + replacement + replacement},
                               {QStringLiteral("path"), QStringLiteral("C:\\ud800")}};
    EXPECT_EQ(read.object(), expected) << text.toStdString();
}

// The readers see the text as the plug-in's parse reads it: a raw U+FEFF at
// the start of a key or a string stays, and every key keeps its value. What
// that parse refuses the editor refuses too, also where Qt's own parse would
// read something (its reading differs from the plug-in's, or the plug-in
// cannot play it).
TEST(JsonFileText, ReadingKeepsRawU_FEFFOrRefusesTheText)
{
    const QString bom(QChar(0xFEFF));
    const QByteArray raw("\xEF\xBB\xBF");
    {
        const QJsonDocument read = readJsonFileText("{\"" + raw + "\":0,\"a\":1,\"" + raw + "b\":\"" + raw + "v\"}");
        ASSERT_TRUE(read.isObject());
        const QJsonObject object = read.object();
        EXPECT_EQ(object.size(), 3);
        EXPECT_EQ(object.value(bom).toInt(-1), 0);
        EXPECT_EQ(object.value(QStringLiteral("a")).toInt(-1), 1);
        EXPECT_EQ(object.value(bom + QStringLiteral("b")).toString(), bom + QStringLiteral("v"));
        EXPECT_FALSE(object.contains(QString()));
        EXPECT_FALSE(object.contains(QStringLiteral("b")));
    }
    struct Case
    {
        const char* what;
        QByteArray text;
        QJsonParseError::ParseError error;
        qsizetype offset;
    };
    const Case cases[] = {
        {"an array", "[\"" + raw + "\", 2]", QJsonParseError::NoError, 0},
        {"a lone surrogate escape", R"({"a": "\ud800"})", QJsonParseError::IllegalEscapeSequence, 7},
        {"a lone low surrogate escape", R"({"a": "\udc00"})", QJsonParseError::IllegalUTF8String, 14},
        {"a raw U+FEFF key and a lone surrogate", "{\"" + raw + "\": \"\\ud800\"}", QJsonParseError::IllegalEscapeSequence,
         9},
        {"a raw TAB in a string", "{\"nodes\": [], \"x\": \"\t\"}", QJsonParseError::IllegalValue, 20},
        {"a raw CR in a key", "{\"a\rb\": 1}", QJsonParseError::IllegalValue, 3},
        {"an escape that is none", R"({"a": "\q"})", QJsonParseError::IllegalEscapeSequence, 7},
        {"a member named twice", R"({"id": 1, "name": "Branch", "id": 2})", QJsonParseError::IllegalValue, 28},
        {"a member named twice in a nested object", R"([{"a": {"b": 1, "b": 1}}])", QJsonParseError::IllegalValue, 16},
        {"the same name in two objects", R"([{"a": 1}, {"a": 2}])", QJsonParseError::NoError, 0},
        {"a number beyond the doubles", "[1e400]", QJsonParseError::IllegalNumber, 1},
        {"a number too small for a double", "[1e-400]", QJsonParseError::IllegalNumber, 1},
        {"TAB and CR between the tokens are no matter", "{\t\"a\":\r\n1}", QJsonParseError::NoError, 0},
        {"an escaped TAB is no matter", R"({"a": "\t"})", QJsonParseError::NoError, 0},
        {"cut short", "{\"a\": ", QJsonParseError::IllegalValue, 6},
        {"text after the root", "{} x", QJsonParseError::GarbageAtEnd, 3},
        {"a zero byte after the root", QByteArray("{\"a\":1}\0{\"b\":2} junk", 20), QJsonParseError::GarbageAtEnd,
         7},
        {"a zero byte after the root and its white space", QByteArray("[1]\n\0", 5), QJsonParseError::GarbageAtEnd, 4},
        {"a root that is no object or array", "7", QJsonParseError::IllegalValue, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonParseError error;
        const QJsonDocument read = readJsonFileText(c.text, &error);
        const bool reads = c.error == QJsonParseError::NoError;
        EXPECT_EQ(!read.isNull(), reads);
        EXPECT_EQ(error.error, c.error) << error.errorString().toStdString();
        EXPECT_EQ(error.offset, c.offset);
        // The plug-in's verdict on the same bytes.
        rapidjson::Document plugin;
        EXPECT_EQ(!parseJsonText(plugin, c.text.constData(), std::size_t(c.text.size())).IsError() &&
                      (plugin.IsObject() || plugin.IsArray()),
                  reads);
    }
    // An array with a string that begins with U+FEFF keeps it too.
    EXPECT_EQ(readJsonFileText("[\"" + raw + "x\"]").array().at(0).toString(), bom + QStringLiteral("x"));
}

} // namespace
