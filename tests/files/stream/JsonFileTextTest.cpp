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

} // namespace
