// Preset, document and selection nodes played by a real pshost: chains of
// commands, some of whose inputs come from getters, played from the editor's
// link; the events pshost logged show what each node read and played.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

// The contour count read from the host's presets (3) chooses the alignment:
// the plug-in reads the linked list input as the plain number, 'AdLf'.
TEST_F(EndToEndTest, DocumentAndPresetNodesPlayTheirEventsInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
        "selected": ["A", "B"]}],
        "presets": {"contours": ["Linear", "Cone", "Ring"]}})")});
    const QString events = playToEnd(writeCommandChainAction(user.path("documents.bwf"), "Documents",
                                                            {{"AlignSelectedLayers", {}}},
                                                            {{"GetContoursCount", {}, "count", 0, "align"}}));
    EXPECT_EQ(events.count("'Algn'"), 1) << events.toStdString();
    EXPECT_TRUE(events.contains("'AdLf'")) << events.toStdString();
}

// Open a file of the host's disk, select a layer of it, draw a rectangle and
// resize the image to the selection's right edge, which Get Selection Bounds
// reads from the host after the marquee played; then duplicate it merged, as
// Is Layer Background says of its background.
TEST_F(EndToEndTest, OpenSelectMarqueeAndImageSizeReadTheHostsState)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster"}],
        "files": [{"name": "Photo.jpg", "file": "/photos/Photo.jpg", "width": 400, "height": 300,
                   "layers": [{"name": "Background", "background": true}, {"name": "A"}]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("documents-open.bwf"), "Documents",
        {{"OpenDocument", {{"file_name", QStringLiteral("/photos/Photo.jpg")}}},
         {"SelectLayerByName", {{"name", QStringLiteral("A")}}},
         {"RectangularMarquee", {{"x", 10.0}, {"y", 20.0}, {"w", 30.0}, {"h", 40.0}}},
         {"ImageSize", {}},
         {"ImageDuplicate", {}}},
        {{"GetSelectionBoundsByDocIndex", {}, "right", 3, "width"},
         {"IsLayerBackgroundByName", {{"name", QStringLiteral("Background")}}, "result", 4, "merge"}}));
    const int open = events.indexOf("'Opn '");
    const int select = events.indexOf("'slct'");
    const int marquee = events.indexOf("'Rctn'");
    const int size = events.indexOf("'ImgS'");
    EXPECT_GE(open, 0) << events.toStdString();
    EXPECT_GT(select, open) << events.toStdString();
    EXPECT_GT(marquee, select) << events.toStdString();
    EXPECT_GT(size, marquee) << events.toStdString();
    EXPECT_TRUE(events.contains("/photos/Photo.jpg")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Wdth' UntF '#Pxl' 40")) << events.toStdString();
    // The opened file's background is a background layer, so the duplicate is merged.
    const int duplicate = events.indexOf("'Dplc'");
    EXPECT_GT(duplicate, size) << events.toStdString();
    EXPECT_GT(events.indexOf("'Mrgd' bool true", duplicate), duplicate) << events.toStdString();
}

// A document made by Create Document has a history, as every document of the
// image editor: a snapshot joins it, Undo and Redo step through it, a state
// is selected by its name, it is counted and cleared, and a document is made
// from its current state. A layer New Layer makes there is a normal layer.
TEST_F(EndToEndTest, ADocumentMadeInTheRunHasAHistoryAndItsNewLayerIsNormal)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": []})")});
    const ChainNode line = {"WriteToOutput", {{"write_time", false}}};
    const QVector<ChainNode> chain = {
        {"CreateDocument", {{"name", QStringLiteral("Made")}}},
        {"NewLayer", {{"name", QStringLiteral("Fresh")}}},
        {"ToggleAllLayerEffects", {{"enable", false}}}, // 2: Is Layer Normal By Name
        {"ToggleAllLayerEffects", {{"enable", false}}}, // 3: Is Layer Normal By Index
        {"NewSnapshot", {{"name", QStringLiteral("Kept")}}},
        {"Undo", {}},
        {"Redo", {}},
        {"SelectHistoryStateByName", {{"name", QStringLiteral("New")}}},
        line, // 8: the number of history states
        {"ClearHistory", {}},
        {"NewDocumentFromCurrentState", {}},
    };
    const QVector<ChainFeed> feeds = {
        {"IsLayerNormalByName", {{"name", QStringLiteral("Fresh")}}, "result", 2, "enable"},
        {"IsLayerNormalByIndex", {}, "result", 3, "enable"},
        {"IntegerToString", {{"prefix", QStringLiteral("states ")}}, "result", 8, "message"}, // feed 2
        {"GetHistoryStatesCount", {}, "count", 2, "number", true},
    };
    const QString output =
        playToEndForOutput(writeCommandChainAction(user.path("history.bwf"), "History", chain, feeds));
    const QString events = playedEvents();
    // New, the layer, the two toggles, then the snapshot before them: five.
    EXPECT_TRUE(output.contains("states 5")) << output.toStdString();
    EXPECT_EQ(events.count("'Shw ' dialog"), 2) << events.toStdString();
    EXPECT_EQ(events.count("'Hd  ' dialog"), 0) << events.toStdString();
    for (const char* command : {"'Mk  '", "'slct'", "'Cler'"})
        EXPECT_TRUE(events.contains(command)) << command << "\n" << events.toStdString();
    EXPECT_FALSE(events.contains(QRegularExpression(" result -[0-9]"))) << events.toStdString();
}
