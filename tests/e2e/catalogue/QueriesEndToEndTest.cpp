// Queries feeding commands and flow nodes, played by a real pshost: a value a
// query could not get reaches no command (it plays nothing, its line names
// the query and its error, and the run goes on), a Branch, a switch or a
// loop that needs it ends its chain there, and a yes/no query whose host answered "no"
// gives that answer, as a count the host gave as 0 is one.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

namespace queriesEndToEndTest {

// The background (ID 1), "A" (ID 2, index 1) and "B" (ID 3, index 2),
// which is selected.
const char kLayers[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true}, {"name": "A", "kind": 1}, {"name": "B", "kind": 1}],
    "selected": ["B"]}]})";
// Two documents, "Poster" (ID 1) and the active "Print" (ID 2), neither
// with guides.
const char kTwoDocuments[] = R"({"documents": [
    {"name": "Poster", "layers": [{"name": "Background", "background": true}]},
    {"name": "Print", "layers": [{"name": "Background", "background": true}]}]})";
const char kNoDocument[] = R"({"documents": []})";
const char kNoBackground[] = R"({"documents": [{"name": "Flat", "layers": [{"name": "Only", "kind": 1}],
    "selected": ["Only"]}]})";

// The background (ID 1) and "Ramp" (ID 2), a rectangle shape filled with a
// gradient, which is selected.
const char kGradientShape[] = R"({"documents": [{"name": "Shapes", "layers": [
    {"name": "Background", "background": true},
    {"name": "Ramp", "shape": {"type": "rectangle", "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}},
     "fill": {"gradient": {"colors": [{"location": 0, "color": [1, 2, 3]}, {"location": 100, "color": [4, 5, 6]}]}}}],
    "selected": ["Ramp"]}]})";

const char kFailedBox[] = "box Action execution finished, but some nodes failed: the Output Window names them.";
const char kFinishedBox[] = "box Action execution finished!";

struct QueryRow
{
    const char* name;
    const char* fixture;
    QVector<ChainNode> chain;
    QVector<ChainFeed> feeds;
    // Texts pshost's log holds, and texts it must not hold.
    QStringList played;
    QStringList notPlayed;
    // The run's lines in the output window, and its end box.
    QStringList lines;
    const char* box;
};

// Start is node 1, the chain counts from 2, the feeds' value nodes follow.
const QVector<QueryRow>& rows()
{
    const ChainNode newLayer = {"NewLayer", {{"name", QStringLiteral("After")}}};
    static const QVector<QueryRow> table = {
        {"a missing layer's ID into Delete Layer By ID",
         kLayers,
         {{"DeleteLayerByID", {}}, newLayer},
         {{"GetLayerIDByName", {{"name", QStringLiteral("Missing")}}, "id", 0, "id"}},
         {"'Nm  ' TEXT \"After\""},
         {"'Dlt '"},
         {"line \"Delete Layer By ID\" (node 2) did not run: \"Get Layer ID By Name\" (node 4) failed: error "
          "-30001 (not available): no layer named \"Missing\"."},
         kFailedBox},
        {"a missing layer's index into Set Layer Opacity By Index",
         kLayers,
         {{"SetLayerOpacityByIndex", {{"opacity", 40.0}}}, newLayer},
         {{"GetLayerIndexByName", {{"name", QStringLiteral("Missing")}}, "index", 0, "index"}},
         {"'Nm  ' TEXT \"After\""},
         {"'setd'"},
         {"line \"Set Layer Opacity By Index\" (node 2) did not run: \"Get Layer Index By Name\" (node 4) failed: "
          "error -30001 (not available): no layer named \"Missing\"."},
         kFailedBox},
        {"a missing layer's opacity through Compare Decimals into a Branch",
         kLayers,
         {{"Branch", {}}, newLayer},
         {{"CompareDecimals", {{"b", 50.0}}, "result", 0, "condition"},
          {"GetLayerOpacityByName", {{"name", QStringLiteral("Missing")}}, "opacity", 0, "a", true}},
         {},
         {"'Mk  '"},
         {"line \"Branch\" (node 2) did not run: \"Get Layer Opacity By Name\" (node 5) failed: error -30001 (not "
          "available): no layer named \"Missing\"."},
         kFailedBox},
        {"a missing layer's index as a loop's last index",
         kLayers,
         {{"ForLoop", {{"first_index", 1}}}, newLayer},
         {{"GetLayerIndexByName", {{"name", QStringLiteral("Missing")}}, "index", 0, "last_index"}},
         {},
         {"'Mk  '"},
         {"line \"For Loop\" (node 2) did not run: \"Get Layer Index By Name\" (node 4) failed: error -30001 (not "
          "available): no layer named \"Missing\"."},
         kFailedBox},
        {"a missing layer's index into a switch",
         kLayers,
         {{"IntegerSwitch", {}}, newLayer},
         {{"GetLayerIndexByName", {{"name", QStringLiteral("Missing")}}, "index", 0, "index"}},
         {},
         {"'Mk  '"},
         {"line \"Switch by Integer\" (node 2) did not run: \"Get Layer Index By Name\" (node 4) failed: error "
          "-30001 (not available): no layer named \"Missing\"."},
         kFailedBox},
        // Get Layer Info's ID of a misspelt name would be -1, which Delete
        // Layer By ID reads as the selected layer.
        {"a missing layer's information into Delete Layer By ID",
         kLayers,
         {{"DeleteLayerByID", {}}, newLayer},
         {{"GetLayerInfoByName", {{"name", QStringLiteral("Missing")}}, "id", 0, "id"}},
         {"'Nm  ' TEXT \"After\""},
         {"'Dlt '"},
         {"line \"Delete Layer By ID\" (node 2) did not run: \"Get Layer Info By Name\" (node 4) failed: error "
          "-30001 (not available): no layer named \"Missing\"."},
         kFailedBox},
        // A missing title's ID would be 0, which names the current document.
        {"a missing document's ID into Select Document By ID",
         kTwoDocuments,
         {{"SelectDocumentByID", {}}, newLayer},
         {{"GetDocumentIDByTitle", {{"title", QStringLiteral("Missing")}}, "id", 0, "id"}},
         {"'Nm  ' TEXT \"After\""},
         {"'slct'"},
         {"line \"Select Document By ID\" (node 2) did not run: \"Get Document ID By Title\" (node 4) failed: "
          "error -30001 (not available): no document named \"Missing\"."},
         kFailedBox},
        {"a layer count with no document as a loop's last index",
         kNoDocument,
         {{"ForLoop", {{"first_index", 1}}}, newLayer},
         {{"GetLayersCount", {}, "count", 0, "last_index"}},
         {},
         {"'Mk  '"},
         {"line \"For Loop\" (node 2) did not run: \"Get Layers Count\" (node 4) failed: error -30011 (no "
          "document open)."},
         kFailedBox},
        // No guides is an answered 0: the loop from 0 to 0 makes its one
        // layer and the run ends without a failure.
        {"a guide count of 0 as a loop's last index",
         kTwoDocuments,
         {{"ForLoop", {{"first_index", 0}}}, newLayer},
         {{"GetGuidesCount", {}, "count", 0, "last_index"}},
         {"'Nm  ' TEXT \"After\""},
         {},
         {},
         kFinishedBox},
        {"a found layer's ID into Delete Layer By ID",
         kLayers,
         {{"DeleteLayerByID", {}}, newLayer},
         {{"GetLayerIDByName", {{"name", QStringLiteral("A")}}, "id", 0, "id"}},
         {"'Lyr ' identifier 2", "'Nm  ' TEXT \"After\""},
         {},
         {},
         kFinishedBox},
        // "No background" is an answer: Compare Booleans turns it into the
        // Branch's True.
        {"Has Background Layer answers no",
         kNoBackground,
         {{"Branch", {}}, newLayer},
         {{"CompareBooleans", {{"b", false}}, "result", 0, "condition"},
          {"HasBackgroundLayer", {}, "has_back", 0, "a", true}},
         {"'Nm  ' TEXT \"After\""},
         {},
         {},
         kFinishedBox},
        // A document without a timeline is an answered "not enabled": the
        // Branch takes its false side, with no line; once the timeline is
        // made, its True side.
        {"Is Timeline Enabled without a timeline into a Branch",
         kLayers,
         {{"Branch", {}}, newLayer},
         {{"GetTimelineIsEnabled", {}, "enabled", 0, "condition"}},
         {},
         {"'Mk  '"},
         {},
         kFinishedBox},
        {"Is Timeline Enabled after Create Video Timeline into a Branch",
         kLayers,
         {{"CreateVideoTimeline", {}}, {"Branch", {}}, newLayer},
         {{"GetTimelineIsEnabled", {}, "enabled", 1, "condition"}},
         {"\"makeTimeline\"", "'Nm  ' TEXT \"After\""},
         {},
         {},
         kFinishedBox},
        // A star ratio that is not a number (the root of -1) is refused in
        // words and never played.
        {"a NaN star ratio into New Polygon Shape",
         kLayers,
         {{"NewPolygonShape", {}}, newLayer},
         {{"Sqrt", {{"x", -1.0}}, "result", 0, "ratio"}},
         {"'Nm  ' TEXT \"After\""},
         {"'Plgn'", "nan\n"},
         {"line \"New Polygon Shape\" (node 2) failed: error 'Parm' (parameter error): the value of "
          "\"keyOriginPolyStarRatio\" is not a number."},
         kFailedBox},
        // A gradient fill is an answered "not a colour fill": the Branch takes
        // its false side, with no line, and its True chain plays nothing.
        {"Is color fill of a gradient-filled shape into a Branch",
         kGradientShape,
         {{"Branch", {}}, newLayer},
         {{"GetShapeFillColorByID", {{"id", 2}}, "is_color", 0, "condition"}},
         {},
         {"'Mk  '"},
         {},
         kFinishedBox},
    };
    return table;
}

} // namespace queriesEndToEndTest

using namespace queriesEndToEndTest;

TEST_F(EndToEndTest, AFailedQueryReachesNoConsumerAndAnAnsweredNoIsAnAnswer)
{
    for (const QueryRow& row : rows()) {
        SCOPED_TRACE(row.name);
        startBoth({"--fixture", writeDocumentFixture(row.fixture)});
        const QString action = writeCommandChainAction(user.path(QString::fromUtf8(row.name) + ".bwf"),
                                                       QStringLiteral("Queries"), row.chain, row.feeds);
        play(action);
        ASSERT_FALSE(editor->waitFor("form-closed", 30000).isEmpty()) << editor->lines().join('\n').toStdString();
        EXPECT_EQ(editor->lines().filter(QRegularExpression("^line ")), row.lines)
            << editor->lines().join('\n').toStdString();
        EXPECT_EQ(editor->lines().filter("box "), QStringList{row.box}) << editor->lines().join('\n').toStdString();
        EXPECT_TRUE(editor->quit());
        const QString events = playedEvents();
        for (const QString& text : row.played)
            EXPECT_TRUE(events.contains(text)) << text.toStdString() << " in\n" << events.toStdString();
        for (const QString& text : row.notPlayed)
            EXPECT_FALSE(events.contains(text)) << text.toStdString() << " in\n" << events.toStdString();
        // The next row starts from its own document and an empty log.
        editor.reset();
        pshost.reset();
        QFile::remove(user.path("events.log"));
    }
}
