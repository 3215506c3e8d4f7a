/*
 * Pins down the default values of the canvas styles and the rules by which each style reads and
 * writes JSON. The rules differ per style: node and view styles turn missing keys into invalid
 * colours or zeros, while connection, minimap and comment styles overlay the text on the values
 * they already hold. Parameterised suites cover single colours, and plain tests cover numbers,
 * round trips, files and warnings. Tests that change the shared style set use a fixture that saves
 * and restores it, because the default-value tests read that same set.
 */
#include "canvas/StyleSet.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace QtNodes;

namespace {

QString fixture(const char* name)
{
    // The directory macro has to expand to a string literal, since it is joined with the subfolder
    // at compile time.
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/canvas/") + QLatin1String(name));
    // A non-fatal check is needed because the ASSERT macros cannot be used in a function that
    // returns a value. After a failed open the caller goes on with empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The style set is process-wide: every test leaves it as it found it.
class CanvasStyleTest : public ::testing::Test
{
protected:
    // Takes full copies, so later changes to the shared styles do not reach the saved values.
    void SetUp() override
    {
        savedNode = StyleSet::nodeStyle();
        savedConnection = StyleSet::connectionStyle();
        savedView = StyleSet::graphicsViewStyle();
    }
    // Runs after a failed test too. The node style goes back through its setter, the other two by
    // assignment through the references that StyleSet returns. A test that changes a further style
    // has to have it saved and restored here as well.
    void TearDown() override
    {
        StyleSet::setNodeStyle(savedNode);
        StyleSet::connectionStyle() = savedConnection;
        StyleSet::graphicsViewStyle() = savedView;
    }
    NodeStyle savedNode;
    ConnectionStyle savedConnection;
    GraphicsViewStyle savedView;
};

// One default colour to check. The value is read through a function, so the lookup happens when
// the test runs and not when the parameter list is built.
struct ColorCase
{
    const char* key;
    std::function<QColor()> read;
    QColor expected;
};

// Lets GoogleTest print the key of a failing case instead of the raw bytes of the struct. It has
// to live in the same namespace as the type to be found.
std::ostream& operator<<(std::ostream& os, const ColorCase& c)
{
    return os << c.key;
}

class CanvasDefaultColors : public ::testing::TestWithParam<ColorCase>
{
};

TEST_P(CanvasDefaultColors, ComeFromTheBuiltInStyle)
{
    // Colours compare with their alpha, so the failure text prints the alpha digits too.
    EXPECT_EQ(GetParam().read(), GetParam().expected)
        << GetParam().read().name(QColor::HexArgb).toStdString();
}

// Builds a ColorCase whose key is the field's own name and whose reader fetches that field. A
// colour such as QColor(83, 83, 83) counts as one macro argument because its commas stand inside
// parentheses.
#define NODE(field, color)                                                                                   \
    ColorCase                                                                                                \
    {                                                                                                        \
#field, [] { return StyleSet::nodeStyle().field; }, color                                            \
    }
// Unlike NODE, this and the following macros put a prefix before the field name. BackgroundColor
// occurs in both the view and the minimap style, and without the prefix the two cases would share
// a test name, which GoogleTest rejects.
#define CONN(field, color)                                                                                   \
    ColorCase                                                                                                \
    {                                                                                                        \
        "Connection." #field, [] { return StyleSet::connectionStyle().field; }, color                        \
    }
#define VIEW(field, color)                                                                                   \
    ColorCase                                                                                                \
    {                                                                                                        \
        "View." #field, [] { return StyleSet::graphicsViewStyle().field; }, color                            \
    }
#define MINI(field, color)                                                                                   \
    ColorCase                                                                                                \
    {                                                                                                        \
        "Minimap." #field, [] { return StyleSet::minimapStyle().field; }, color                              \
    }
#define NOTE(field, color)                                                                                   \
    ColorCase                                                                                                \
    {                                                                                                        \
        "Comment." #field, [] { return StyleSet::commentStyle().field; }, color                              \
    }

// Colours given with three numbers are opaque, with alpha 255; a fourth number is an alpha that
// must match as well. A new colour field needs its own entry here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasDefaultColors,
    ::testing::Values(
        NODE(GradientColor0, QColor(83, 83, 83)), NODE(GradientColor1, QColor(80, 80, 80)),
        NODE(GradientColor2, QColor(64, 64, 64)), NODE(GradientColor3, QColor(58, 58, 58)),
        NODE(SelectedNodeBoundaryColor, QColor(0, 191, 255)),
        NODE(NormalNodeBackgroundColor, QColor(83, 83, 83)),
        NODE(LibraryNodeBackgroundColor, QColor(20, 82, 27)),
        NODE(CustomNodeBackgroundColor, QColor(100, 29, 120)),
        NODE(PermanentNodeBackgroundColor, QColor(29, 110, 120)),
        NODE(NormalNodeBackgroundShadowColor, QColor(66, 66, 66)),
        NODE(LibraryNodeBackgroundShadowColor, QColor(11, 56, 15)),
        NODE(CustomNodeBackgroundShadowColor, QColor(66, 16, 82)),
        NODE(PermanentNodeBackgroundShadowColor, QColor(15, 74, 81)),
        NODE(NormalNodeBoundaryColor, QColor(52, 52, 52)), NODE(LibraryNodeBounadryColor, QColor(4, 38, 8)),
        NODE(CustomNodeBounadryColor, QColor(40, 5, 51)), NODE(PermanentNodeBounadryColor, QColor(5, 47, 52)),
        NODE(ShadowColor, QColor(200, 200, 200)), NODE(FontColor, QColor(227, 227, 227)),
        NODE(FontColorFaded, QColor(100, 100, 100)), NODE(ResizeGripColor, QColor(120, 120, 120)),
        NODE(ConnectionPointColor, QColor(255, 255, 255)),
        NODE(FilledConnectionPointColor, QColor(0, 255, 255)), NODE(WarningColor, QColor(128, 128, 0)),
        NODE(ErrorColor, QColor(255, 0, 0)), CONN(ConstructionColor, QColor(128, 128, 128)),
        CONN(NormalColor, QColor(0, 139, 139)), CONN(SelectedColor, QColor(100, 100, 100)),
        CONN(SelectedHaloColor, QColor(255, 165, 0)), CONN(HoveredColor, QColor(224, 255, 255)),
        VIEW(BackgroundColor, QColor(53, 53, 53)), VIEW(FineGridColor, QColor(60, 60, 60)),
        VIEW(CoarseGridColor, QColor(25, 25, 25)), MINI(BackgroundColor, QColor(40, 40, 40, 220)),
        MINI(NodeColor, QColor(180, 180, 180)), MINI(SelectedNodeColor, QColor(0, 191, 255)),
        MINI(ConnectionColor, QColor(120, 120, 120)), MINI(ViewportFillColor, QColor(255, 255, 255, 40)),
        MINI(ViewportBorderColor, QColor(255, 255, 0, 200)), MINI(WidgetBorderColor, QColor(130, 130, 130)),
        MINI(TitleBarColor, QColor(90, 90, 90)), MINI(TitleTextColor, QColor(220, 220, 220)),
        MINI(ResizeHandleColor, QColor(120, 120, 120)), NOTE(DefaultColor, QColor(95, 110, 150, 60)),
        NOTE(BorderColor, QColor(140, 150, 170, 140)), NOTE(SelectedBorderColor, QColor(255, 165, 0)),
        NOTE(TitleColor, QColor(230, 230, 230)), NOTE(TextColor, QColor(220, 220, 220))),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "View.FineGridColor"
        // becomes "View_FineGridColor".
        std::string name = info.param.key;
        for (char& c : name)
            if (c == '.')
                c = '_';
        return name;
    });

TEST(CanvasDefaultStyles, NumbersAndFlags)
{
    const NodeStyle& n = StyleSet::nodeStyle();
    EXPECT_FLOAT_EQ(n.PenWidth, 1.0f);
    EXPECT_FLOAT_EQ(n.HoveredPenWidth, 2.0f);
    EXPECT_FLOAT_EQ(n.ConnectionPointDiameter, 10.0f);
    EXPECT_FLOAT_EQ(n.Opacity, 1.0f);
    EXPECT_EQ(n.DefaultWidgetHeight, 22);
    const ConnectionStyle& c = StyleSet::connectionStyle();
    EXPECT_FLOAT_EQ(c.lineWidth(), 3.0f);
    EXPECT_FLOAT_EQ(c.constructionLineWidth(), 2.0f);
    EXPECT_FLOAT_EQ(c.pointDiameter(), 10.0f);
    EXPECT_FALSE(c.useDataDefinedColors());
    // The accessor returns the plain field while data-defined colours are off.
    EXPECT_EQ(c.normalColor(), c.NormalColor);
    const CommentStyle& m = StyleSet::commentStyle();
    // The list is compared in order, and its first preset equals the default comment colour.
    EXPECT_EQ(m.PresetColors,
              (QList<QColor>{QColor(95, 110, 150, 60), QColor(90, 140, 90, 60), QColor(160, 130, 70, 60),
                             QColor(160, 85, 85, 60), QColor(130, 90, 150, 60), QColor(70, 140, 150, 60),
                             QColor(120, 120, 120, 60), QColor(170, 150, 60, 60)}));
    EXPECT_FLOAT_EQ(m.HeaderHeight, 24.0f);
    EXPECT_FLOAT_EQ(m.CornerRadius, 6.0f);
    EXPECT_FLOAT_EQ(m.GripSize, 12.0f);
    EXPECT_EQ(m.MinSize, QSizeF(120, 60));
    EXPECT_EQ(m.HeaderAlphaBoost, 120);
    EXPECT_EQ(m.HoverPreviewDelayMs, 600);
    EXPECT_EQ(m.HoverRevealDelayMs, 1500);
}

// Building a node style from text does not start from the built-in values. A key that the text
// lacks yields an invalid colour or zero, so a partial file gives a partial style.
TEST(CanvasNodeStyleJson, MissingKeysBecomeInvalidOrZero)
{
    const NodeStyle s(fixture("EditorNodeStyle.json"));
    EXPECT_EQ(s.GradientColor1, QColor(83, 83, 83));
    EXPECT_FALSE(s.WarningColor.isValid());
    EXPECT_FALSE(s.FilledConnectionPointColor.isValid());
    EXPECT_FALSE(s.ErrorColor.isValid());
    EXPECT_FLOAT_EQ(s.PenWidth, 1.0f);
    // Only FontColor is given, so PenWidth ends at 0 and not at the default of 1.
    const NodeStyle bare(QStringLiteral(R"({"NodeStyle": {"FontColor": "white"}})"));
    EXPECT_EQ(bare.FontColor, QColor(255, 255, 255));
    EXPECT_FALSE(bare.WarningColor.isValid());
    EXPECT_FLOAT_EQ(bare.PenWidth, 0.0f);
    EXPECT_EQ(bare.DefaultWidgetHeight, 0);
}

// The json member is a raw fragment pasted into the document text, so a string value must carry
// its own quotes, as in "\"orange\"".
struct NodeColorCase
{
    const char* name;
    const char* json;
    QColor expected;
};

std::ostream& operator<<(std::ostream& os, const NodeColorCase& c)
{
    return os << c.name;
}

class CanvasNodeStyleColor : public ::testing::TestWithParam<NodeColorCase>
{
};

TEST_P(CanvasNodeStyleColor, ReadsByThePlainRules)
{
    const NodeStyle s(
        QStringLiteral(R"({"NodeStyle": {"FontColor": %1}})").arg(QLatin1String(GetParam().json)));
    EXPECT_EQ(s.FontColor, GetParam().expected) << s.FontColor.name(QColor::HexArgb).toStdString();
    // Separates a valid black from a colour that could not be read.
    EXPECT_EQ(s.FontColor.isValid(), GetParam().expected.isValid());
}

// Arrays use the first three entries and ignore a fourth, so alpha stays 255. An entry that is no
// whole number reads as 0: [10.5, "x", 30] gives (0, 0, 30). Eight-digit names put alpha first, so
// #80ff0000 is red with alpha 128. A bare number, null or an unknown name gives an invalid colour.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasNodeStyleColor,
    ::testing::Values(NodeColorCase{"ThreeNumbers", "[10, 20, 30]", QColor(10, 20, 30)},
                      NodeColorCase{"FourthNumberIgnored", "[10, 20, 30, 40]", QColor(10, 20, 30, 255)},
                      NodeColorCase{"NonIntegralIsZero", "[10.5, \"x\", 30]", QColor(0, 0, 30)},
                      NodeColorCase{"Keyword", "\"orange\"", QColor(255, 165, 0)},
                      NodeColorCase{"ArgbName", "\"#80ff0000\"", QColor(255, 0, 0, 128)},
                      NodeColorCase{"ShortHex", "\"#f00\"", QColor(255, 0, 0)},
                      NodeColorCase{"UnknownName", "\"notacolour\"", QColor()},
                      NodeColorCase{"Number", "12", QColor()}, NodeColorCase{"Null", "null", QColor()}),
    [](const auto& info) { return std::string(info.param.name); });

// Writing a node style loses information: colours are stored as #rrggbb, so alpha disappears, and
// an invalid colour is stored as black.
TEST(CanvasNodeStyleJson, WritesRgbAndDropsAlpha)
{
    NodeStyle s(QStringLiteral(
        R"({"NodeStyle": {"FontColor": "#80ff0000", "PenWidth": 1.5, "DefaultWidgetHeight": 30}})"));
    const QJsonObject section = s.toJson().object().value("NodeStyle").toObject();
    EXPECT_EQ(section.value("FontColor").toString(), "#ff0000");
    EXPECT_EQ(section.value("WarningColor").toString(), "#000000"); // every key is written
    // Matches the 25 colours and five numbers checked in the default-value tests.
    EXPECT_EQ(section.size(), 30);
    EXPECT_DOUBLE_EQ(section.value("PenWidth").toDouble(), 1.5);
    EXPECT_TRUE(section.value("DefaultWidgetHeight").isDouble());
    EXPECT_EQ(section.value("DefaultWidgetHeight").toInt(), 30);
    EXPECT_EQ(s.toJson().object().size(), 1);

    const NodeStyle back(QString::fromUtf8(s.toJson().toJson()));
    // The colour went in with alpha 128 and comes back opaque.
    EXPECT_EQ(back.FontColor, QColor(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(back.PenWidth, 1.5f);
    EXPECT_EQ(back.DefaultWidgetHeight, 30);
}

// The built-in node colours are opaque, so dropping alpha costs nothing here and the two JSON
// documents must be equal.
TEST(CanvasNodeStyleJson, DefaultRoundTripKeepsEveryRgb)
{
    const NodeStyle& original = StyleSet::nodeStyle();
    const NodeStyle back(QString::fromUtf8(original.toJson().toJson()));
    EXPECT_EQ(back.toJson(), original.toJson());
    EXPECT_EQ(back.ErrorColor, original.ErrorColor);
    EXPECT_EQ(back.DefaultWidgetHeight, original.DefaultWidgetHeight);
}

// Text that does not parse acts like a document without any keys. There is no fallback to the
// built-in style: the point diameter is 0, not 10.
TEST(CanvasNodeStyleJson, UnparsableTextGivesInvalidColoursAndZeroSizes)
{
    const NodeStyle s(QStringLiteral("{ not json"));
    EXPECT_FALSE(s.GradientColor0.isValid());
    EXPECT_FALSE(s.ConnectionPointColor.isValid());
    EXPECT_FLOAT_EQ(s.ConnectionPointDiameter, 0.0f);
}

// The setter swaps in a complete new style. Colours absent from the fixture become invalid in the
// shared set and do not keep their former values.
TEST_F(CanvasStyleTest, SetNodeStyleReplacesTheWholeStyle)
{
    NodeStyle::setNodeStyle(fixture("EditorNodeStyle.json"));
    const NodeStyle& set = StyleSet::nodeStyle();
    EXPECT_EQ(set.GradientColor3, QColor(83, 83, 83));
    EXPECT_FALSE(set.FilledConnectionPointColor.isValid());
    EXPECT_FALSE(set.WarningColor.isValid());
    EXPECT_FALSE(set.ErrorColor.isValid());
    EXPECT_EQ(set.DefaultWidgetHeight, 22);
    // A model built earlier keeps its copy; later copies see the new style.
    EXPECT_EQ(savedNode.ErrorColor, QColor(255, 0, 0));
    // A copy made now takes over the invalid colour, in contrast to the copy saved in SetUp.
    EXPECT_FALSE(NodeStyle(StyleSet::nodeStyle()).ErrorColor.isValid());
}

// Connection styles overlay: only NormalColor changes, and the remaining values checked stay at
// their defaults. This is the opposite of the node style setter, which leaves gaps for missing
// keys.
TEST_F(CanvasStyleTest, SetConnectionStyleOverlaysTheBuiltInStyle)
{
    ConnectionStyle::setConnectionStyle(
        QStringLiteral(R"({"ConnectionStyle": {"NormalColor": "black", "HoveredColor": null}})"));
    const ConnectionStyle& c = StyleSet::connectionStyle();
    EXPECT_EQ(c.normalColor(), QColor(0, 0, 0));
    EXPECT_EQ(c.hoveredColor(), QColor(224, 255, 255)); // null is skipped
    EXPECT_EQ(c.selectedHaloColor(), QColor(255, 165, 0));
    EXPECT_FLOAT_EQ(c.lineWidth(), 3.0f);
    EXPECT_FALSE(c.useDataDefinedColors());
}

// Most of these values differ from the defaults, for example a selected colour of 128 against 100,
// so they must have come from the fixture. The construction colour is the same in both.
TEST_F(CanvasStyleTest, EditorConnectionStyleSetsAllNineKeys)
{
    ConnectionStyle::setConnectionStyle(fixture("EditorConnectionStyle.json"));
    const ConnectionStyle& c = StyleSet::connectionStyle();
    EXPECT_EQ(c.constructionColor(), QColor(128, 128, 128));
    EXPECT_EQ(c.normalColor(), QColor(0, 0, 0));
    EXPECT_EQ(c.selectedColor(), QColor(128, 128, 128));
    EXPECT_EQ(c.selectedHaloColor(), QColor(0, 191, 255));
    EXPECT_EQ(c.hoveredColor(), QColor(0, 191, 255));
    EXPECT_TRUE(c.useDataDefinedColors());
}

// A missing section or unparsable text leaves the whole style alone, but a present key of the
// wrong type does not: the text "wide" sets the line width to 0, and the number 1 does not count
// as true.
TEST(CanvasConnectionStyleJson, MissingSectionAndBadTextChangeNothing)
{
    ConnectionStyle c;
    const QJsonDocument before = c.toJson();
    c.loadFromText(QStringLiteral(R"({"NodeStyle": {}})"));
    EXPECT_EQ(c.toJson(), before);
    c.loadFromText(QStringLiteral("garbage"));
    EXPECT_EQ(c.toJson(), before);
    c.loadFromText(
        QStringLiteral(R"({"ConnectionStyle": {"LineWidth": "wide", "UseDataDefinedColors": 1}})"));
    EXPECT_FLOAT_EQ(c.LineWidth, 0.0f);
    EXPECT_FALSE(c.UseDataDefinedColors);
    const QJsonObject written = c.toJson().object().value("ConnectionStyle").toObject();
    // The default (0, 139, 139) in hexadecimal, where 139 is 8b.
    EXPECT_EQ(written.value("NormalColor").toString(), "#008b8b");
    EXPECT_TRUE(written.value("UseDataDefinedColors").isBool());
    // Five colours, three sizes and one flag.
    EXPECT_EQ(written.size(), 9);
}

// The view setter does not merge with the previous style. After the fixture has set valid colours,
// a text that supplies no keys turns all three invalid.
TEST_F(CanvasStyleTest, ViewStyleSetterReadsOnlyTheText)
{
    GraphicsViewStyle::setStyle(fixture("EditorViewStyleMode1.json"));
    EXPECT_EQ(StyleSet::graphicsViewStyle().BackgroundColor, QColor(64, 48, 69));
    EXPECT_EQ(StyleSet::graphicsViewStyle().CoarseGridColor, QColor(72, 72, 72));
    GraphicsViewStyle::setStyle(QString());
    EXPECT_FALSE(StyleSet::graphicsViewStyle().BackgroundColor.isValid());
    EXPECT_FALSE(StyleSet::graphicsViewStyle().FineGridColor.isValid());
    EXPECT_FALSE(StyleSet::graphicsViewStyle().CoarseGridColor.isValid());
}

struct MinimapCase
{
    const char* name;
    const char* json;
    QColor expected;
};

std::ostream& operator<<(std::ostream& os, const MinimapCase& c)
{
    return os << c.name;
}

// Each case starts from a default minimap style, so "unchanged" means the default node colour of
// (180, 180, 180).
class CanvasMinimapColor : public ::testing::TestWithParam<MinimapCase>
{
};

TEST_P(CanvasMinimapColor, KeepsAlphaAndIgnoresOddArrays)
{
    MinimapStyle s;
    s.loadFromText(
        QStringLiteral(R"({"MinimapStyle": {"NodeColor": %1}})").arg(QLatin1String(GetParam().json)));
    EXPECT_EQ(s.NodeColor, GetParam().expected) << s.NodeColor.name(QColor::HexArgb).toStdString();
    EXPECT_EQ(s.NodeColor.isValid(), GetParam().expected.isValid());
    // Other keys are untouched.
    EXPECT_EQ(s.TitleBarColor, QColor(90, 90, 90));
}

// Arrays count only with three or four entries; with two or five the old colour stays. Unlike node
// styles, the fourth entry is kept as alpha, and a bare number changes nothing. An unknown name
// still replaces the colour with an invalid one.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasMinimapColor,
    ::testing::Values(MinimapCase{"FourNumbers", "[10, 20, 30, 40]", QColor(10, 20, 30, 40)},
                      MinimapCase{"ThreeNumbers", "[10, 20, 30]", QColor(10, 20, 30, 255)},
                      MinimapCase{"TwoNumbersUnchanged", "[10, 20]", QColor(180, 180, 180)},
                      MinimapCase{"FiveNumbersUnchanged", "[1, 2, 3, 4, 5]", QColor(180, 180, 180)},
                      MinimapCase{"Name", "\"red\"", QColor(255, 0, 0)},
                      MinimapCase{"UnknownName", "\"nothing\"", QColor()},
                      MinimapCase{"NumberUnchanged", "7", QColor(180, 180, 180)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasMinimapStyleJson, WritesArgbAndRoundTrips)
{
    const MinimapStyle s;
    const QJsonObject section = s.toJson().object().value("MinimapStyle").toObject();
    // Alpha is written first: 220 is dc and 40 is 28, so (40, 40, 40, 220) becomes #dc282828.
    EXPECT_EQ(section.value("BackgroundColor").toString(), "#dc282828");
    EXPECT_EQ(section.size(), 10);
    MinimapStyle other;
    // Starts from a colour unlike the default, so the check below passes only if loading really
    // overwrites it, alpha included.
    other.ViewportFillColor = QColor(1, 2, 3, 4);
    other.loadJson(s.toJson());
    EXPECT_EQ(other.ViewportFillColor, QColor(255, 255, 255, 40));
    EXPECT_EQ(other.toJson(), s.toJson());
    // Without the section nothing is read.
    other.ViewportFillColor = QColor(1, 2, 3, 4);
    other.loadFromText(QStringLiteral(R"({"NodeStyle": {}})"));
    EXPECT_EQ(other.ViewportFillColor, QColor(1, 2, 3, 4));
}

// A section meant for another style is not picked up, even though the text itself is valid JSON.
TEST(CanvasCommentStyleJson, WithoutSectionNothingChanges)
{
    CommentStyle s;
    const QJsonDocument before = s.toJson();
    s.loadFromText(QStringLiteral(R"({"MinimapStyle": {}})"));
    EXPECT_EQ(s.toJson(), before);
}

// Covers the reading rules in one text. Numbers of the wrong type keep the old value, as "round"
// leaves the radius at 6. Colour arrays take three or four entries, and a short one keeps the
// colour, but a bare number makes the colour invalid, where the minimap style would keep it.
TEST(CanvasCommentStyleJson, ReadsItsRules)
{
    CommentStyle s;
    s.loadFromText(QStringLiteral(R"({"CommentStyle": {
        "HeaderHeight": 30.5, "CornerRadius": "round", "GripSize": 9,
        "BorderColor": [1, 2, 3, 4], "TitleColor": [5, 6, 7], "TextColor": [1, 2],
        "SelectedBorderColor": 5, "DefaultColor": "#102030",
        "MinSize": [200, 90, 5], "HeaderAlphaBoost": 10, "HoverPreviewDelayMs": "soon"}})"));
    EXPECT_FLOAT_EQ(s.HeaderHeight, 30.5f);
    EXPECT_FLOAT_EQ(s.CornerRadius, 6.0f); // non-number keeps the value
    EXPECT_FLOAT_EQ(s.GripSize, 9.0f);
    EXPECT_EQ(s.BorderColor, QColor(1, 2, 3, 4));
    EXPECT_EQ(s.TitleColor, QColor(5, 6, 7, 255));
    EXPECT_EQ(s.TextColor, QColor(220, 220, 220)); // short array keeps the colour
    EXPECT_FALSE(s.SelectedBorderColor.isValid()); // non-string gives invalid
    // A six-digit name replaces alpha as well: the default of 60 becomes 255.
    EXPECT_EQ(s.DefaultColor, QColor(16, 32, 48));
    // Entries after the first two are ignored.
    EXPECT_EQ(s.MinSize, QSizeF(200, 90));
    EXPECT_EQ(s.HeaderAlphaBoost, 10);
    EXPECT_EQ(s.HoverPreviewDelayMs, 600);
    EXPECT_EQ(s.HoverRevealDelayMs, 1500);
}

// Unreadable entries are dropped one by one, and the list is replaced only if something is left.
// In the first text all three entries fail, so the old presets stay; in the second the short array
// fails and the other two form the new list.
TEST(CanvasCommentStyleJson, PresetsNeedOneValidColour)
{
    CommentStyle s;
    const QList<QColor> original = s.PresetColors;
    s.loadFromText(QStringLiteral(R"({"CommentStyle": {"PresetColors": [[1, 2], "nothing", 4]}})"));
    EXPECT_EQ(s.PresetColors, original);
    s.loadFromText(QStringLiteral(R"({"CommentStyle": {"PresetColors": [[1, 2], [9, 8, 7, 6], "blue"]}})"));
    EXPECT_EQ(s.PresetColors, (QList<QColor>{QColor(9, 8, 7, 6), QColor(0, 0, 255)}));
}

// Comment colours are written as four-number arrays, so alpha survives the round trip. The default
// colour keeps its 60, which the #rrggbb form of node styles would lose.
TEST(CanvasCommentStyleJson, WritesArraysAndRoundTrips)
{
    CommentStyle s;
    // 31.5 is exact in binary, so passing through a JSON double cannot change it.
    s.HeaderHeight = 31.5f;
    s.MinSize = QSizeF(150, 70);
    const QJsonObject section = s.toJson().object().value("CommentStyle").toObject();
    EXPECT_EQ(section.value("DefaultColor").toArray(), (QJsonArray{95, 110, 150, 60}));
    EXPECT_EQ(section.value("PresetColors").toArray().size(), 8);
    EXPECT_EQ(section.value("MinSize").toArray(), (QJsonArray{150.0, 70.0}));
    EXPECT_EQ(section.value("HoverRevealDelayMs").toInt(), 1500);
    CommentStyle back;
    back.loadJson(s.toJson());
    EXPECT_EQ(back.toJson(), s.toJson());
    EXPECT_FLOAT_EQ(back.HeaderHeight, 31.5f);
}

// Qt takes a plain function as message handler, which cannot capture a local list, so the target
// is passed through this pointer. It is null except while a test is collecting.
QStringList* capturedWarnings = nullptr;

// Keeps warnings only. Other messages that arrive while it is installed are swallowed, because
// nothing is forwarded to the previous handler.
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && capturedWarnings)
        capturedWarnings->append(message);
}

TEST(CanvasStyleFiles, MissingFileWarnsAndChangesNothing)
{
    QStringList warnings;
    // Set before the handler is installed and cleared after the old one is back, so the handler
    // never holds a pointer to a list that has gone out of scope.
    capturedWarnings = &warnings;
    QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    MinimapStyle s;
    // A colour unlike the default shows that a failed load neither changes the style nor resets
    // it.
    s.NodeColor = QColor(1, 1, 1);
    s.loadFromFile(QStringLiteral("/no/such/style.json"));
    // The old handler is restored before the checks, so later messages take their usual path
    // whatever the outcome.
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    EXPECT_EQ(warnings, QStringList{"Couldn't open file /no/such/style.json"});
    EXPECT_EQ(s.NodeColor, QColor(1, 1, 1));
}

// Loads into a local object and leaves the shared style set alone, so the restoring fixture is not
// needed.
TEST(CanvasStyleFiles, LoadsFromAFile)
{
    GraphicsViewStyle s;
    s.loadFromFile(QStringLiteral(BW_TEST_DATA_DIR "/canvas/EditorViewStyleMode1.json"));
    EXPECT_EQ(s.BackgroundColor, QColor(64, 48, 69));
    EXPECT_EQ(s.FineGridColor, QColor(58, 58, 58));
}

} // namespace
