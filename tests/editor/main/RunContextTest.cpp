// The run context of an action: what a load gives (caption, inputs, the nodes
// reachable from Start), the suffix rule, refused files, the parameters prompt
// and the compact JSON text it leaves for the start request.
#include "editor/main/ActionCaptionCodec.h"
#include "editor/main/ActionFileCaptions.h"
#include "editor/main/ActionWindow.h"
#include "editor/main/RunScriptSceneContext.h"
#include "editor/main/WindowActivation.h"
#include "model/context/ParameterData.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"

#include "tests/editor/support/UnreadableFiles.h"
#include "tests/editor/main/WriteTestFile.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RefusedSaves.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace {

// Start -> Branch 2 -> (true) Branch 3, and Branch 4 on its own.
const char* const kGraph = R"("algorithm": {"version": 2.52, "nodes": [
        {"id": 1, "name": "StartNode"},
        {"id": 2, "name": "Branch", "parameters": {"condition": {"type": 0, "value": true}}},
        {"id": 3, "name": "Branch", "parameters": {"condition": {"type": 0, "value": true}}},
        {"id": 4, "name": "Branch", "parameters": {"condition": {"type": 0, "value": true}}}],
    "connections": [
        {"begin_point": {"id": 1, "port": "start"}, "end_points": [{"id": 2, "port": "sequence"}]},
        {"begin_point": {"id": 2, "port": "true_out"}, "end_points": [{"id": 3, "port": "sequence"}]}]})";

// Builds the text of an action file. The three pieces go into the JSON unescaped, so a caption
// must not hold a quote or a backslash, parameters is a comma-separated run of objects without
// brackets (an empty string gives an empty list), and graph is a whole "algorithm" member without
// outer braces. The three-argument arg() fills the markers in one pass, so a percent sign in the
// caption is not taken for another marker.
QByteArray action(const QString& caption, const QString& parameters, const char* graph = kGraph)
{
    return QStringLiteral(R"({"info": {"name": "%1"}, "parameters": [%2], %3})")
        .arg(caption, parameters, QString::fromLatin1(graph))
        .toUtf8();
}

// Elements for the parameters argument of action(), joined with "," where a test needs several.
// Tests look this one up as NodePortType::Integer, and its default of 3 differs from the values
// they set later, so a default that was left in place would show.
const QString kCount = R"({"type": 2, "id": "count", "caption": "Count:", "int_def": 3})";
// The one checkable input in these tests. It gives no checked state, so the prompt starts with its
// box unticked.
const QString kLabel = R"({"type": 1, "id": "label", "caption": "Label:", "str_def": "abc", "checkable": true})";

class RunContextTest : public testing::Test
{
protected:
    // Returns the path that loadFromFile() takes. Writing the same name again replaces the
    // contents, which is how a test changes a file after it was loaded.
    QString write(const QString& name, const QByteArray& bytes) { return writeTestFile(m_dir, name, bytes); }

    // Each test gets its own fixture and so its own folder, removed with its files at the end.
    // Tests can therefore reuse names such as named.bwf.
    QTemporaryDir m_dir;
    QWidget m_parent;
};

TEST_F(RunContextTest, LoadGivesCaptionInputsAndTheNodesReachedFromStart)
{
    RunScriptSceneContext context;
    const QString path = write("sample.bwf", action("Resize all", kCount + "," + kLabel));
    ASSERT_TRUE(context.loadFromFile(path));
    EXPECT_TRUE(context.isLoaded());
    EXPECT_EQ(context.caption(), "Resize all");
    EXPECT_EQ(context.filePath(), path);
    // Fatal on a mismatch, because the next two lines index into the list.
    ASSERT_EQ(context.inputs().size(), 2);
    EXPECT_EQ(context.inputs()[0]->id(), "count");
    EXPECT_EQ(context.inputs()[1]->id(), "label");
    // Node 1 leads to 2 through "start", and 2 to 3 through "true_out". No connection ends at node
    // 4, so it is left out although the file lists it.
    EXPECT_EQ(context.nodeSet(), (QSet<QtNodes::NodeId>{1, 2, 3}));
    ASSERT_TRUE(context.startNode());
    EXPECT_EQ(context.startNode()->name(), "StartNode");
    EXPECT_EQ(context.lastModified(), QFileInfo(path).lastModified());
    // The inputs are the context's: Get Value nodes find them by type.
    EXPECT_EQ(context.inputIds(NodePortType::Integer), QStringList{"count"});
}

TEST_F(RunContextTest, FilesThatCannotRunAreRefusedAndLeaveTheContextReset)
{
    // Used cut in half among the refused files and uncut at the end of the test, so the refusal is
    // down to the cut and not to the contents.
    const QByteArray whole = action("Whole", kCount);
    const struct
    {
        const char* name;
        const char* file;
        // A null array means that no file is written, while QByteArray("") is empty but not null
        // and gives a file of zero bytes. The two must stay apart, as they are refused for
        // different reasons.
        QByteArray bytes;
        // Offsets count from 0. In "{ this is not" the brace is 0, the space 1, and the parser
        // stops at the t, at 2. The damaged text is ten bytes long, 0 to 9, so offset 10 is its
        // end.
        const char* reason; // a part of loadError()
    } cases[] = {
        {"missing file", "absent.bwf", QByteArray(), "cannot be opened"},
        {"not JSON", "broken.bwf", "{ this is not", "not a JSON document at offset 2 (bytes counted from 0): "},
        {"cut in half", "half.bwf", whole.left(whole.size() / 2), "not a JSON document at offset "},
        // In the plug-in's words, counted as it counts (its run test reads
        // the same bytes).
        {"empty file", "empty.bwf", QByteArray(""), "the file is empty"},
        {"damaged JSON", "damaged.bwf", "{ \"info\": ",
         "not a JSON document at offset 10 (bytes counted from 0): Invalid value."},
        {"no Start node", "nostart.bwf", action("x", "", R"("algorithm": {"nodes": [{"id": 4, "name": "Branch"}]})"),
         "no Start node"},
        // A ".BWB" name is read as the binary form, whatever it holds.
        {"JSON under a binary name", "json.BWB", action("x", ""), "Not a binary action file"},
    };
    for (const auto& c : cases) {
        const QString path = c.bytes.isNull() ? m_dir.filePath(c.file) : write(c.file, c.bytes);
        RunScriptSceneContext context;
        EXPECT_FALSE(context.loadFromFile(path)) << c.name;
        EXPECT_FALSE(context.isLoaded()) << c.name;
        EXPECT_TRUE(context.loadError().contains(QLatin1String(c.reason))) << c.name << ": "
                                                                           << context.loadError().toStdString();
        EXPECT_TRUE(context.nodes().isEmpty() && context.inputs().isEmpty()) << c.name;
        // The prompt is not asked for, so no dialog plays a part here: false comes from the
        // context having nothing loaded.
        EXPECT_FALSE(context.prepareRun(&m_parent, QString(), false)) << c.name;
    }
    RunScriptSceneContext context;
    ASSERT_TRUE(context.loadFromFile(write("whole.bwf", whole)));
    EXPECT_TRUE(context.loadError().isEmpty());
}

TEST_F(RunContextTest, NoPromptWithoutInputsOrWhenNotAsked)
{
    int prompts = 0;
    // Answers Accepted, so a prompt shown by mistake would not make prepareRun() fail. The count
    // is what gives it away.
    ScopedModalDialogRunner runner([&prompts](QDialog&) {
        ++prompts;
        return int(QDialog::Accepted);
    });
    RunScriptSceneContext plain;
    ASSERT_TRUE(plain.loadFromFile(write("plain.bwf", action("Plain", ""))));
    // The prompt is asked for and a preset is given, but with no inputs there is nothing to ask
    // and the preset is dropped.
    EXPECT_TRUE(plain.prepareRun(&m_parent, R"({"ignored": 1})", true));
    EXPECT_TRUE(plain.parametersText().isEmpty());

    RunScriptSceneContext withInputs;
    ASSERT_TRUE(withInputs.loadFromFile(write("inputs.bwf", action("Inputs", kCount))));
    EXPECT_TRUE(withInputs.prepareRun(&m_parent, QString(), false));
    EXPECT_TRUE(withInputs.parametersText().isEmpty());
    // Without a prompt the given text is kept as it stands, spaces included. Only the prompt
    // produces the compact form.
    EXPECT_TRUE(withInputs.prepareRun(&m_parent, R"({"count": {"value": 9}})", false));
    EXPECT_EQ(withInputs.parametersText(), R"({"count": {"value": 9}})");
    EXPECT_EQ(prompts, 0);
}

TEST_F(RunContextTest, ThePromptLeavesCompactSortedJsonAndTheInputsValues)
{
    // The window comes to the front before it asks.
    int activations = 0;
    // The step is static and refers to the local counter, so it has to be replaced before this
    // test returns.
    WindowActivation::setStep([&activations](QWidget*) { ++activations; });
    QString title, groupTitle;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        // A cast to a reference throws when the type does not match, so a prompt of another class
        // fails the test.
        auto& window = dynamic_cast<ActionWindow&>(dialog);
        title = window.windowTitle();
        groupTitle = window.groupBox()->title();
        // The user changes the count and unticks nothing.
        window.parameters().at(0)->setValue(std::int32_t(12));
        return int(QDialog::Accepted);
    });
    RunScriptSceneContext context;
    // Members in a file order that is not sorted: "zeta" first.
    const QString zeta = R"({"type": 0, "id": "zeta", "caption": "Zeta", "bool_def": true})";
    // 2.5 has an exact binary form, so it can be compared for equality after its trip through the
    // JSON text.
    const QString ratio = R"({"type": 3, "id": "ratio", "caption": "Ratio", "dbl_def": 2.5})";
    // The count comes first in the file, which is why the runner above finds it at index 0.
    ASSERT_TRUE(context.loadFromFile(write("prompt.bwf", action("Prompted", kCount + "," + zeta + "," + kLabel + "," + ratio))));
    ASSERT_TRUE(context.prepareRun(&m_parent, QString(), true));
    WindowActivation::setStep({});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(title, "Brindlewick - Prompted");
    EXPECT_EQ(groupTitle, "Prompted");

    const QString text = context.parametersText();
    // No id, caption or value used here holds a space, so one found in the text would come from
    // its formatting.
    EXPECT_FALSE(text.contains(' ') || text.contains('\n')) << text.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    // QJsonObject sorts its keys itself, so this proves which inputs were written but not their
    // order in the text.
    EXPECT_EQ(object.keys(), (QStringList{"count", "label", "ratio", "zeta"}));
    // The order is checked on the raw text. A missing "count" would give -1 and pass, but the key
    // check above rules that out.
    EXPECT_LT(text.indexOf("\"count\""), text.indexOf("\"zeta\""));
    EXPECT_EQ(object.value("count").toObject().value("value"), 12);
    EXPECT_EQ(object.value("label").toObject().value("value"), "abc");
    EXPECT_EQ(object.value("ratio").toObject().value("value"), 2.5);
    EXPECT_EQ(object.value("zeta").toObject().value("value"), true);
    // "checked" only for the checkable input; its box starts as the file says.
    EXPECT_EQ(object.value("label").toObject().value("checked"), false);
    for (const char* plain : {"count", "ratio", "zeta"})
        EXPECT_FALSE(object.value(plain).toObject().contains("checked")) << plain;

    QVariant count;
    // Accepting the prompt also stores the answers in the context, so a lookup by type and id
    // gives 12 and not the default of 3.
    ASSERT_TRUE(context.inputValue(NodePortType::Integer, "count", count));
    EXPECT_EQ(count.toInt(), 12);
}

TEST_F(RunContextTest, PresetValuesFillThePromptAndCancelRunsNothing)
{
    RunScriptSceneContext context;
    ASSERT_TRUE(context.loadFromFile(write("preset.bwf", action("", kCount + "," + kLabel))));
    QString title;
    bool untitled = false;
    int shownCount = 0;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto& window = dynamic_cast<ActionWindow&>(dialog);
            title = window.windowTitle();
            untitled = window.groupBox()->title().isEmpty();
            // Read before the next line overwrites it, so this is the value the prompt opened
            // with.
            window.parameters().at(0)->getValue(shownCount);
            window.parameters().at(0)->setValue(std::int32_t(99));
            return int(QDialog::Rejected);
        });
        // The preset of 41 has to win over the file's default of 3 in the prompt. The false result
        // comes from the runner's Rejected.
        EXPECT_FALSE(context.prepareRun(&m_parent, R"({"count": {"type": 2, "value": 41}})", true));
    }
    // An empty caption titles the prompt with the file name.
    EXPECT_EQ(title, "Brindlewick - preset.bwf");
    // Only the window title falls back to the file name; the group box stays without a title.
    EXPECT_TRUE(untitled);
    EXPECT_EQ(shownCount, 41);
    // After a cancel neither the preset 41 nor the typed 99 is left as text for a start request.
    EXPECT_TRUE(context.parametersText().isEmpty());
    QVariant stored;
    // Passes when the lookup finds nothing and also when it finds an earlier value. Only the
    // cancelled 99 is ruled out.
    EXPECT_FALSE(context.inputValue(NodePortType::Integer, "count", stored) && stored.toInt() == 99);

    ActionWindow window;
    // Well-formed JSON is not enough: values are looked up by input id, so the text must be an
    // object and an array is refused.
    EXPECT_FALSE(window.setParameterValues("[1, 2]"));
    EXPECT_FALSE(window.setParameterValues("not json"));
}

TEST_F(RunContextTest, AFileChangedIntoOneThatCannotLoadRefusesToPrepare)
{
    const QString path = write("changing.bwf", action("Before", ""));
    RunScriptSceneContext context;
    ASSERT_TRUE(context.loadFromFile(path));
    write("changing.bwf", "{ damaged");
    // The same context is loaded a second time, so the failure has to clear what the first load
    // left, including the caption "Before".
    EXPECT_FALSE(context.loadFromFile(path));
    EXPECT_FALSE(context.prepareRun(&m_parent, QString(), true));
    EXPECT_TRUE(context.caption().isEmpty());
}

TEST_F(RunContextTest, TheListShowsAndRenamesTheCaptionTheFileStores)
{
    // Connects the codec to the action file classes for the whole process, until uninstall() is
    // called.
    installActionFileCaptions();
    const QString path = write("named.bwf", action("Stored caption", kCount));
    EXPECT_EQ(ActionCaptionCodec::readCaption(path), "Stored caption");
    ASSERT_TRUE(ActionCaptionCodec::writeCaption(path, "Renamed"));
    RunScriptSceneContext context;
    // Still a JSON action with its inputs, under the new caption.
    ASSERT_TRUE(context.loadFromFile(path));
    EXPECT_EQ(context.caption(), "Renamed");
    EXPECT_EQ(context.inputs().size(), 1);
    // A file that holds no action keeps its file name as its caption.
    EXPECT_EQ(ActionCaptionCodec::readCaption(write("other.bwf", "not an action")), "other.bwf");
    // What Play would say of a file is what the list says of it.
    EXPECT_EQ(ActionCaptionCodec::readProblem(path).text, QString());
    const QByteArray bytes = action("Cut", kCount);
    // The ten bytes lost are six closing brackets and braces, a quote and the letters "nce", so
    // the text breaks off inside the last "sequence".
    const QString cut = write("cut.bwf", bytes.left(bytes.size() - 10));
    EXPECT_TRUE(ActionCaptionCodec::readProblem(cut).text.startsWith("not a JSON document"))
        << ActionCaptionCodec::readProblem(cut).text.toStdString();
    ActionCaptionCodec::uninstall();
    EXPECT_EQ(ActionCaptionCodec::readProblem(cut).text, QString()) << "without the file classes every file reads";
}

// The quick look at a file, made without its nodes, finds what Play's load
// finds before the graph, in the same words, and finds nothing in a file
// whose reading fails only in its graph.
TEST_F(RunContextTest, AQuickLookFindsWhatTheLoadFindsBeforeTheGraph)
{
    const QByteArray json = action("Whole", kCount);
    const QByteArray binary = testdata::readHex(QStringLiteral("files/actions/minimal_action.bwb.hex"));
    // The quick look and the load either both accept a file, or both refuse it in the same words,
    // or only the load refuses it because the fault lies in the graph.
    enum Outcome
    {
        Reads,
        FoundQuickly,
        FoundByTheLoadOnly,
    };
    // Most damaged files are derived from the two good ones. The cut at "int_def" ends just after
    // that key's opening quote, and "XYZ" replaces the first three bytes while keeping the length.
    const struct
    {
        const char* name;
        QByteArray bytes; // no file at all when null
        Outcome outcome;
    } cases[] = {
        {"whole.bwf", json, Reads},
        {"whole.bwb", binary, Reads},
        {"cut.bwf", json.left(json.size() / 2), FoundQuickly},
        {"cut-in-inputs.bwf", json.left(json.indexOf("int_def")), FoundQuickly},
        {"empty.bwf", QByteArray(""), FoundQuickly},
        {"not-an-object.bwf", "[1, 2]", FoundQuickly},
        {"missing.bwf", QByteArray(), FoundQuickly},
        {"cut.bwb", binary.left(binary.size() - 8), FoundQuickly},
        {"header-only.bwb", binary.left(7), FoundQuickly},
        {"other-magic.bwb", "XYZ" + binary.mid(3), FoundQuickly},
        // No graph at all: refused before any node, so the look finds it.
        {"no-graph.bwf", "{}", FoundQuickly},
        {"graph-not-an-object.bwf", R"({"info": {"name": "x"}, "algorithm": [1]})", FoundQuickly},
        {"empty-graph-block.bwb", binary.left(binary.indexOf("ALG0") - 8) + QByteArray(8, '\0'), FoundQuickly},
        {"no-start.bwf", action("Startless", "", R"("algorithm": {"version": 2.52, "nodes": [
            {"id": 2, "name": "Branch", "parameters": {"condition": {"type": 0, "value": true}}}],
            "connections": []})"),
         FoundByTheLoadOnly},
    };
    for (const auto& c : cases) {
        const QString path = c.bytes.isNull() ? m_dir.filePath(QString::fromLatin1(c.name))
                                              : write(QString::fromLatin1(c.name), c.bytes);
        RunScriptSceneContext context;
        const bool loads = context.loadFromFile(path);
        const QString quick = RunScriptSceneContext::readProblemWithoutNodes(path).text;
        if (c.outcome == Reads) {
            EXPECT_TRUE(loads) << c.name << ": " << context.loadError().toStdString();
            EXPECT_EQ(quick, QString()) << c.name;
        } else if (c.outcome == FoundQuickly) {
            EXPECT_FALSE(loads) << c.name;
            EXPECT_FALSE(quick.isEmpty()) << c.name;
            // Compared whole, not by a part, so a change of wording on one side alone fails here.
            EXPECT_EQ(quick, context.loadError()) << c.name;
        } else {
            EXPECT_FALSE(loads) << c.name;
            EXPECT_EQ(context.loadError(), "It has no Start node") << c.name;
            EXPECT_EQ(quick, QString()) << c.name;
        }
    }
    // Installed, it is the list's quick check.
    installActionFileCaptions();
    // Still in the folder from the loop above, where it was found to be refused.
    const QString cut = m_dir.filePath(QStringLiteral("cut.bwb"));
    EXPECT_EQ(ActionCaptionCodec::quickProblemCheck()(cut).text,
              RunScriptSceneContext::readProblemWithoutNodes(cut).text);
    ActionCaptionCodec::uninstall();
    // The check is fetched anew after uninstall(), as the one in force has changed.
    EXPECT_EQ(ActionCaptionCodec::quickProblemCheck()(cut).text, QString()) << "without the file classes every file reads";
}

// What is no regular file, or is far larger than any action, is refused by
// the look and by the load alike, in the same words, before a byte of it is
// read and without waiting for a FIFO's writer.
TEST_F(RunContextTest, NoRegularFileAndAHugeFileAreRefusedWithTheirReason)
{
    const UnreadableFiles files(m_dir);
    std::vector<UnreadableFiles::Refusal> cases = files.refusals();
    // Reading this device never reaches an end, so it has to be refused by its kind and not by its
    // size or contents.
    cases.push_back({QStringLiteral("/dev/zero"), QStringLiteral("it is a character device, not a regular file")});
    // Refused at a look at its kind: the FIFO is never opened.
    const FifoGuard guard(files.fifo.toStdString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString refusal = QStringLiteral("The file cannot be read: ") + c.reason;
        RunScriptSceneContext context;
        EXPECT_FALSE(context.loadFromFile(c.path));
        EXPECT_EQ(context.loadError(), refusal);
        EXPECT_EQ(RunScriptSceneContext::readProblemWithoutNodes(c.path).text, refusal);
    }
}

// Adds the parameter to the ordinary fixture, so the TEST_P below can use its folder and write().
class CaptionRefusedSave : public RunContextTest, public testing::WithParamInterface<RefusedSave>
{};

TEST_P(CaptionRefusedSave, KeepsTheFileWithItsOldCaptionAndSaysWhy)
{
    installActionFileCaptions();
    const QString path = write("named.bwf", action("Stored caption", kCount));
    const QByteArray old = fileBytes(path);
    // Makes the caption long enough for the case. With an old file of 900 bytes and a minimum of
    // 5000 it is 4100 letters; with a minimum below the old size it is still one letter, so the
    // caption is never empty.
    const QString caption(std::max(1, GetParam().minimumBytes - int(old.size())), QLatin1Char('c'));
    QString reason;
    const bool written =
        underFileSizeLimit(GetParam().limit, [&] { return ActionCaptionCodec::writeCaption(path, caption, &reason); });
    ActionCaptionCodec::uninstall();
    EXPECT_FALSE(written);
    EXPECT_EQ(reason.toStdString(), FileSizeLimit::reason());
    EXPECT_EQ(fileBytes(path), old);
    // Nothing but the old file may remain, so a refused save must not leave a partly written file
    // beside it.
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{"named.bwf"});
}

// The last argument names each case after its parameter, in place of the index that GoogleTest
// would use.
INSTANTIATE_TEST_SUITE_P(Sizes, CaptionRefusedSave, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

} // namespace
