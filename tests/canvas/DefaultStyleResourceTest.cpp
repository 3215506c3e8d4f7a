/*
 * Verifies the default style JSON built in as a Qt resource, from its raw bytes up to its parsed
 * values. resourceBytes registers and reads the resource for the tests that need its content; one
 * test inspects the QResource entry directly. Parsing hides line ends, section order and number
 * formatting, so those are checked on the raw text. A changed style value has to be matched in the
 * Sections table, and a changed length in the byte counts.
 */
#include "canvas/Style.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QResource>
#include <QtCore/QStringConverter>

#include <gtest/gtest.h>

namespace {

// ensureResources has to run first, since an unregistered resource can't be found. The check on
// open is non-fatal because GoogleTest's ASSERT macros need a function returning void.
QByteArray resourceBytes()
{
    QtNodes::Style::ensureResources();
    QFile file(QStringLiteral(":DefaultStyle.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(CanvasDefaultStyleResource, IsAUtf8TextOf2226BytesWithCrlfLineEnds)
{
    const QByteArray bytes = resourceBytes();
    // The size counts both bytes of a line end, so a checkout that turned CRLF into LF would be
    // one byte short per line.
    EXPECT_EQ(bytes.size(), 2226);
    int lineEnds = 0;
    // Checks the pairs from both sides and counts at the LF. For the bytes a, CR, LF, the CR at 1
    // looks ahead to 2, and the LF at 2 looks back to 1 and adds one. The fatal checks keep both
    // neighbour reads inside the array.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_GT(i, 0);
            EXPECT_EQ(bytes[i - 1], '\r') << "bare LF at " << i;
            ++lineEnds;
        } else if (bytes[i] == '\r') {
            ASSERT_LT(i + 1, bytes.size());
            EXPECT_EQ(bytes[i + 1], '\n') << "bare CR at " << i;
        }
    }
    EXPECT_GT(lineEnds, 50);
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    // The decoding happens in the conversion to QString, so hasError means something only after
    // this line.
    const QString text = decoder(bytes);
    EXPECT_FALSE(decoder.hasError());
    EXPECT_FALSE(text.isEmpty());
}

TEST(CanvasDefaultStyleResource, IsStoredUncompressedAtTheRoot)
{
    QtNodes::Style::ensureResources();
    QResource resource(QStringLiteral(":/DefaultStyle.json"));
    ASSERT_TRUE(resource.isValid());
    // rcc can compress files by default, so this depends on the resource options of the build.
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    EXPECT_EQ(resource.size(), 2226);
}

TEST(CanvasDefaultStyleResource, IsTheFileOfTheSourceTree)
{
    QFile source(QStringLiteral(BW_TEST_DATA_DIR "/../../resources/DefaultStyle.json"));
    // Opened without QIODevice::Text, which keeps the CRLFs for a comparison byte for byte.
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), resourceBytes());
}

TEST(CanvasDefaultStyleResource, HoldsFourSectionsInOrder)
{
    const QByteArray bytes = resourceBytes();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    ASSERT_TRUE(doc.isObject());
    const QStringList expected{"GraphicsViewStyle", "NodeStyle", "ConnectionStyle", "MinimapStyle"};
    QStringList keys = doc.object().keys();
    keys.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(keys, sortedExpected);
    // QJsonObject returns its keys sorted, so the order in the file is taken from byte offsets.
    // Starting at -1 makes a missing first section fail too, as indexOf then gives -1, which isn't
    // greater.
    qsizetype last = -1;
    for (const QString& section : expected) {
        const qsizetype at = bytes.indexOf(QByteArray("\"") + section.toUtf8() + "\"");
        EXPECT_GT(at, last) << section.toStdString();
        last = at;
    }
}

// Arrays compare by length as well as by element, so a colour with an alpha part doesn't equal one
// without.
QJsonValue rgb(int r, int g, int b)
{
    return QJsonArray{r, g, b};
}

QJsonValue rgba(int r, int g, int b, int a)
{
    return QJsonArray{r, g, b, a};
}

struct KeyValue
{
    const char* key;
    QJsonValue value;
};

// The keys may be listed in any order; the names are sorted before they are compared.
struct SectionCase
{
    const char* section;
    QList<KeyValue> keys;
};

// The values every section must hold, key for key.
const SectionCase Sections[] = {
    {"GraphicsViewStyle",
     {{"BackgroundColor", rgb(53, 53, 53)},
      {"FineGridColor", rgb(60, 60, 60)},
      {"CoarseGridColor", rgb(25, 25, 25)}}},
    {"NodeStyle",
     {{"GradientColor0", rgb(83, 83, 83)},
      {"GradientColor1", rgb(80, 80, 80)},
      {"GradientColor2", rgb(64, 64, 64)},
      {"GradientColor3", rgb(58, 58, 58)},
      {"SelectedNodeBoundaryColor", "deepskyblue"},
      {"NormalNodeBackgroundColor", rgb(83, 83, 83)},
      {"LibraryNodeBackgroundColor", rgb(20, 82, 27)},
      {"CustomNodeBackgroundColor", rgb(100, 29, 120)},
      {"PermanentNodeBackgroundColor", rgb(29, 110, 120)},
      {"NormalNodeBackgroundShadowColor", rgb(66, 66, 66)},
      {"LibraryNodeBackgroundShadowColor", rgb(11, 56, 15)},
      {"CustomNodeBackgroundShadowColor", rgb(66, 16, 82)},
      {"PermanentNodeBackgroundShadowColor", rgb(15, 74, 81)},
      {"NormalNodeBoundaryColor", rgb(52, 52, 52)},
      {"LibraryNodeBounadryColor", rgb(4, 38, 8)},
      {"CustomNodeBounadryColor", rgb(40, 5, 51)},
      {"PermanentNodeBounadryColor", rgb(5, 47, 52)},
      {"ShadowColor", rgb(200, 200, 200)},
      {"FontColor", rgb(227, 227, 227)},
      {"FontColorFaded", rgb(100, 100, 100)},
      {"ResizeGripColor", rgb(120, 120, 120)},
      {"ConnectionPointColor", "white"},
      {"FilledConnectionPointColor", "cyan"},
      {"WarningColor", rgb(128, 128, 0)},
      {"ErrorColor", "red"},
      {"PenWidth", 1.0},
      {"HoveredPenWidth", 2.0},
      {"ConnectionPointDiameter", 10.0},
      {"Opacity", 1.0},
      {"DefaultWidgetHeight", 22}}},
    {"ConnectionStyle",
     {{"ConstructionColor", "gray"},
      {"NormalColor", "darkcyan"},
      {"SelectedColor", rgb(100, 100, 100)},
      {"SelectedHaloColor", "orange"},
      {"HoveredColor", "lightcyan"},
      {"LineWidth", 3.0},
      {"ConstructionLineWidth", 2.0},
      {"PointDiameter", 10.0},
      {"UseDataDefinedColors", false}}},
    {"MinimapStyle",
     {{"BackgroundColor", rgba(40, 40, 40, 220)},
      {"NodeColor", rgb(180, 180, 180)},
      {"SelectedNodeColor", "deepskyblue"},
      {"ConnectionColor", rgb(120, 120, 120)},
      {"ViewportFillColor", rgba(255, 255, 255, 40)},
      {"ViewportBorderColor", rgba(255, 255, 0, 200)},
      {"WidgetBorderColor", rgb(130, 130, 130)},
      {"TitleBarColor", rgb(90, 90, 90)},
      {"TitleTextColor", rgb(220, 220, 220)},
      {"ResizeHandleColor", rgb(120, 120, 120)}}},
};

// Catches a difference either way: a missing key yields an undefined QJsonValue, which equals none
// of the listed values, and an extra key makes the name lists differ.
TEST(CanvasDefaultStyleResource, HoldsExactlyTheDescribedKeysAndValues)
{
    const QJsonObject root = QJsonDocument::fromJson(resourceBytes()).object();
    for (const SectionCase& s : Sections) {
        const QJsonObject section = root.value(QString::fromLatin1(s.section)).toObject();
        QStringList expectedKeys;
        for (const KeyValue& kv : s.keys) {
            expectedKeys.append(QString::fromLatin1(kv.key));
            EXPECT_EQ(section.value(QString::fromLatin1(kv.key)), kv.value) << s.section << "." << kv.key;
        }
        expectedKeys.sort();
        EXPECT_EQ(section.keys(), expectedKeys) << s.section;
    }
}

// A parsed number doesn't show whether it was written 1.0 or 1, so the raw text is searched.
TEST(CanvasDefaultStyleResource, WritesFloatsWithOneDecimalAndIntegersPlain)
{
    const QString text = QString::fromUtf8(resourceBytes());
    const char* floatKeys[] = {"PenWidth",     "HoveredPenWidth", "ConnectionPointDiameter",
                               "Opacity",      "LineWidth",       "ConstructionLineWidth",
                               "PointDiameter"};
    for (const char* key : floatKeys) {
        // One digit must follow the point, then a comma, CR or closing brace: 10.0 passes, 10 and
        // 10.05 don't. The quotes keep PenWidth from being found inside HoveredPenWidth.
        const QRegularExpression re(
            QStringLiteral("\"%1\"\\s*:\\s*\\d+\\.\\d\\s*[,\\r}]").arg(QLatin1String(key)));
        EXPECT_TRUE(re.match(text).hasMatch()) << key;
    }
    // 22.0 would fail here, since a point isn't among the characters allowed after 22.
    EXPECT_TRUE(QRegularExpression(R"("DefaultWidgetHeight"\s*:\s*22\s*[,\r}])").match(text).hasMatch());
    EXPECT_TRUE(QRegularExpression(R"("UseDataDefinedColors"\s*:\s*false)").match(text).hasMatch());
}

} // namespace
