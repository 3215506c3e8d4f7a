// What the editor's and the plug-in's readers make of the damaged action
// graphs kept for the editor_bwf and plugin_bwf targets (the same bytes in
// both folders): one reading of the same bytes, with the same words.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "base/values/NeutralJson.h"
#include "base/values/RapidJsonBridge.h"
#include "editor/main/RunScriptSceneContext.h"
#include "files/actions/JsonNodesFile.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "plugin/engine/ActionFileProblems.h"
#include "plugin/engine/RunScriptSceneContext.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/VariableParamsCountNodeModel.h"

namespace graphReadersSideBySideTest {

namespace {

// The graph of a kept input: the same file in both targets' folders, whose
// first byte is the targets' form selector (odd: a graph alone).
QByteArray keptGraph(const char* name)
{
    QByteArray both[2];
    const char* folders[2] = {"editor_bwf", "plugin_bwf"};
    for (int i = 0; i < 2; ++i) {
        QFile file(QStringLiteral(BW_TEST_DATA_DIR "/fuzz/%1/%2").arg(QLatin1String(folders[i]), QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << folders[i] << "/" << name;
        both[i] = file.readAll();
    }
    EXPECT_EQ(both[0], both[1]) << name;
    EXPECT_EQ(both[0].left(1), QByteArray(1, '\1')) << name;
    return both[0].mid(1);
}

std::shared_ptr<plugin::ByteArray> pluginBytes(const QByteArray& bytes)
{
    return std::make_shared<plugin::ByteArray>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                               static_cast<std::uint64_t>(bytes.size()));
}

// The plug-in's reason for an action file of the bytes, written in folder.
std::string pluginFileProblem(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("damaged.bwf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    return plugin::actionFileProblemAfterLoad(path.toStdU16String());
}

std::vector<std::string> standard(const QStringList& texts)
{
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}

// What each program's graph reader made of one graph.
struct BothReads
{
    std::vector<std::string> editorWarnings;
    std::size_t editorNodes = 0;
    std::size_t editorConnections = 0;
    plugin::JsonNodesFile plugin;
    std::size_t pluginNodes = 0;
    std::size_t pluginConnections = 0;
    std::uint32_t pluginHighestId = 0;
};

// Reads graph in both programs; each read must succeed.
void readInBoth(const QByteArray& graph, BothReads& reads)
{
    JsonNodesFile editor;
    QObject::connect(&editor, &BaseNodesFile::nodesLoaded,
                     [&](NodesMap& nodes, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) {
                         reads.editorNodes = std::size_t(nodes.size());
                     });
    QObject::connect(&editor, &BaseNodesFile::connectionsLoaded, [&](ConnectionsMap out, ConnectionsMap) {
        reads.editorConnections = std::size_t(out.size());
    });
    ASSERT_TRUE(editor.loadAlgorithm(graph, {}, false, false, false, {})) << editor.errorString().toStdString();
    reads.editorWarnings = standard(editor.loadWarnings());
    plugin::CustomNodeTable customNodes;
    ASSERT_TRUE(reads.plugin.loadAlgorithm(
        pluginBytes(graph), customNodes, {},
        [&](plugin::NodeTable& nodes, const plugin::SpecialNodeTable&, std::uint32_t highest) {
            reads.pluginNodes = nodes.size();
            reads.pluginHighestId = highest;
        },
        [&](plugin::ConnectionTable& out, plugin::ConnectionTable&) {
            reads.pluginConnections = out.size();
        }));
}

} // namespace

// A node record under 4294967295 ("no node"): both programs leave it out
// with one warning, so neither holds a node the other has not.
TEST(GraphReadersSideBySide, ANodeUnderTheIdThatMeansNoNodeIsLeftOutByBoth)
{
    const QByteArray graph = keptGraph("node-id-at-invalid");
    BothReads reads;
    reads.pluginNodes = 1;
    reads.pluginHighestId = 1;
    readInBoth(graph, reads);
    if (HasFatalFailure())
        return;
    const std::vector<std::string> warnings = {"Left out a node Branch: its id 4294967295 means no node"};
    EXPECT_EQ(reads.editorWarnings, warnings);
    EXPECT_EQ(reads.plugin.loadWarnings, warnings);
    EXPECT_EQ(reads.pluginNodes, 0u);
    EXPECT_EQ(reads.pluginHighestId, 0u);
    EXPECT_TRUE(reads.plugin.unmadeNodes.empty());
}

// A node record whose id is no id (past the largest, below 0, beyond 64
// bits): both programs leave it out with one warning that tells the id as
// the file wrote it, where the editor once cut it to 32 bits (9007199254740993
// became 1, said to be taken by an earlier node) and the plug-in passed over
// it without a word. A connection to it reaches no node in either.
TEST(GraphReadersSideBySide, ANodeWhoseIdIsNoIdIsLeftOutByBothWithOneWarning)
{
    struct Case
    {
        const char* id;
        const char* warning; // empty: the node is kept
    };
    const Case cases[] = {
        {"9007199254740993",
         "Left out a node Branch: its id 9007199254740993 is past the largest id, 4294967294"},
        {"4294967296", "Left out a node Branch: its id 4294967296 is past the largest id, 4294967294"},
        {"18446744073709551616",
         "Left out a node Branch: its id 18446744073709551616 is past the largest id, "
         "4294967294"},
        {"1e300", "Left out a node Branch: its id 1e+300 is past the largest id, 4294967294"},
        {"-1", "Left out a node Branch: its id -1 is below the smallest id, 0"},
        {"-9007199254740993", "Left out a node Branch: its id -9007199254740993 is below the smallest id, 0"},
        {"4294967295", "Left out a node Branch: its id 4294967295 means no node"},
        {"4294967294", ""},
        {"7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QByteArray graph = QByteArray(R"({"version": 2.52, "nodes": [{"id": 0, "name": "StartNode"},
            {"id": )") + c.id + R"(, "name": "Branch"}], "connections": [
            {"begin_point": {"id": 0, "port": "start"}, "end_points": [{"id": )" +
                                 c.id + R"(, "port": "sequence"}]}]})";
        BothReads reads;
        readInBoth(graph, reads);
        if (HasFatalFailure())
            return;
        const std::vector<std::string> warnings =
            *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{};
        EXPECT_EQ(reads.editorWarnings, warnings);
        EXPECT_EQ(reads.plugin.loadWarnings, warnings);
        const std::size_t kept = *c.warning ? 1 : 2;
        EXPECT_EQ(reads.editorNodes, kept);
        EXPECT_EQ(reads.pluginNodes, kept);
        EXPECT_EQ(reads.editorConnections, kept - 1);
        EXPECT_EQ(reads.pluginConnections, kept - 1);
    }
}

// An Add Integers record whose "dyn_count" says 65,535 over no listed
// operands (once 65,535 inputs in the editor, and a read quadratic in them in
// the plug-in): both programs make no more operands than the record lists,
// and read the listed ones.
TEST(GraphReadersSideBySide, AnOperandCountBeyondTheListedOperandsMakesOnlyTheListedInBoth)
{
    const QByteArray kept = keptGraph("operand-count-65535");
    QByteArray two = kept;
    two.replace(R"("dyn_parameters": {})",
                R"("dyn_parameters": {"op1": {"type": 1, "value": 4}, "op2": {"type": 1, "value": 5}})");
    ASSERT_NE(two, kept);
    struct Case
    {
        const char* what;
        QByteArray graph;
        int operands;
    };
    for (const auto& [what, graph, operands] : {Case{"none listed", kept, 1}, Case{"two listed", two, 2}}) {
        SCOPED_TRACE(what);
        JsonNodesFile editor;
        std::shared_ptr<VariableParamsCountNodeModel> editorNode;
        QObject::connect(&editor, &BaseNodesFile::nodesLoaded, [&](NodesMap& nodes, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) {
            editorNode = std::dynamic_pointer_cast<VariableParamsCountNodeModel>(nodes.value(1));
        });
        ASSERT_TRUE(editor.loadAlgorithm(graph, {}, false, false, false, {})) << editor.errorString().toStdString();
        ASSERT_NE(editorNode, nullptr);
        EXPECT_EQ(editorNode->operandCount(), operands);

        plugin::JsonNodesFile plugin;
        plugin::CustomNodeTable customNodes;
        std::shared_ptr<plugin::VariableParamsCountNodeModel> pluginNode;
        ASSERT_TRUE(plugin.loadAlgorithm(
            pluginBytes(graph), customNodes, {},
            [&](plugin::NodeTable& nodes, const plugin::SpecialNodeTable&, std::uint32_t) {
                if (nodes.count(1))
                    pluginNode = std::dynamic_pointer_cast<plugin::VariableParamsCountNodeModel>(nodes.at(1));
            },
            {}));
        ASSERT_NE(pluginNode, nullptr);
        EXPECT_EQ(pluginNode->operandCount(), std::size_t(operands));
        if (operands == 2) {
            EXPECT_EQ(editorNode->inputOr(editorNode->fixedCount() + 1, std::int32_t(-1)), 5);
            EXPECT_EQ(std::any_cast<std::int32_t>(pluginNode->operandData(1)->value()), 5);
        }
    }
}

// A string holding a raw TAB or CR: both programs refuse the text, an action
// file of it with the same reason, where the editor once opened what the
// plug-in could not play. The same text escaped reads in both.
TEST(GraphReadersSideBySide, ARawControlCharacterInAStringIsRefusedByBothWithOneReason)
{
    const QByteArray kept = keptGraph("raw-tab-in-string");
    QByteArray withCr = kept;
    withCr.replace('\t', '\r');
    QByteArray escaped = kept;
    escaped.replace("\t", "\\t");
    struct Case
    {
        const char* what;
        QByteArray graph;
        bool reads;
    };
    const Case cases[] = {{"a raw TAB", kept, false}, {"a raw CR", withCr, false}, {"the TAB escaped", escaped, true}};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonNodesFile editorGraph;
        EXPECT_EQ(editorGraph.loadAlgorithm(c.graph, {}, false, false, false, {}), c.reads);
        plugin::JsonNodesFile pluginGraph;
        plugin::CustomNodeTable customNodes;
        EXPECT_EQ(pluginGraph.loadAlgorithm(pluginBytes(c.graph), customNodes, {}, {}, {}), c.reads);

        // The same graph as an action file.
        const QByteArray action = "{\"version\": 2.52, \"algorithm\": " + c.graph + "}";
        JsonNodesFile editor;
        const bool opens = editor.load(action, true, false, false, false, {});
        EXPECT_EQ(opens, c.reads);
        plugin::JsonNodesFile plugin;
        EXPECT_EQ(plugin.loadAll(pluginBytes(action), true, {}, {}, {}, {}, {}, {}), c.reads);
        if (!c.reads) {
            const std::string reason = pluginFileProblem(folder, action);
            EXPECT_EQ(editor.errorString().toStdString(), reason);
            EXPECT_NE(reason.find("not a JSON document at offset"), std::string::npos) << reason;
            EXPECT_NE(reason.find("A string holds a control character"), std::string::npos) << reason;
        }
    }
}

// A node record that names "id" twice: the editor once kept the last (node
// 2), the plug-in the first (node 1), so a hand-edited file showed one graph
// and played another. Both refuse the text now, an action file of it with
// one reason that points at the repeated name; the same record without the
// repeat reads in both.
TEST(GraphReadersSideBySide, AMemberNamedTwiceIsRefusedByBothWithOneReason)
{
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/fuzz/rapidjson_bridge/member-named-twice.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    QByteArray once = kept;
    once.replace(", \"id\": 2}", "}");
    ASSERT_NE(once, kept);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        const char* what;
        QByteArray graph;
        bool reads;
    };
    for (const auto& [what, graph, reads] : {Case{"named twice", kept, false}, Case{"named once", once, true}}) {
        SCOPED_TRACE(what);
        JsonNodesFile editorGraph;
        EXPECT_EQ(editorGraph.loadAlgorithm(graph, {}, false, false, false, {}), reads);
        plugin::JsonNodesFile pluginGraph;
        plugin::CustomNodeTable customNodes;
        EXPECT_EQ(pluginGraph.loadAlgorithm(pluginBytes(graph), customNodes, {}, {}, {}), reads);

        const QByteArray action = "{\"version\": 2.52, \"algorithm\": " + graph + "}";
        JsonNodesFile editor;
        EXPECT_EQ(editor.load(action, true, false, false, false, {}), reads);
        plugin::JsonNodesFile plugin;
        EXPECT_EQ(plugin.loadAll(pluginBytes(action), true, {}, {}, {}, {}, {}, {}), reads);
        if (reads)
            continue;
        const std::string reason = pluginFileProblem(folder, action);
        EXPECT_EQ(editor.errorString().toStdString(), reason);
        const qsizetype repeated = action.lastIndexOf("\"id\"");
        EXPECT_EQ(reason, "not a JSON document at offset " + std::to_string(repeated) +
                              " (bytes counted from 0): An object names a member twice.");
    }
}

// An action followed by a zero byte and more text: both programs once read
// the action and passed over the rest, as if the zero byte ended the text.
// Both refuse it now with one reason, at the zero byte; the action alone
// reads in both.
TEST(GraphReadersSideBySide, AZeroByteAfterTheRootIsRefusedByBothWithOneReason)
{
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/fuzz/rapidjson_bridge/json-object-then-nul-then-more.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    const qsizetype zero = kept.indexOf('\0');
    ASSERT_GT(zero, 0);
    const QByteArray action =
        R"({"version": 2.52, "algorithm": {"nodes": [{"id": 1, "name": "StartNode"}], "connections": []}})";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QByteArray& text : {action, action + kept.mid(zero)}) {
        const bool reads = text == action;
        SCOPED_TRACE(reads ? "the action alone" : "with a zero byte and more after it");
        JsonNodesFile editor;
        EXPECT_EQ(editor.load(text, true, false, false, false, {}), reads);
        plugin::JsonNodesFile plugin;
        EXPECT_EQ(plugin.loadAll(pluginBytes(text), true, {}, {}, {}, {}, {}, {}), reads);
        if (reads)
            continue;
        const std::string reason = pluginFileProblem(folder, text);
        EXPECT_EQ(editor.errorString().toStdString(), reason);
        EXPECT_EQ(reason, "not a JSON document at offset " + std::to_string(action.size()) +
                              " (bytes counted from 0): The document root must not be followed by other values.");
    }
}

// A graph "version" the programs do not read (a later one, or one below
// 1.00): the editor once opened it, never reading the field, and Play
// refused it. Both refuse it now, an action file of it with one reason, when
// it is opened or imported (the load without nodes) as when it is played;
// a custom node's graph alike. The versions they read, and a "version"
// written as an integer (100), read in both.
TEST(GraphReadersSideBySide, AGraphVersionTheProgramsDoNotReadIsRefusedByBothWithOneReason)
{
    const QByteArray kept = keptGraph("graph-version-4.5");
    struct Case
    {
        const char* version;
        const char* reason;
    };
    const char* newer = ", newer than this program reads";
    const char* never = ", which no graph was ever written with";
    const Case cases[] = {{"4.5", newer}, {"4.52", newer}, {"3.99", newer}, {"2.53", newer}, {"0.01", never},
                          {"-1.5", never}, {"2.52", nullptr},  {"1.00", nullptr}, {"2.5", nullptr},
                          {"3", nullptr},   {"252", nullptr}};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        for (bool inCustomNode : {false, true}) {
            SCOPED_TRACE(std::string(c.version) + (inCustomNode ? " in a custom node's graph" : ""));
            QByteArray graph = kept;
            graph.replace("4.5", c.version);
            ASSERT_NE(graph.indexOf(c.version), -1);
            const bool reads = c.reason == nullptr;
            if (!inCustomNode) {
                JsonNodesFile editorGraph;
                EXPECT_EQ(editorGraph.loadAlgorithm(graph, {}, false, false, false, {}), reads);
                plugin::JsonNodesFile pluginGraph;
                plugin::CustomNodeTable customNodes;
                EXPECT_EQ(pluginGraph.loadAlgorithm(pluginBytes(graph), customNodes, {}, {}, {}), reads);
            }
            const QByteArray start = R"({"nodes": [{"id": 1, "name": "StartNode"}], "connections": []})";
            const QByteArray action =
                inCustomNode ? R"({"info": {"version": 2.52}, "algorithm": )" + start +
                                   R"(, "custom_nodes": [{"info": {"caption": "Inner", "name": "Inner"},
                                   "inputs": [], "outputs": [], "variables": [], "algorithm": )" +
                                   graph + "}]}"
                             : R"({"info": {"version": 2.52}, "algorithm": )" + graph + "}";
            JsonNodesFile opened;
            EXPECT_EQ(opened.load(action, true, false, false, false, {}), reads);
            JsonNodesFile imported;
            EXPECT_EQ(imported.loadWithoutNodes(action), reads);
            plugin::JsonNodesFile plugin;
            EXPECT_EQ(plugin.loadAll(pluginBytes(action), true, {}, {}, {}, {}, {}, {}), reads);
            if (reads)
                continue;
            const std::string reason = pluginFileProblem(folder, action);
            const std::string expected = (inCustomNode ? std::string("the custom node \"Inner\": ") : std::string()) +
                                         "its graph has version " + c.version + c.reason;
            EXPECT_EQ(reason, expected);
            EXPECT_EQ(opened.errorString().toStdString(), reason);
            EXPECT_EQ(imported.errorString().toStdString(), reason);
        }
    }
}

// An action file the load Play makes refuses (the plug-in's load, in the
// words it gives after "Failed to load script from: <path>: "), the look at
// import refuses with the same words, so that no file is listed as playable
// that Play cannot load. The texts walk every reason the JSON parse gives
// (each of its codes, the table holding one text a code), a raw control
// character in the name and in the description (a CR as much as a TAB, a
// LF or a zero byte), and a document that is no action; the same texts with
// the characters escaped, and line ends outside strings, load in both.
TEST(GraphReadersSideBySide, TheImportCheckRefusesEveryTextPlayRefusesWithItsReason)
{
    QFile kept(QStringLiteral(BW_TEST_DATA_DIR "/fuzz/editor_bwf/action-raw-cr-in-name"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray crInName = kept.readAll().mid(1);
    ASSERT_TRUE(crInName.contains('\r'));
    const QByteArray start = R"("algorithm": {"nodes": [{"id": 1, "name": "StartNode"}]})";
    const auto withInfo = [&](const QByteArray& name, const QByteArray& description) {
        return "{\"info\": {\"name\": \"" + name + "\", \"description\": \"" + description + "\"}, " + start +
               "}";
    };
    struct Case
    {
        const char* what;
        QByteArray text;
        bool loads;
    };
    QByteArray deep;
    for (int i = 0; i <= kMaxNeutralJsonDepth; ++i)
        deep += "[";
    const Case cases[] = {
        {"the kept file, a raw CR in the name", crInName, false},
        {"a raw CR in the description", withInfo("W", "one\rtwo"), false},
        {"a raw TAB in the name", withInfo("W\tX", ""), false},
        {"a raw LF in the description", withInfo("W", "one\ntwo"), false},
        {"a zero byte in the name", withInfo(QByteArray("W\0X", 3), ""), false},
        {"the characters escaped", withInfo("W\\rX\\tY", "one\\ntwo\\u0000"), true},
        {"CR LF line ends outside strings", "{\r\n\"info\": {\"name\": \"W\"},\r\n" + start + "\r\n}\r\n",
         true},
        {"only white space", " \r\n ", false},
        {"a value after the root", "{" + start + "} {}", false},
        {"an invalid value", "{\"info\": nul}", false},
        {"a member without a name", "{1: 2}", false},
        {"a name without a colon", "{\"info\" {}}", false},
        {"members without a comma", "{\"info\": {} " + start + "}", false},
        {"items without a comma", "{\"tags\": [1 2], " + start + "}", false},
        {"a bad hexadecimal escape", withInfo("\\u12g4", ""), false},
        {"a lone surrogate escape", withInfo("\\ud800", ""), false},
        {"an unknown escape", withInfo("\\q", ""), false},
        {"a string cut short", "{\"info\": {\"name\": \"W", false},
        {"a byte that is no UTF-8", withInfo("\xff", ""), false},
        {"a number too big", "{\"version\": 1e400, " + start + "}", false},
        {"a number without its fraction", "{\"version\": 1., " + start + "}", false},
        {"a number without its exponent", "{\"version\": 1e, " + start + "}", false},
        {"nesting too deep", deep, false},
        {"a member named twice", "{\"info\": {}, \"info\": {}, " + start + "}", false},
        {"not an object", "[1, 2]", false},
        {"no graph", "{\"info\": {\"name\": \"W\"}}", false},
        {"an empty file", "", false},
    };
    // Every reason the parse gives is among the texts.
    std::set<int> codes;
    for (const Case& c : cases) {
        rapidjson::Document document;
        const rapidjson::ParseResult parsed =
            parseJsonText(document, c.text.constData(), std::size_t(c.text.size()));
        codes.insert(parsed.Code());
    }
    for (int code = rapidjson::kParseErrorDocumentEmpty; code <= kParseErrorControlCharacterInString;
         ++code) {
        // Given only to a parse that reads comments, which none does.
        if (code == rapidjson::kParseErrorUnspecificSyntaxError)
            continue;
        EXPECT_TRUE(codes.count(code)) << "no text is refused with the parse's reason " << code;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("action-%1.bwf").arg(++index));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.text), c.text.size());
        file.close();
        plugin::RunScriptSceneContext play;
        const bool plays = play.loadScript(path.toStdU16String());
        EXPECT_EQ(plays, c.loads);
        const QString look = ::RunScriptSceneContext::readProblemWithoutNodes(path).text;
        ::RunScriptSceneContext editor;
        EXPECT_EQ(editor.loadFromFile(path), c.loads) << editor.loadError().toStdString();
        if (plays) {
            EXPECT_EQ(look.toStdString(), "");
            continue;
        }
        const std::string reason = plugin::actionFileProblemAfterLoad(path.toStdU16String());
        EXPECT_EQ(look.toStdString(), reason);
        EXPECT_EQ(editor.loadError().toStdString(), reason);
    }
}

} // namespace graphReadersSideBySideTest
