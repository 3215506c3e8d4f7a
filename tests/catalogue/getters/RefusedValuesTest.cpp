// A value a query could not get never reaches a node that reads it, in both
// programs' runs of the same action file against the in-memory host: a
// command that needs it plays nothing and fails with the query's error, the
// run going on after it; a Branch or a loop that needs it ends its chain; a
// value node between them passes the refusal on. The editor's node model runs
// the file as its run contexts do, the plug-in's run engine runs it and tells
// the lines of its report.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "tests/catalogue/getters/ActionFileRuns.h"
#include "tests/e2e/E2eActions.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace refusedValuesTest {

namespace {

// The background (ID 1), "A" (ID 2, index 1, half opaque) and "B" (ID 3,
// index 2), which is selected.
const char kDocument[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true},
    {"name": "A", "kind": 1, "opacity": 128},
    {"name": "B", "kind": 1}],
  "selected": ["B"]}]})";

struct RefusalCase
{
    const char* name;
    QVector<ChainNode> chain;
    QVector<ChainFeed> feeds;
    // The events both programs play, in order.
    std::vector<std::string> events;
    // What the editor's run context saw of each executed node, the Start
    // node first: caption, result, and the query that refused it a value.
    std::vector<std::string> editorSteps;
    // The plug-in's report.
    std::vector<std::string> pluginLines;
};

const char kNewLayer[] = "NewLayer";

// The ids writeCommandChainAction gives: Start 1, the chain from 2, then the
// feeds' value nodes.
const std::vector<RefusalCase>& refusalCases()
{
    static const std::vector<RefusalCase> cases = {
        {"a layer ID into Delete Layer By ID",
         {{"DeleteLayerByID", {}}, {kNewLayer, {}}},
         {{"GetLayerIDByName", {{"name", QStringLiteral("Missing")}}, "id", 0, "id"}},
         {"Mk  "},
         {"Start 0", "Delete Layer By ID -30001 refused by \"Get Layer ID By Name\" (node 4)", "New Layer 0"},
         {"\"Delete Layer By ID\" (node 2) did not run: \"Get Layer ID By Name\" (node 4) failed: error -30001 "
          "(not available): no layer named \"Missing\"."}},
        {"a layer index into Set Layer Opacity By Index",
         {{"SetLayerOpacityByIndex", {{"opacity", 40.0}}}, {kNewLayer, {}}},
         {{"GetLayerIndexByName", {{"name", QStringLiteral("Missing")}}, "index", 0, "index"}},
         {"Mk  "},
         {"Start 0", "Set Layer Opacity By Index -30001 refused by \"Get Layer Index By Name\" (node 4)",
          "New Layer 0"},
         {"\"Set Layer Opacity By Index\" (node 2) did not run: \"Get Layer Index By Name\" (node 4) failed: "
          "error -30001 (not available): no layer named \"Missing\"."}},
        {"a layer name into Set Layer Opacity By Name",
         {{"SetLayerOpacityByName", {{"opacity", 40.0}}}, {kNewLayer, {}}},
         {{"GetLayerNameByID", {{"id", 99}}, "name", 0, "name"}},
         {"Mk  "},
         {"Start 0", "Set Layer Opacity By Name -30001 refused by \"Get Layer Name By ID\" (node 4)",
          "New Layer 0"},
         {"\"Set Layer Opacity By Name\" (node 2) did not run: \"Get Layer Name By ID\" (node 4) failed: error "
          "-30001 (not available): no layer with ID 99."}},
        {"an opacity into Set Layer Opacity By Name",
         {{"SetLayerOpacityByName", {{"name", QStringLiteral("A")}}}},
         {{"GetLayerOpacityByName", {{"name", QStringLiteral("Missing")}}, "opacity", 0, "opacity"}},
         {},
         {"Start 0", "Set Layer Opacity By Name -30001 refused by \"Get Layer Opacity By Name\" (node 3)"},
         {"\"Set Layer Opacity By Name\" (node 2) did not run: \"Get Layer Opacity By Name\" (node 3) failed: "
          "error -30001 (not available): no layer named \"Missing\"."}},
        {"a layer index through Clamp Integer",
         {{"SetLayerOpacityByIndex", {{"opacity", 40.0}}}},
         {{"ClampInteger", {}, "result", 0, "index"},
          {"GetLayerIndexByName", {{"name", QStringLiteral("Missing")}}, "index", 0, "value", true}},
         {},
         {"Start 0", "Set Layer Opacity By Index -30001 refused by \"Get Layer Index By Name\" (node 4)"},
         {"\"Set Layer Opacity By Index\" (node 2) did not run: \"Get Layer Index By Name\" (node 4) failed: "
          "error -30001 (not available): no layer named \"Missing\"."}},
        {"an opacity through Compare Decimals into a Branch",
         {{"Branch", {}}, {kNewLayer, {}}},
         {{"CompareDecimals", {{"b", 50.0}}, "result", 0, "condition"},
          {"GetLayerOpacityByName", {{"name", QStringLiteral("Missing")}}, "opacity", 0, "a", true}},
         {},
         {"Start 0", "Branch -30001 refused by \"Get Layer Opacity By Name\" (node 5)"},
         {"\"Branch\" (node 2) did not run: \"Get Layer Opacity By Name\" (node 5) failed: error -30001 (not "
          "available): no layer named \"Missing\"."}},
        {"a switch's index",
         {{"IntegerSwitch", {}}, {kNewLayer, {}}},
         {{"GetLayerIndexByName", {{"name", QStringLiteral("Missing")}}, "index", 0, "index"}},
         {},
         {"Start 0", "Switch by Integer -30001 refused by \"Get Layer Index By Name\" (node 4)"},
         {"\"Switch by Integer\" (node 2) did not run: \"Get Layer Index By Name\" (node 4) failed: error -30001 "
          "(not available): no layer named \"Missing\"."}},
        {"a loop's last index",
         {{"ForLoop", {{"first_index", 1}}}, {kNewLayer, {}}},
         {{"GetLayerIndexByName", {{"name", QStringLiteral("Missing")}}, "index", 0, "last_index"}},
         {},
         {"Start 0", "For Loop -30001 refused by \"Get Layer Index By Name\" (node 4)"},
         {"\"For Loop\" (node 2) did not run: \"Get Layer Index By Name\" (node 4) failed: error -30001 (not "
          "available): no layer named \"Missing\"."}},
        {"queries that succeed",
         {{"DeleteLayerByID", {}}, {"Branch", {}}, {"IntegerSwitch", {}}, {kNewLayer, {}}},
         {{"GetLayerIDByName", {{"name", QStringLiteral("A")}}, "id", 0, "id"},
          {"CompareDecimals", {{"compare", 5}, {"b", 10.0}}, "result", 1, "condition"}, // a > 10
          {"GetLayerOpacityByName", {{"name", QStringLiteral("B")}}, "opacity", 1, "a", true},
          // B's index, 1 once A is gone, matches no condition: Default.
          {"GetLayerIndexByName", {{"name", QStringLiteral("B")}}, "index", 2, "index"}},
         {"Dlt ", "Mk  "},
         {"Start 0", "Delete Layer By ID 0", "Branch 0", "Switch by Integer 0", "New Layer 0"},
         {}},
    };
    return cases;
}

} // namespace

TEST(RefusedValues, AFailedQueryKeepsItsValueFromEveryConsumerInBothPrograms)
{
    ensureApplication();
    ensureParameterTypes();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const RefusalCase& c : refusalCases()) {
        SCOPED_TRACE(c.name);
        const QString path = writeCommandChainAction(folder.filePath(QString::fromUtf8(c.name) + ".bwf"),
                                                     QString::fromUtf8(c.name), c.chain, c.feeds);
        const ActionFileRun editor = runActionInEditor(path, kDocument);
        EXPECT_EQ(editor.events, c.events) << "editor";
        EXPECT_EQ(editor.lines, c.editorSteps);
        const ActionFileRun plugin = runActionInPlugin(path, kDocument);
        EXPECT_EQ(plugin.events, c.events) << "plug-in";
        EXPECT_EQ(plugin.lines, c.pluginLines);
        EXPECT_FALSE(plugin.failed) << "a refused value ends a chain, never the run";
    }
}

} // namespace refusedValuesTest
