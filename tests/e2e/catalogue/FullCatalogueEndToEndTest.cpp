// The whole catalogue in one action played by a real pshost: a command node
// of every catalogue folder that has commands, each once in one chain, and a
// query of every folder that has queries, written to the output window
// (numbers through a conversion to text; a command with results gives its
// number the same way) or fed into a command's input. The events pshost
// logged come in the chain's order with the keys each node plays, and the
// output window holds what the fixture holds.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>

#include <algorithm>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

namespace fullCatalogueEndToEndTest {

// One played event of the chain: the text that marks it in pshost's log and
// the key lines of its descriptor, each found after the one before and before
// the next play.
struct PlayedEvent
{
    const char* node;
    QString event;
    QStringList keys;
};

// The events of the log one by one: each from its "play " line up to the next.
QStringList plays(const QString& log)
{
    QStringList events;
    const QStringList parts = (QLatin1Char('\n') + log).split(QStringLiteral("\nplay "));
    for (qsizetype i = 1; i < parts.size(); ++i)
        events.append(QStringLiteral("play ") + parts.at(i));
    return events;
}

// Walks the log's plays in order and finds each expected event in a later
// play than the one before, with its keys in their order.
void expectInOrder(const QString& log, const QVector<PlayedEvent>& expected)
{
    const QStringList events = plays(log);
    qsizetype at = 0;
    for (const PlayedEvent& want : expected) {
        SCOPED_TRACE(want.node);
        qsizetype found = -1;
        for (qsizetype i = at; i < events.size() && found < 0; ++i)
            if (events.at(i).contains(want.event))
                found = i;
        ASSERT_GE(found, 0) << want.event.toStdString() << " after play " << at << " in\n"
                            << log.toStdString();
        const QString& event = events.at(found);
        qsizetype key = event.indexOf(want.event);
        for (const QString& line : want.keys) {
            const qsizetype next = event.indexOf(line, key);
            EXPECT_GE(next, key) << line.toStdString() << " in\n" << event.toStdString();
            key = std::max(key, next);
        }
        EXPECT_TRUE(event.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral(" result 0")))
            << event.toStdString();
        at = found + 1;
    }
}

TEST_F(EndToEndTest, OneActionPlaysACommandOfEveryCatalogueFolderAndReadsTheFixtureBack)
{
    ASSERT_TRUE(QDir().mkpath(user.path("out")));
    const QString png = user.path("out/poster.png");
    const QString madePath = user.path("out/made/deep");
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "resolution": 72,
        "layers": [{"name": "Background", "background": true},
                   {"name": "A", "effects": {"DrSh": {"class": "DrSh", "enab": true,
                                                      "Dstn": {"unit": "#Pxl", "value": 7}}}},
                   {"name": "S", "smartObject": {"width": 640, "height": 480, "resolution": 72},
                    "smartFilters": {}}],
        "selected": ["A"], "channels": [{"name": "Alpha 1"}],
        "history": {"snapshots": ["Poster"], "states": ["Open"]}}],
        "actionSets": [{"name": "Default Actions", "actions": ["Vignette"]},
                       {"name": "Mine", "actions": ["Resize", "Sharpen"]}],
        "presets": {"contours": ["Linear", "Cone", "Ring"]},
        "fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"}]})")});

    const ChainNode line = {"WriteToOutput", {{"write_time", false}}};
    // The chain: its position in the list is the position feeds name.
    const QVector<ChainNode> chain = {
        line, // 0: the document's title
        line, // 1: the current layer's name
        line, // 2: the second action set's name
        line, // 3: the fixture's channel, after the three colour channels
        line, // 4: the first font's name
        line, // 5: the number of contours
        line, // 6: the number of snapshots
        line, // 7: the drop shadow's distance
        line, // 8: the smart object's width
        {"PlayActionByIndex", {{"action_set_idx", 1}, {"action_idx", 0}}},
        {"SelectDocumentByIndex", {{"index", 1}}},
        {"CanvasSize", {{"width", 800.0}, {"height", 600.0}}},
        {"NewLayer", {{"name", QStringLiteral("Inner")}, {"opacity", 60.0}}},
        {"RectangularMarquee", {{"x", 10.0}, {"y", 20.0}, {"w", 30.0}, {"h", 40.0}}},
        line, // 14: the selection's right edge
        {"Copy", {}},
        {"FiltersBlurGaussianBlur", {{"radius", 4.5}}},
        {"NewChannel", {{"ch_name", QStringLiteral("Clouds")}, {"ch_opacity", 80}}},
        {"SetStrokeEffectByName", {{"layer_name", QStringLiteral("A")}, {"size", 9.0}}, {"size"}},
        {"SetSmartFiltersEnabledByName", {{"name", QStringLiteral("S")}, {"enabled", false}}},
        {"SetFilterMaskEnabledByName", {{"name", QStringLiteral("S")}, {"enabled", true}}}, // 20
        {"NewTextLayer", {{"text", QStringLiteral("Headline")}, {"x", 200.0}, {"y", 150.0}}},
        line, // 22: the text layer's text
        {"NewRectangleShape",
         {{"left", 10.0}, {"top", 20.0}, {"width", 100.0}, {"height", 50.0}, {"tl_rad", 4.0}}},
        line, // 24: the rectangle's top left radius
        {"NewSolidColorFillLayer",
         {{"name", QStringLiteral("Sky")}, {"opacity", 40.0}, {"color", QColor(10, 20, 30)}}},
        {"SetCurrentColor", {{"color_type", 1}}}, // 26
        {"NewLevelsLayer", {{"name", QStringLiteral("Tones")}}},
        {"AddSlice", {{"x", 10}, {"y", 20}, {"w", 30}, {"h", 40}}},
        line, // 29: the number of slices
        {"NewSnapshot", {{"name", QStringLiteral("Cut")}}},
        {"CreateVideoTimeline", {}},
        line, // 32: the timeline's seconds
        {"ConvertToFrameAnimation", {}},
        {"NewFrame", {}},
        line, // 35: the number of frames
        {"CreatePath", {{"path", madePath}}},
        {"ExtractNumberFromString", {{"source", QStringLiteral("Frame 12")}}},
        line, // 38: the number it found
        {"SaveToPNG", {{"file_name", png}, {"size_mode", 0}}},
        // 40: its colour mark and 41: its dialog come from the links below.
        {"SetLayerColorMarkByIndex", {{"index", -1}, {"color", 0}}},
        {"FiltersDistortTwirl", {{"angle", 30}}},
    };
    const auto number = [](const QString& prefix) {
        return QVector<std::pair<QString, QVariant>>{{"prefix", prefix}};
    };
    const auto decimal = [](const QString& prefix) {
        return QVector<std::pair<QString, QVariant>>{{"prefix", prefix}, {"prec", 0}};
    };
    const QVector<ChainFeed> feeds = {
        {"GetDocumentTitleByIndex", {}, "title", 0, "message"},
        {"GetLayerNameByIndex", {}, "name", 1, "message"},
        {"GetActionSetNameByIndex", {{"index", 2}}, "name", 2, "message"},
        {"GetChannelNameByIndex", {{"index", 4}}, "name", 3, "message"},
        {"GetFontName", {{"font_index", 1}}, "font_name", 4, "message"},
        {"IntegerToString", number("contours "), "result", 5, "message"}, // feed 5
        {"GetContoursCount", {}, "count", 5, "number", true},
        {"IntegerToString", number("snapshots "), "result", 6, "message"}, // feed 7
        {"GetSnapshotsCount", {}, "count", 7, "number", true},
        {"DecimalToString", decimal("shadow "), "result", 7, "message"}, // feed 9
        {"GetDropShadowEffectOptionsByName", {{"name", QStringLiteral("A")}}, "distance", 9, "number", true},
        {"DecimalToString", decimal("smart object "), "result", 8, "message"}, // feed 11
        {"GetSmartObjectSizesByName", {{"name", QStringLiteral("S")}}, "width", 11, "number", true},
        {"DecimalToString", decimal("selection right "), "result", 14, "message"}, // feed 13
        {"GetSelectionBoundsByDocIndex", {}, "right", 13, "number", true},
        {"GetSmartFiltersEnabledByName", {{"name", QStringLiteral("S")}}, "enabled", 20, "enabled"},
        {"GetTextLayerTextByIndex", {}, "text", 22, "message"},
        {"DecimalToString", decimal("radius "), "result", 24, "message"}, // feed 17
        {"GetShapeRectangleOptionsByID", {}, "tl_rad", 17, "number", true},
        {"GetSolidColorFillLayerByName", {{"name", QStringLiteral("Sky")}}, "color", 26, "color"},
        {"IntegerToString", number("slices "), "result", 29, "message"}, // feed 20
        {"GetSlicesCount", {}, "count", 20, "number", true},
        {"IntegerToString", number("seconds "), "result", 32, "message"}, // feed 22
        {"GetTimelineDuration", {}, "seconds", 22, "number", true},
        {"IntegerToString", number("frames "), "result", 35, "message"}, // feed 24
        {"GetAnimationFramesCount", {}, "count", 24, "number", true},
        {"IntegerToString", number("number "), "result", 38, "message"}, // feed 26
        {"", {}, "num", 26, "number", true, 37},
        // A linked 9 past the colour list's last position picks its last item;
        // a linked 1 shows the Twirl dialog its own check box leaves off.
        {"ClampInteger", {{"value", 9}}, "result", 40, "color"},
        {"ClampInteger", {{"value", 1}}, "result", 41, "checkStatus"},
    };
    const QString action = writeCommandChainAction(user.path("catalogue.bwf"), "Catalogue", chain, feeds);
    const QString output = playToEndForOutput(action);
    // Read once pshost has stopped: until then the last events may not be
    // in its log yet.
    const QString log = playedEvents();

    // Each command's event, in the chain's order, with its keys.
    expectInOrder(
        log,
        {
            {"PlayActionByIndex", "'Ply '", {"'Actn' index 1", "'ASet' index 2"}},
            {"SelectDocumentByIndex", "'slct'", {"'Dcmn' index 1"}},
            {"CanvasSize", "'CnvS'", {"'Wdth' UntF '#Pxl' 800", "'Hght' UntF '#Pxl' 600"}},
            {"NewLayer", "'Mk  '", {"'Lyr ' class", "'Nm  ' TEXT \"Inner\"", "'Opct' UntF '#Prc' 60"}},
            {"RectangularMarquee",
             "'setd'",
             {"'Chnl' property 'fsel'", "'Top ' UntF '#Pxl' 20", "'Left' UntF '#Pxl' 10",
              "'Btom' UntF '#Pxl' 60", "'Rght' UntF '#Pxl' 40"}},
            {"Copy", "'copy'", {}},
            {"FiltersBlurGaussianBlur", "'GsnB'", {"'Rds ' UntF '#Pxl' 4.5"}},
            {"NewChannel", "'Mk  '", {"'Nw  ' Objc 'Chnl'", "'Opct' long 80", "'Nm  ' TEXT \"Clouds\""}},
            {"SetStrokeEffectByName",
             "'setd'",
             {"'Lyr ' name \"A\"", "'T   ' Objc 'Lefx'", "'FrFX'", "'Sz  ' UntF '#Pxl' 9"}},
            {"SetSmartFiltersEnabledByName", "'Hd  '", {"\"filterFX\" class", "'Lyr ' name \"S\""}},
            // Its own input says true; the getter reads the filters hidden.
            {"SetFilterMaskEnabledByName",
             "'setd'",
             {"'Lyr ' name \"S\"", "\"filterMaskEnable\" bool false"}},
            {"NewTextLayer",
             "'Mk  '",
             {"'TxLr' class", "'Txt ' TEXT \"Headline\"", "\"fontPostScriptName\" TEXT \"Tahoma\""}},
            {"NewRectangleShape",
             "'Mk  '",
             {"\"contentLayer\" class", "'Shp ' Objc 'Rctn'", "'Rght' UntF '#Pxl' 110",
              "\"topLeft\" UntF '#Pxl' 4"}},
            {"NewSolidColorFillLayer",
             "'Mk  '",
             {"\"contentLayer\" class", "'Nm  ' TEXT \"Sky\"", "'Opct' UntF '#Prc' 40",
              "'Type' Objc \"solidColorLayer\"", "'Rd  ' doub 10"}},
            // The background colour the fill layer's getter read back.
            {"SetCurrentColor",
             "'setd'",
             {"'Clr ' property 'BckC'", "'Rd  ' doub 10", "'Grn ' doub 20", "'Bl  ' doub 30"}},
            {"NewLevelsLayer", "'Mk  '", {"'AdjL' class", "'Nm  ' TEXT \"Tones\"", "'Type' Objc 'Lvls'"}},
            {"AddSlice",
             "'Mk  '",
             {"\"slice\" class", "'Type' enum \"sliceType\" \"user\"", "'Rght' UntF '#Pxl' 40"}},
            {"NewSnapshot", "'Mk  '", {"'SnpS' class", "'Nm  ' TEXT \"Cut\""}},
            {"CreateVideoTimeline", "\"makeTimeline\"", {}},
            {"ConvertToFrameAnimation", "\"convertTimeline\"", {}},
            {"NewFrame", "'Dplc'", {"\"animationFrameClass\" enumerated 'Ordn' 'Trgt'"}},
            {"SaveToPNG", "'save'", {"'As  ' Objc 'PNGF'", "'In  ' alis \"" + png + "\""}},
            {"SetLayerColorMarkByIndex",
             "'setd'",
             {"'Lyr ' enumerated 'Ordn' 'Trgt'", "'Clr ' enum 'Clr ' 'Gry '"}},
            {"FiltersDistortTwirl", "'Twrl' dialog 1", {"'Angl' long 30"}},
        });
    EXPECT_EQ(log.count(QStringLiteral(" result ")), log.count(QStringLiteral(" result 0\n")))
        << log.toStdString();

    // The queries' answers, in the chain's order: what the fixture holds, and
    // what the commands before them made.
    QStringList lines = output.mid(QStringLiteral("output-window ").size()).split(QStringLiteral(" | "));
    ASSERT_GE(lines.size(), 2) << output.toStdString();
    EXPECT_TRUE(lines.takeFirst().contains(QStringLiteral("Starting action [Catalogue]")))
        << output.toStdString();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.takeLast().contains(QStringLiteral("Action [Catalogue] finished.")))
        << output.toStdString();
    EXPECT_EQ(lines, (QStringList{"Poster", "A", "Mine", "Alpha 1", "Tahoma Regular", "contours 3",
                                  "snapshots 1", "shadow 7", "smart object 640", "selection right 40",
                                  "Headline", "radius 4", "slices 1", "seconds 5", "frames 2", "number 12"}));

    // The file commands ran on this machine: the path made, the PNG saved.
    EXPECT_TRUE(QDir(madePath).exists());
    QFile saved(png);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("pshost saved Poster as 'PNGF'\n"));
}

} // namespace fullCatalogueEndToEndTest
