#include "files/stream/JsonFileText.h"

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

// The readers see the text as the plug-in's parse reads it: a raw U+FEFF at
// the start of a key or a string stays, and every key keeps its value. What
// that parse refuses goes to Qt's, which keeps its reasons, but a text whose
// strings Qt's would read without their U+FEFF, or would read though they
// hold a raw control character, is refused there.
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
        bool read;
        QJsonParseError::ParseError error; // when it is ours, not Qt's
    };
    const Case cases[] = {
        {"an array", "[\"" + raw + "\", 2]", true, QJsonParseError::NoError},
        {"a lone surrogate escape, which only Qt's parse reads", R"({"a": "\ud800"})", true,
         QJsonParseError::NoError},
        {"the same with a raw U+FEFF key", "{\"" + raw + "\": \"\\ud800\"}", false, QJsonParseError::IllegalValue},
        {"a U+FEFF inside a string is no matter", "{\"a" + raw + "\": \"\\ud800\"}", true,
         QJsonParseError::NoError},
        {"an escaped quote before it", "{\"a\\\"" + raw + "\": \"\\ud800\"}", true, QJsonParseError::NoError},
        {"a raw TAB in a string, which only Qt's parse reads", "{\"nodes\": [], \"x\": \"\t\"}", false,
         QJsonParseError::IllegalValue},
        {"a raw CR in a key", "{\"a\rb\": 1}", false, QJsonParseError::IllegalValue},
        {"a raw TAB beside a lone surrogate escape", "{\"a\": \"\\ud800\t\"}", false, QJsonParseError::IllegalValue},
        {"TAB and CR between the tokens are no matter", "{\t\"a\":\r\n1}", true, QJsonParseError::NoError},
        {"an escaped TAB is no matter", R"({"a": "\t", "b": "\ud800"})", true, QJsonParseError::NoError},
        {"cut short: Qt's reason", "{\"a\": ", false, QJsonParseError::NoError},
        {"text after the root: Qt's reason", "{} x", false, QJsonParseError::NoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonParseError error;
        const QJsonDocument read = readJsonFileText(c.text, &error);
        EXPECT_EQ(!read.isNull(), c.read);
        EXPECT_EQ(error.error == QJsonParseError::NoError, c.read) << error.errorString().toStdString();
        QJsonParseError qtError;
        const QJsonDocument qt = QJsonDocument::fromJson(c.text, &qtError);
        if (c.error != QJsonParseError::NoError) {
            EXPECT_EQ(error.error, c.error);
        } else if (!c.text.startsWith("[\"" + raw)) {
            // As Qt's parse: the same document, or the same reason.
            EXPECT_EQ(read, qt);
            EXPECT_EQ(error.error, qtError.error);
            EXPECT_EQ(error.offset, c.read ? 0 : qtError.offset);
        }
    }
    // An array with a string that begins with U+FEFF keeps it too.
    EXPECT_EQ(readJsonFileText("[\"" + raw + "x\"]").array().at(0).toString(), bom + QStringLiteral("x"));
}

} // namespace
