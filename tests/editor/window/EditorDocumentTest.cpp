// The editor window's documents: open, edit, save and reopen in each form,
// atomic saves that leave the old file whole, files that failed to load and
// are never saved over, the close prompt, the title's modified mark, the
// Info edits and paste at the view centre.
#include "editor/window/BrindlewickEditor.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/window/DocumentPrompts.h"
#include "files/actions/BinaryNodesFile.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/CustomNodeInfo.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/StartModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/parameters/items/NumberNodeWidgetItem.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/GetValueKind.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/widgets/FocusLineEdit.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "tests/editor/support/UnreadableFiles.h"
#include "tests/support/FifoGuard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QPainter>
#include <QImage>
#include <QJsonDocument>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <system_error>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/RefusedSaves.h"

using QtNodes::NodeId;

namespace {

// Answers the window's questions from a script and records them.
class ScriptedPrompts : public DocumentPrompts
{
public:
    QString saveFileName(QWidget*, const QString&, const QString& folder, const QString&) override
    {
        asked << QStringLiteral("save as in ") + folder;
        return fileName;
    }
    Choice askToSave(QWidget*, const QString& text, const QString&, bool) override
    {
        asked << text;
        return choice;
    }
    void showError(QWidget*, const QString& text, const QString& detail) override
    {
        errors << text;
        details << detail;
    }

    QString fileName;
    Choice choice = Choice::Cancel;
    QStringList asked;
    QStringList errors;
    QStringList details;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The node types of the graph, sorted, with positions.
QStringList graphSummary(const BrindlewickGraphModel& model)
{
    QStringList lines;
    for (NodeId id : model.allNodeIds()) {
        const QPointF p = model.nodeData(id, QtNodes::NodeRole::Position).toPointF();
        lines
            << QStringLiteral("%1 %2 (%3,%4)").arg(id).arg(model.nodeModel(id)->name()).arg(p.x()).arg(p.y());
    }
    lines.sort();
    return lines;
}

class EditorDocument : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { QSettings().clear(); }

    std::unique_ptr<BrindlewickEditor> makeWindow(EditorMode mode = Action)
    {
        auto window =
            std::make_unique<BrindlewickEditor>(nullptr, mode, mode != LibraryNode, nullptr, nullptr);
        window->setPrompts(prompts);
        return window;
    }

    // A user edit: a For loop added at a position, reported as the canvas does.
    static NodeId addLoop(BrindlewickEditor& window, QPointF at)
    {
        BrindlewickGraphModel& model = window.graphModel();
        const NodeId id = model.addNode(QStringLiteral("ForLoop"), false,
                                        QtNodes::AbstractGraphModel::RegularNode, QString());
        model.setNodeData(id, QtNodes::NodeRole::Position, at);
        model.notifyUserNodeAdded(id, QtNodes::AbstractGraphModel::RegularNode, QString());
        return id;
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Turns the event loop until a closed window's document has gone; a few
    // turns for a small action, ten thousand at most.
    // One turn of the event loop that waits for the next event: each step of
    // a closed document's release is one, on a timer of a millisecond.
    static void nextTurn() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

    // How many turns the release took; far more time than a quiet machine
    // needs is allowed, for a loaded one.
    static int awaitRelease(BrindlewickEditor& window)
    {
        QElapsedTimer clock;
        clock.start();
        int turns = 0;
        for (; window.releasingDocument() && clock.elapsed() < 120'000; ++turns)
            nextTurn();
        EXPECT_FALSE(window.releasingDocument());
        return turns;
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedPrompts> prompts = std::make_shared<ScriptedPrompts>();
};

} // namespace

TEST_F(EditorDocument, OpenEditSaveReopenInEachForm)
{
    struct Case
    {
        const char* name;
        bool binaryOnDisk;
    };
    // The suffix decides, without regard to case.
    const Case cases[] = {{"action.bwf", false}, {"action.bwb", true}, {"ACTION.BWB", true}};
    for (const Case& c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        QStringList saved;
        {
            auto window = makeWindow();
            window->newDocument();
            EXPECT_TRUE(window->windowTitle().endsWith(" *"));
            addLoop(*window, QPointF(120, 80));
            ASSERT_TRUE(window->saveToFile(file)) << c.name;
            saved = graphSummary(window->graphModel());
        }
        EXPECT_EQ(readAll(file).startsWith("BWB"), c.binaryOnDisk) << c.name;

        auto window = makeWindow();
        window->openAction(file);
        EXPECT_TRUE(prompts->errors.isEmpty()) << prompts->errors.join(';').toStdString();
        EXPECT_EQ(graphSummary(window->graphModel()), saved) << c.name;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Brindlewick Editor - [%1]").arg(file));
        addLoop(*window, QPointF(300, 80));
        EXPECT_EQ(window->undoStack().text(0), QStringLiteral("add node"));
        EXPECT_TRUE(window->windowTitle().endsWith(" *"));
        window->onSaveDocument();
        EXPECT_FALSE(window->windowTitle().endsWith(" *"));
        const QStringList edited = graphSummary(window->graphModel());

        auto reopened = makeWindow();
        reopened->openAction(file);
        EXPECT_EQ(graphSummary(reopened->graphModel()), edited) << c.name;
        EXPECT_EQ(edited.size(), 3);
    }
}

// A closed action lets its document go: its nodes, their items, its lists and
// its history, while the window is kept for the next edit under the name the
// main window asks for. A close the user cancels keeps it all, and the next
// open shows the action whole again.
TEST_F(EditorDocument, ClosingAnActionLetsItsDocumentGo)
{
    const QString file = path("closed.bwf");
    QStringList saved;
    {
        auto window = makeWindow();
        window->newDocument();
        addLoop(*window, QPointF(120, 80));
        addLoop(*window, QPointF(320, 80));
        window->variablesEditor()->addNewVariable();
        ASSERT_TRUE(window->saveToFile(file));
        saved = graphSummary(window->graphModel());
    }
    auto window = makeWindow();
    window->openAction(file);
    window->show();
    addLoop(*window, QPointF(520, 80));
    ASSERT_EQ(window->undoStack().count(), 1);

    // Modified: the user cancels the close, and nothing goes.
    prompts->choice = DocumentPrompts::Choice::Cancel;
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->graphModel().allNodeIds().size(), 4u);
    EXPECT_EQ(window->undoStack().count(), 1);

    prompts->choice = DocumentPrompts::Choice::Discard;
    window->close();
    // The window goes at once, its document over the next turns of the
    // event loop.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->releasingDocument());
    awaitRelease(*window);
    EXPECT_TRUE(window->graphModel().allNodeIds().empty());
    EXPECT_TRUE(window->scene()->items().isEmpty());
    EXPECT_EQ(window->undoStack().count(), 0);
    EXPECT_TRUE(window->variables().isEmpty());
    EXPECT_EQ(window->fileName(), file);

    window->openAction(file);
    EXPECT_EQ(graphSummary(window->graphModel()), saved);
    EXPECT_EQ(window->variables().size(), 1);
}

// An action opened again while the closed one is still going, at each step
// of its going, shows whole and stays; so does a new document; a window
// destroyed meanwhile takes the rest with it.
TEST_F(EditorDocument, AnOpenWhileTheClosedDocumentGoesKeepsTheNewOne)
{
    const QString file = path("again.bwf");
    QStringList saved;
    {
        auto window = makeWindow();
        window->newDocument();
        addLoop(*window, QPointF(120, 80));
        addLoop(*window, QPointF(320, 80));
        ASSERT_TRUE(window->saveToFile(file));
        saved = graphSummary(window->graphModel());
    }
    // Every turn of a release, its first turns and the scene's steps
    // included, and one past it.
    int releaseTurns = 0;
    {
        auto window = makeWindow();
        window->openAction(file);
        window->show();
        window->close();
        releaseTurns = awaitRelease(*window);
    }
    ASSERT_GT(releaseTurns, 5);
    for (int turns = 0; turns <= releaseTurns; ++turns)
        for (const bool fresh : {false, true}) {
            auto window = makeWindow();
            window->openAction(file);
            window->show();
            window->close();
            // A turn waits for the next event: none comes once the release is over.
            for (int turn = 0; turn < turns && window->releasingDocument(); ++turn)
                nextTurn();
            if (fresh)
                window->newDocument();
            else
                window->openAction(file);
            window->show();
            awaitRelease(*window);
            const QStringList shown = graphSummary(window->graphModel());
            if (fresh)
                EXPECT_EQ(shown.size(), 1) << turns;
            else
                EXPECT_EQ(shown, saved) << turns;
            EXPECT_FALSE(window->scene()->items().isEmpty()) << turns;
            window->close();
        }
    auto window = makeWindow();
    window->openAction(file);
    window->show();
    window->close();
    nextTurn();
    window.reset();
}

// The parameters and variables docks show the opened action's lists, and
// what the user adds or clears there is what the file keeps.
TEST_F(EditorDocument, TheListDocksShowAndSaveTheActionsInputsAndVariables)
{
    const QString file = path("lists.bwf");
    QString parameterId;
    QString variableId;
    {
        auto window = makeWindow();
        window->newDocument();
        ASSERT_TRUE(window->parametersEditor() && window->variablesEditor());
        parameterId = window->parametersEditor()->addNewParameter(false)->parameterData()->id();
        variableId = window->variablesEditor()->addNewVariable()->variableData()->id();
        ASSERT_TRUE(window->saveToFile(file));
    }
    auto window = makeWindow();
    window->openAction(file);
    ASSERT_EQ(window->parametersEditor()->count(), 1);
    EXPECT_EQ(window->parametersEditor()->parameterAt(0)->parameterData()->id(), parameterId);
    ASSERT_EQ(window->variablesEditor()->count(), 1);
    EXPECT_EQ(window->variablesEditor()->variableAt(0)->variableData()->id(), variableId);
    EXPECT_EQ(window->parameters().size(), 1);
    EXPECT_EQ(window->variables().size(), 1);

    window->variablesEditor()->clearVariables(false);
    ASSERT_TRUE(window->saveToFile(file));
    auto reopened = makeWindow();
    reopened->openAction(file);
    EXPECT_EQ(reopened->parametersEditor()->count(), 1);
    EXPECT_EQ(reopened->variablesEditor()->count(), 0);
    // A new document starts with empty lists.
    reopened->newDocument();
    EXPECT_EQ(reopened->parametersEditor()->count(), 0);
}

TEST_F(EditorDocument, AnOldBinaryActionOpensAndIsSavedAsJsonUnderAnotherName)
{
    const QString old = path("old.bwc");
    {
        BinaryNodesFile writer;
        writer.name = QStringLiteral("Old one");
        QByteArray bytes;
        auto start = std::make_shared<StartModel>(false);
        ASSERT_TRUE(writer.save(bytes, {}, {}, {}, {{4, start}}, {{4, QPointF(10, 20)}}, {}, {}));
        writeAll(old, bytes);
    }
    const QByteArray oldBytes = readAll(old);
    auto window = makeWindow();
    window->openAction(old);
    ASSERT_TRUE(prompts->errors.isEmpty());
    EXPECT_EQ(window->infoLineEdit("lineEditCaption")->text(), QStringLiteral("Old one"));
    EXPECT_EQ(graphSummary(window->graphModel()), (QStringList{"4 StartNode (10,20)"}));
    addLoop(*window, QPointF());
    // The old form is read only: Save asks for a new name and the old file stays.
    prompts->fileName = path("new.bwf");
    window->onSaveDocument();
    EXPECT_EQ(readAll(old), oldBytes);
    EXPECT_TRUE(readAll(path("new.bwf")).startsWith("{"));
    EXPECT_EQ(window->fileName(), path("new.bwf"));
    EXPECT_EQ(QSettings().value("main/LastFileDir").toString(), QDir(folder.path()).absolutePath());
}

class EditorDocumentRefusedSave : public EditorDocument, public testing::WithParamInterface<RefusedSave>
{};

TEST_P(EditorDocumentRefusedSave, KeepsTheOldFileAndSaysWhy)
{
    const QString target = path("kept.bwf");
    auto window = makeWindow();
    window->newDocument();
    // Grown until its file holds the bytes the case asks for.
    const QString measure = path("measure.bwf");
    for (int i = 0; !QFile::exists(measure) || QFileInfo(measure).size() < GetParam().minimumBytes; i += 20) {
        for (int j = i; j < i + 20; ++j)
            addLoop(*window, QPointF(j * 10, 0));
        ASSERT_TRUE(window->saveToFile(measure));
    }
    QFile::remove(measure);
    addLoop(*window, QPointF(-100, 0));
    writeAll(target, "the old action");

    EXPECT_FALSE(underFileSizeLimit(GetParam().limit, [&] { return window->saveToFile(target); }));
    EXPECT_EQ(readAll(target), QByteArray("the old action"));
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"kept.bwf"});
    ASSERT_EQ(prompts->errors.size(), 1);
    EXPECT_TRUE(prompts->errors[0].contains(QDir::toNativeSeparators(target))) << prompts->errors[0].toStdString();
    EXPECT_EQ(prompts->details[0].toStdString(), FileSizeLimit::reason());
    EXPECT_FALSE(window->undoStack().isClean());
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorDocumentRefusedSave, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

TEST_F(EditorDocument, AFailedWriteLeavesTheOldFileWhole)
{
    auto window = makeWindow();
    window->newDocument();
    addLoop(*window, QPointF(0, 0));
    // No folder to write into, and a folder in the file's place.
    QDir(folder.path()).mkdir("taken.bwf");
    writeAll(path("taken.bwf/inside"), "kept");
    for (const QString& bad : {path("missing/a.bwf"), path("taken.bwf")})
        EXPECT_FALSE(window->saveToFile(bad)) << bad.toStdString();
    EXPECT_EQ(prompts->details, (QStringList{QString::fromStdString(std::generic_category().message(ENOENT)),
                                             QString::fromStdString(std::generic_category().message(EISDIR))}));
    EXPECT_EQ(readAll(path("taken.bwf/inside")), QByteArray("kept"));
    EXPECT_FALSE(window->undoStack().isClean());
}

TEST_F(EditorDocument, AFileThatFailedToLoadIsNeverSavedOver)
{
    const QString good = path("good.bwb");
    {
        auto window = makeWindow();
        window->newDocument();
        addLoop(*window, QPointF(5, 5));
        ASSERT_TRUE(window->saveToFile(good));
    }
    const QByteArray whole = readAll(good);
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut.bwb", whole.left(whole.size() - 6)},
        {"broken.bwf", QByteArray("{\"info\": {\"name\": \"x\"}, \"algorithm\": [")},
    };
    for (const Case& c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        writeAll(file, c.bytes);
        prompts->errors.clear();
        prompts->asked.clear();
        auto window = makeWindow();
        window->openAction(file);
        EXPECT_EQ(prompts->errors.size(), 1) << c.name;
        EXPECT_EQ(window->damagedFile(), file);
        // The user still sees an editable action with a Start node.
        EXPECT_FALSE(window->graphModel().nodeModelsOfType("StartNode").empty());
        addLoop(*window, QPointF());
        prompts->fileName.clear();
        window->onSaveDocument();
        EXPECT_EQ(prompts->asked.size(), 1) << "Save goes to Save As";
        EXPECT_FALSE(window->saveToFile(file));
        EXPECT_EQ(readAll(file), c.bytes) << c.name;
    }
}

// Edit on a card whose file is a FIFO, a folder or far larger than any
// action: refused at once with the reason, nothing waits and nothing is read.
TEST_F(EditorDocument, AFileThatIsNoRegularOneOrHugeIsRefusedWithItsReason)
{
    const UnreadableFiles files(folder);
    const FifoGuard guard(files.fifo.toStdString());
    for (const auto& c : files.refusals()) {
        SCOPED_TRACE(c.path.toStdString());
        prompts->errors.clear();
        prompts->details.clear();
        auto window = makeWindow();
        EXPECT_FALSE(window->openAction(c.path));
        EXPECT_EQ(prompts->errors,
                  QStringList{"The file " + QDir::toNativeSeparators(c.path) + " cannot be opened: " + c.reason + "."});
        EXPECT_EQ(window->openRefusal(), c.reason);
    }
}

TEST_F(EditorDocument, AFileWithNodesThatCannotBeMadeHereIsNeverSavedOver)
{
    // One node of an unknown type and one of a library that is not installed.
    const QString file = path("foreign.bwf");
    const QByteArray bytes = R"({"info": {"name": "Foreign"}, "algorithm": {"version": 2.52, "nodes": [
        {"id": 0, "name": "StartNode", "position": {"X": 0, "Y": 0}},
        {"id": 4, "name": "NoSuchType", "position": {"X": 50, "Y": 0}},
        {"id": 6, "name": "Gone", "library_node": true, "library_id": "nolib", "position": {"X": 90, "Y": 0}}],
        "connections": []}})";
    writeAll(file, bytes);
    prompts->errors.clear();
    prompts->details.clear();
    auto window = makeWindow();
    window->openAction(file);
    ASSERT_EQ(prompts->details.size(), 1);
    EXPECT_TRUE(prompts->details.first().contains("NoSuchType, Gone (nolib)")) << prompts->details.first().toStdString();
    EXPECT_EQ(window->damagedFile(), file);
    EXPECT_FALSE(window->saveToFile(file));
    EXPECT_EQ(readAll(file), bytes);
    // The rest is kept under another name.
    EXPECT_TRUE(window->saveToFile(path("rest.bwf")));
}

// A For loop whose Break is computed from its own index: the connection that
// closes the cycle is left out, the user is told which when the action opens
// (a warning, not an error: the rest is whole), and a save writes the action
// without it.
TEST_F(EditorDocument, AConnectionLeftOutOfAnOpenedActionIsSaid)
{
    const QString file = path("self-break.bwf");
    writeAll(file, R"({"info": {"name": "Self break"}, "algorithm": {"version": 2.52, "nodes": [
        {"id": 0, "name": "StartNode", "position": {"X": 0, "Y": 0}},
        {"id": 1, "name": "ForLoop", "position": {"X": 100, "Y": 0}},
        {"id": 2, "name": "CompareIntegers", "position": {"X": 200, "Y": 0}}],
        "connections": [
          {"begin_point": {"id": 0, "port": "start"}, "end_points": [{"id": 1, "port": "sequence"}]},
          {"begin_point": {"id": 1, "port": "index"}, "end_points": [{"id": 2, "port": "a"}]},
          {"begin_point": {"id": 2, "port": "result"}, "end_points": [{"id": 1, "port": "break"}]}]}})");
    struct WarningPrompts : ScriptedPrompts
    {
        void showWarning(QWidget*, const QString& text, const QString& detail) override
        {
            warnings << text;
            details << detail;
        }
        QStringList warnings;
    };
    auto said = std::make_shared<WarningPrompts>();
    auto window = makeWindow();
    window->setPrompts(said);
    window->openAction(file);
    EXPECT_TRUE(said->errors.isEmpty()) << said->errors.join('\n').toStdString();
    ASSERT_EQ(said->warnings, QStringList{"The file " + QDir::toNativeSeparators(file) +
                                          " holds connections that were left out."});
    ASSERT_EQ(said->details.size(), 1);
    EXPECT_TRUE(said->details[0].startsWith("Left out the connection from \"result\" of CompareIntegers (node 2) "
                                            "to \"break\" of ForLoop (node 1)"))
        << said->details[0].toStdString();
    EXPECT_TRUE(said->details[0].contains("it would close a cycle")) << said->details[0].toStdString();
    EXPECT_TRUE(window->damagedFile().isEmpty());

    EXPECT_TRUE(window->saveToFile(file));
    said->warnings.clear();
    auto reopened = makeWindow();
    reopened->setPrompts(said);
    reopened->openAction(file);
    EXPECT_TRUE(said->warnings.isEmpty()) << said->warnings.join('\n').toStdString();
    EXPECT_EQ(reopened->graphModel().allConnectionIds(1).size(), 2u);
}

// A node whose id is past the largest (or below 0) is left out as what it
// is, the id told as the file wrote it: not cut to 32 bits into another
// node's id. The box says nodes, connections or both as the case is, and the
// action opens unchanged: the file is what the user has not edited.
TEST_F(EditorDocument, ANodeLeftOutOfAnOpenedActionIsSaidByTheIdItsFileWrote)
{
    const QByteArray start = R"({"id": 1, "name": "StartNode", "position": {"X": 0, "Y": 0}})";
    const QByteArray loop = R"(, {"id": 2, "name": "ForLoop", "position": {"X": 100, "Y": 0}},
        {"id": 3, "name": "CompareIntegers", "position": {"X": 200, "Y": 0}})";
    const QByteArray cycle =
        R"(, {"begin_point": {"id": 2, "port": "index"}, "end_points": [{"id": 3, "port": "a"}]},
        {"begin_point": {"id": 3, "port": "result"}, "end_points": [{"id": 2, "port": "break"}]})";
    const auto branch = [](const char* id) {
        return QByteArray(R"(, {"id": )") + id + R"(, "name": "Branch", "position": {"X": 50, "Y": 90}})";
    };
    const auto toBranch = [](const char* id) {
        return QByteArray(R"({"begin_point": {"id": 1, "port": "start"}, "end_points": [{"id": )") + id +
               R"(, "port": "sequence"}]})";
    };
    struct Case
    {
        const char* what;
        QByteArray nodes;
        QByteArray connections;
        const char* box;     // after "The file <path> holds "
        const char* leftOut; // the first line of the details
        std::size_t keptNodes;
    };
    const Case cases[] = {
        {"an id past the largest", start + branch("9007199254740993"), toBranch("9007199254740993"),
         "nodes that were left out.",
         "Left out a node Branch: its id 9007199254740993 is past the largest id, 4294967294", 1},
        {"an id one past 32 bits", start + branch("4294967296"), toBranch("4294967296"),
         "nodes that were left out.",
         "Left out a node Branch: its id 4294967296 is past the largest id, 4294967294", 1},
        {"an id below 0", start + branch("-3"), toBranch("-3"), "nodes that were left out.",
         "Left out a node Branch: its id -3 is below the smallest id, 0", 1},
        {"a whole id beyond 64 bits", start + branch("1e300"), toBranch("1e300"), "nodes that were left out.",
         "Left out a node Branch: its id 1e+300 is past the largest id, 4294967294", 1},
        {"an id past the largest and a cycle", start + branch("9007199254740993") + loop,
         toBranch("9007199254740993") + cycle, "nodes and connections that were left out.",
         "Left out a node Branch: its id 9007199254740993 is past the largest id, 4294967294", 3},
    };
    struct WarningPrompts : ScriptedPrompts
    {
        void showWarning(QWidget*, const QString& text, const QString& detail) override
        {
            warnings << text;
            details << detail;
        }
        QStringList warnings;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path("big-id.bwf");
        writeAll(file, R"({"info": {"name": "Big id"}, "algorithm": {"version": 2.52, "nodes": [)" + c.nodes +
                           R"(], "connections": [)" + c.connections + "]}}");
        auto said = std::make_shared<WarningPrompts>();
        auto window = makeWindow();
        window->setPrompts(said);
        ASSERT_TRUE(window->openAction(file));
        EXPECT_TRUE(said->errors.isEmpty()) << said->errors.join('\n').toStdString();
        ASSERT_EQ(said->warnings,
                  QStringList{"The file " + QDir::toNativeSeparators(file) + " holds " + c.box});
        ASSERT_EQ(said->details.size(), 1);
        EXPECT_EQ(said->details[0].split('\n').first().toStdString(), c.leftOut);
        // Start keeps no connection to a node of another id.
        EXPECT_EQ(window->graphModel().allNodeIds().size(), c.keptNodes);
        EXPECT_TRUE(window->graphModel().allConnectionIds(1).empty());
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->undoStack().isClean());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Brindlewick Editor - [%1]").arg(file));
    }
}

// Definitions whose inner graphs hold custom nodes: "Self" holds a "Self",
// "Ping" holds "Pong" which holds "Ping" (as two library nodes can by name),
// "Outer" holds "Inner" which holds nothing. An action holding one that
// reaches itself opens with a warning that names it and is not saved until
// the node is taken out; one that only nests opens and saves as any other.
TEST_F(EditorDocument, AnActionHoldingACustomNodeThatContainsItselfIsNotSaved)
{
    auto registry = BrindlewickRegistry::instance();
    const auto define = [&](const QString& name) {
        auto definition = QSharedPointer<CustomNodeInfo>::create();
        definition->name = name;
        definition->caption = name + QStringLiteral(" Node");
        registry->registerCustomNode(definition);
        return definition;
    };
    // The inner graph of definition: one custom node of inner.
    const auto hold = [&](const QSharedPointer<CustomNodeInfo>& definition, const QSharedPointer<CustomNodeInfo>& inner) {
        NodesMap nodes;
        auto node = registry->createCustomNodeModel(false, inner);
        ASSERT_TRUE(node);
        node->setNodeId(1);
        nodes.insert(1, node);
        BinaryNodesFileNew writer;
        ASSERT_TRUE(writer.saveAlgorithm(definition->algorithm, false, false, nodes, {}, {}, {}));
    };
    const auto self = define("Self");
    hold(self, self);
    const auto ping = define("Ping");
    const auto pong = define("Pong");
    hold(ping, pong);
    hold(pong, ping);
    const auto outer = define("Outer");
    const auto inner = define("Inner");
    hold(outer, inner);

    const struct
    {
        QSharedPointer<CustomNodeInfo> placed;
        CustomNodesMap definitions;
        const char* named; // empty: nothing reaches itself
    } cases[] = {
        {self, {{"Self", self}}, "Self Node"},
        {ping, {{"Ping", ping}, {"Pong", pong}}, "Ping Node"},
        {outer, {{"Outer", outer}, {"Inner", inner}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placed->name.toStdString());
        NodesMap nodes;
        nodes.insert(1, registry->createNode(false, QStringLiteral("StartNode"), false));
        auto node = registry->createCustomNodeModel(false, c.placed);
        ASSERT_TRUE(node);
        nodes.insert(2, node);
        const QString file = path(c.placed->name + ".bwf");
        JsonNodesFile writer;
        writer.name = c.placed->name;
        QByteArray bytes;
        ASSERT_TRUE(writer.save(bytes, {}, {}, c.definitions, nodes, {}, {}, {}));
        writeAll(file, bytes);

        prompts->errors.clear();
        prompts->details.clear();
        auto window = makeWindow();
        window->openAction(file);
        ASSERT_EQ(window->graphModel().allNodeIds().size(), 2u);
        if (*c.named == 0) {
            EXPECT_TRUE(prompts->errors.isEmpty()) << prompts->errors.join(';').toStdString();
            EXPECT_TRUE(window->saveToFile(file));
            continue;
        }
        ASSERT_EQ(prompts->details.size(), 1);
        EXPECT_TRUE(prompts->details.first().contains(QStringLiteral("\"%1\" contains itself").arg(c.named)))
            << prompts->details.first().toStdString();
        EXPECT_FALSE(window->saveToFile(file));
        EXPECT_EQ(prompts->errors.value(1), QStringLiteral("The action cannot be saved."));
        EXPECT_EQ(readAll(file), bytes);
        // Taken out, the rest saves over the file.
        for (NodeId id : window->graphModel().allNodeIds())
            if (window->graphModel().nodeModel(id)->name() == c.placed->name) {
                EXPECT_TRUE(window->graphModel().deleteNode(id));
            }
        EXPECT_TRUE(window->saveToFile(file));
        EXPECT_NE(readAll(file), bytes);
    }
    for (const char* name : {"Self", "Ping", "Pong", "Outer", "Inner"})
        registry->unregisterCustomNode(name);
}

TEST_F(EditorDocument, ClosingWithChangesAsks)
{
    struct Case
    {
        DocumentPrompts::Choice choice;
        QString saveAs;
        bool closes;
    };
    const Case cases[] = {
        {DocumentPrompts::Choice::Cancel, QString(), false},
        {DocumentPrompts::Choice::Discard, QString(), true},
        // Save runs Save As; cancelled there, the window stays.
        {DocumentPrompts::Choice::Save, QString(), false},
        {DocumentPrompts::Choice::Save, QStringLiteral("closed.bwf"), true},
    };
    for (const Case& c : cases) {
        prompts->asked.clear();
        prompts->choice = c.choice;
        prompts->fileName = c.saveAs.isEmpty() ? QString() : path(c.saveAs);
        auto window = makeWindow();
        window->show();
        window->newDocument();
        int closed = 0;
        QObject::connect(window.get(), &BrindlewickEditor::windowClosed, [&] { ++closed; });
        window->close();
        EXPECT_EQ(prompts->asked.value(0), QStringLiteral("The file has been modified."));
        EXPECT_EQ(closed == 1, c.closes);
        EXPECT_EQ(window->isVisible(), !c.closes);
    }
    // Nothing to save: no question.
    prompts->asked.clear();
    auto clean = makeWindow();
    clean->show();
    clean->close();
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(EditorDocument, InfoEditsAreUndoableAndReachTheAction)
{
    auto window = makeWindow();
    window->show();
    window->newDocument();
    window->undoStack().setClean();
    FocusLineEdit* category = window->infoLineEdit("lineEditCategory");
    ASSERT_NE(category, nullptr);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(category, &in);
    category->setText(QStringLiteral("Retouch"));
    EXPECT_EQ(window->actionContext()->category(), QStringLiteral("Retouch"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(category, &out);
    ASSERT_EQ(window->undoStack().count(), 1);
    EXPECT_EQ(window->undoStack().text(0), QStringLiteral("edit info"));
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    window->undoStack().undo();
    EXPECT_TRUE(window->actionContext()->category().isEmpty());
    EXPECT_FALSE(window->windowTitle().endsWith(" *"));

    // Leaving a field with the text it had pushes nothing.
    QApplication::sendEvent(category, &in);
    QApplication::sendEvent(category, &out);
    EXPECT_EQ(window->undoStack().count(), 1);
}

TEST_F(EditorDocument, PasteLandsUnderTheViewCentre)
{
    auto window = makeWindow();
    window->resize(801, 600);
    window->show();
    window->newDocument();
    const NodeId loop = addLoop(*window, QPointF(10, 10));
    window->graphModel().copyNodes({loop}, QtNodes::InvalidNodeId, {});
    const auto before = window->graphModel().allNodeIds();
    window->onPasteNodes();
    EXPECT_EQ(window->undoStack().text(window->undoStack().count() - 1), QStringLiteral("paste nodes"));
    NodeId pasted = QtNodes::InvalidNodeId;
    for (NodeId id : window->graphModel().allNodeIds())
        if (!before.count(id))
            pasted = id;
    ASSERT_NE(pasted, QtNodes::InvalidNodeId);
    const QPointF expected =
        window->view()->mapToScene(QPoint(window->view()->width() / 2, window->view()->height() / 2));
    EXPECT_EQ(window->graphModel().nodeData(pasted, QtNodes::NodeRole::Position).toPointF(), expected);
}

TEST_F(EditorDocument, NodeEditorsSaveTheirDefinition)
{
    ActionSceneContext context;
    auto window = std::make_unique<BrindlewickEditor>(nullptr, CustomNode, true, &context, nullptr);
    window->setPrompts(prompts);
    window->show();
    window->newDocument(QStringLiteral("New Node"));
    EXPECT_EQ(window->infoLineEdit("lineEditCaption")->text(), QStringLiteral("New Node"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Custom Node Editor - [<Empty caption>] *"));
    EXPECT_EQ(window->graphModel().allNodeIds().size(), 2u);
    addLoop(*window, QPointF(50, 50));

    prompts->choice = DocumentPrompts::Choice::Save;
    int added = 0;
    QObject::connect(&context, &ActionSceneContext::customNodeAdded, [&] { ++added; });
    window->close();
    EXPECT_EQ(prompts->asked.value(0), QStringLiteral("Do you want to save your New Custom Node?"));
    ASSERT_EQ(added, 1);
    const QSharedPointer<CustomNodeInfo> saved = window->savedNodeInfo();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->caption, QStringLiteral("New Node"));
    EXPECT_EQ(saved->name.size(), 36);

    // Reopened, the definition shows the same inner graph.
    const QStringList inner = graphSummary(window->graphModel());
    auto again = std::make_unique<BrindlewickEditor>(nullptr, CustomNode, true, &context, nullptr);
    again->setPrompts(prompts);
    again->openCustomNode(saved);
    EXPECT_EQ(graphSummary(again->graphModel()), inner);
    EXPECT_EQ(again->nodeName(), saved->name);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Custom Node Editor - [New Node]"));
}

TEST_F(EditorDocument, CanvasEditsPushTheirCommandTexts)
{
    auto window = makeWindow();
    window->newDocument();
    BrindlewickGraphModel& model = window->graphModel();
    const NodeId a = addLoop(*window, QPointF(0, 0));
    const NodeId b = addLoop(*window, QPointF(300, 0));
    const QtNodes::ConnectionId c{a, 0, b, 0};
    model.addConnection(c);
    const QtNodes::CommentId comment =
        model.addComment(QtNodes::CommentData{QRectF(0, 0, 50, 50), Qt::red, "t", ""});
    struct Case
    {
        const char* text;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"move node", [&] { model.notifyUserNodesMoved({a}, {QPointF(0, 0)}, {QPointF(5, 5)}, {}); }},
        {"resize node", [&] { model.notifyUserNodeResized(a, QSize(10, 10), QSize(20, 20)); }},
        {"add reroute point", [&] { model.notifyUserConnectionWaypointAdded(c, 0, QPointF(100, 0)); }},
        {"add comment", [&] { model.notifyUserCommentAdded(comment); }},
        {"move comment",
         [&] { model.notifyUserCommentMoved(comment, QRectF(0, 0, 50, 50), QRectF(5, 5, 50, 50)); }},
        {"resize comment",
         [&] { model.notifyUserCommentResized(comment, QRectF(0, 0, 50, 50), QRectF(0, 0, 60, 60)); }},
    };
    for (const Case& k : cases) {
        const int before = window->undoStack().count();
        k.edit();
        ASSERT_EQ(window->undoStack().count(), before + 1) << k.text;
        EXPECT_EQ(window->undoStack().text(before), QString::fromLatin1(k.text));
    }
}

TEST_F(EditorDocument, CaptionButtonsDeleteAndDuplicate)
{
    auto window = makeWindow();
    window->newDocument();
    BrindlewickGraphModel& model = window->graphModel();
    const NodeId loop = addLoop(*window, QPointF(100, 100));
    const auto starts = model.nodeModelsOfType("StartNode");
    ASSERT_EQ(starts.size(), 1u);
    const NodeId start = (*starts.begin())->nodeId();
    const std::size_t nodes = model.allNodeIds().size();

    // Duplicating an unselected node copies it alone.
    window->onUserNodeCaptionHeaderButtonClicked(loop, false, BrindlewickGraphModel::DuplicateButton);
    EXPECT_EQ(model.allNodeIds().size(), nodes + 1);
    EXPECT_EQ(window->undoStack().text(window->undoStack().count() - 1), QStringLiteral("duplicate nodes"));
    // Deleting: a permanent node stays; another node goes, with an undo step.
    window->onUserNodeCaptionHeaderButtonClicked(start, false, BrindlewickGraphModel::DeleteButton);
    EXPECT_TRUE(model.nodeExists(start));
    window->onUserNodeCaptionHeaderButtonClicked(loop, false, BrindlewickGraphModel::DeleteButton);
    EXPECT_FALSE(model.nodeExists(loop));
    EXPECT_EQ(window->undoStack().text(window->undoStack().count() - 1), QStringLiteral("delete node"));
    window->undoStack().undo();
    EXPECT_TRUE(model.nodeExists(loop));
}

TEST_F(EditorDocument, AFileThatCannotBeOpenedChangesNothing)
{
    auto window = makeWindow();
    window->show();
    window->newDocument();
    const QString kept = path("kept.bwf");
    ASSERT_TRUE(window->saveToFile(kept));
    window->openAction(kept);
    const QStringList graph = graphSummary(window->graphModel());

    window->openAction(path("missing.bwf"));
    EXPECT_EQ(prompts->errors.size(), 1);
    EXPECT_EQ(window->fileName(), kept);
    EXPECT_EQ(graphSummary(window->graphModel()), graph);
    EXPECT_FALSE(window->isVisible());
}

// A node's body rows may change after its item is on the canvas: a Get Value
// node shows its constant once the action's lists reach it, and a source
// chosen later hides it again. The node's height follows every time, for a
// node read from a file and for one added to the open action.
TEST_F(EditorDocument, ANodeGrowsAndShrinksWithRowsChangedAfterItsItemExists)
{
    const QString file = path("getter.bwf");
    auto addGetter = [](BrindlewickEditor& window) {
        const NodeId id = window.graphModel().addNode(makeGetValueId(), false,
                                                      QtNodes::AbstractGraphModel::RegularNode, QString());
        window.graphModel().setNodeData(id, QtNodes::NodeRole::Position, QPointF(100, 100));
        return id;
    };
    {
        auto window = makeWindow();
        window->newDocument();
        window->variablesEditor()->addVariableOfType(NodePortType::Integer, QStringLiteral("count"), QString());
        addGetter(*window);
        ASSERT_TRUE(window->saveToFile(file));
    }
    auto window = makeWindow();
    window->openAction(file);
    ASSERT_TRUE(prompts->errors.isEmpty()) << prompts->errors.join(';').toStdString();
    const auto opened = window->graphModel().nodeModelsOfType("GetValue");
    ASSERT_EQ(opened.size(), 1u);
    const NodeId ids[] = {(*opened.begin())->nodeId(), addGetter(*window)};

    for (NodeId id : ids) {
        auto* getter = dynamic_cast<GetValueNodeModel*>(window->graphModel().nodeModel(id).get());
        QtNodes::NodeGraphicsObject* item = window->scene()->nodeGraphicsObject(id);
        ASSERT_TRUE(getter && item);
        // How far the last row of either column reaches below the frame's
        // bottom edge (the frame reaches one port diameter below the size).
        auto overhang = [&] {
            double bottom = 0;
            for (bool right : {false, true})
                for (const QRectF& row : item->bodyItemRows(right))
                    bottom = std::max(bottom, row.bottom());
            return bottom - (item->nodeSize().height() + item->portDiameter());
        };

        ASSERT_EQ(item->bodyItemRows(false).size(), 4) << "node " << id << ": the constant's row is shown";
        EXPECT_LE(overhang(), 0) << "node " << id;
        const int withConstant = item->nodeSize().height();

        getter->setSourceName(kVariableValue, QStringLiteral("count"));
        ASSERT_EQ(item->bodyItemRows(false).size(), 3);
        EXPECT_LE(overhang(), 0) << "node " << id;
        EXPECT_LT(item->nodeSize().height(), withConstant) << "node " << id;

        getter->setSourceName(kConstantValue, QString());
        EXPECT_EQ(item->nodeSize().height(), withConstant) << "node " << id;
        EXPECT_LE(overhang(), 0) << "node " << id;
    }
}

// The nodes of an opened action are edited through their rows as the nodes
// the user adds are, before anything took their parameters: a value typed
// into an operand row, an operand added with the add button and one taken
// away with its row's remove button each become one undo step, undo and redo
// give the node each state back, and the node's item follows its rows.
TEST_F(EditorDocument, TheRowsOfAnOpenedActionsNodesEditThemUndoably)
{
    const QString file = path("sums.bwf");
    {
        auto window = makeWindow();
        window->newDocument();
        for (int i = 0; i < 3; ++i) {
            const NodeId id = window->graphModel().addNode(QStringLiteral("AddIntegers"), false,
                                                           QtNodes::AbstractGraphModel::RegularNode, QString());
            ASSERT_NE(id, QtNodes::InvalidNodeId);
            window->graphModel().setNodeData(id, QtNodes::NodeRole::Position, QPointF(200 * i, 300));
        }
        ASSERT_TRUE(window->saveToFile(file));
    }
    auto window = makeWindow();
    window->openAction(file);
    ASSERT_TRUE(prompts->errors.isEmpty()) << prompts->errors.join(';').toStdString();
    BrindlewickGraphModel& model = window->graphModel();
    QUndoStack& stack = window->undoStack();
    ASSERT_EQ(stack.count(), 0);
    const auto sums = model.nodeModelsOfType("AddIntegers");
    ASSERT_EQ(sums.size(), 3u);
    auto* node = dynamic_cast<VariableParamsCountNodeModel*>(sums.begin()->get());
    ASSERT_NE(node, nullptr);
    const NodeId id = node->nodeId();
    QtNodes::NodeGraphicsObject* item = window->scene()->nodeGraphicsObject(id);
    ASSERT_NE(item, nullptr);
    const int operands = node->operandCount();
    const int height = item->nodeSize().height();
    auto operandRow = [&](int operand) {
        return dynamic_cast<NumberNodeWidgetItem<std::int32_t>*>(
            node->widgetsList()->items().at(node->fixedCount() + operand).data());
    };
    auto saved = [&] { return QJsonDocument(node->save()).toJson(QJsonDocument::Compact); };
    const QByteArray opened = saved();

    NumberNodeWidgetItem<std::int32_t>* first = operandRow(0);
    ASSERT_NE(first, nullptr);
    const std::int32_t was = first->value();
    first->userSetValue(was + 4);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0), QStringLiteral("change node"));
    const QByteArray changed = saved();
    EXPECT_NE(changed, opened);
    stack.undo();
    EXPECT_EQ(saved(), opened);
    EXPECT_EQ(first->value(), was);
    stack.redo();
    EXPECT_EQ(saved(), changed);
    EXPECT_EQ(first->value(), was + 4);

    const QSharedPointer<ButtonNodeWidgetItem> add = node->addButton();
    ASSERT_TRUE(add);
    add->click();
    ASSERT_EQ(stack.count(), 2);
    EXPECT_EQ(node->operandCount(), operands + 1);
    EXPECT_GT(item->nodeSize().height(), height);
    const QByteArray added = saved();

    NumberNodeWidgetItem<std::int32_t>* second = operandRow(1);
    ASSERT_NE(second, nullptr);
    second->userSetValue(second->value() + 9);
    ASSERT_EQ(stack.count(), 3);
    const QByteArray secondChanged = saved();
    Q_EMIT second->removeButtonPressed(second);
    ASSERT_EQ(stack.count(), 4);
    EXPECT_EQ(node->operandCount(), operands);
    EXPECT_EQ(item->nodeSize().height(), height);

    stack.undo();
    EXPECT_EQ(saved(), secondChanged);
    EXPECT_GT(item->nodeSize().height(), height);
    stack.undo();
    stack.undo();
    EXPECT_EQ(saved(), changed);
    EXPECT_EQ(item->nodeSize().height(), height);
    stack.redo();
    EXPECT_EQ(saved(), added);
    EXPECT_GT(item->nodeSize().height(), height);
    // The other nodes of the action were not touched.
    for (const auto& other : sums) {
        if (other.get() != node) {
            EXPECT_EQ(QJsonDocument(other->save()).toJson(QJsonDocument::Compact), opened);
        }
    }
}

namespace {

// Every node's record, place and size, the connections with their
// waypoints, and the comments of a graph, sorted.
QStringList graphRecords(const BrindlewickGraphModel& model)
{
    QStringList lines;
    for (NodeId id : model.allNodeIds()) {
        lines << QStringLiteral("%1 %2 at (%3,%4) size %5x%6")
                     .arg(id)
                     .arg(QString::fromUtf8(
                         QJsonDocument(model.nodeModel(id)->save()).toJson(QJsonDocument::Compact)))
                     .arg(model.nodeData(id, QtNodes::NodeRole::Position).toPointF().x())
                     .arg(model.nodeData(id, QtNodes::NodeRole::Position).toPointF().y())
                     .arg(model.nodeData(id, QtNodes::NodeRole::Size).toSize().width())
                     .arg(model.nodeData(id, QtNodes::NodeRole::Size).toSize().height());
        for (const QtNodes::ConnectionId& c : model.allConnectionIds(id)) {
            if (c.outNodeId != id)
                continue;
            QStringList points;
            for (QPointF p : model.connectionWaypoints(c))
                points << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
            lines << QStringLiteral("%1:%2 -> %3:%4 via %5")
                         .arg(c.outNodeId)
                         .arg(c.outPortIndex)
                         .arg(c.inNodeId)
                         .arg(c.inPortIndex)
                         .arg(points.join(' '));
        }
    }
    for (QtNodes::CommentId id : model.allCommentIds()) {
        const QtNodes::CommentData comment = model.commentData(id);
        lines << QStringLiteral("comment %1 %2,%3 %4x%5 %6 %7 %8")
                     .arg(id)
                     .arg(comment.rect.x())
                     .arg(comment.rect.y())
                     .arg(comment.rect.width())
                     .arg(comment.rect.height())
                     .arg(comment.color.name(QColor::HexArgb), comment.title, comment.html);
    }
    lines.sort();
    return lines;
}

} // namespace

// The window reads an action's graph from the document's own parse; what it
// shows is the graph Qt's tree of the same file gives, and the open leaves
// nothing to undo.
// The nodes of a large action share what they have alike (style, fonts, text
// measures) and lay their texts out when first painted: a node far from the
// Start node, scrolled into view, is painted exactly as the same node of an
// action that holds nothing else, and shows the value its file gave it.
TEST_F(EditorDocument, AFarNodeOfALargeActionIsPaintedAsTheSameNodeAlone)
{
    const QPointF farPlace(39 * 400.0, 9 * 300.0);
    auto writeAction = [&](const QString& file, int count) {
        auto window = makeWindow();
        window->newDocument();
        BrindlewickGraphModel& model = window->graphModel();
        for (int i = 0; i < count; ++i) {
            const NodeId id = model.addNode(QStringLiteral("AddIntegers"), true,
                                            QtNodes::AbstractGraphModel::RegularNode, QString());
            ASSERT_NE(id, QtNodes::InvalidNodeId);
            const QPointF at = i + 1 == count ? farPlace : QPointF((i % 40) * 400.0, (i / 40) * 300.0);
            model.setNodeData(id, QtNodes::NodeRole::Position, at);
            if (i + 1 == count)
                model.nodeModel(id)->parameter(0)->setValueFromVariant(QVariant(4321));
        }
        ASSERT_TRUE(window->saveToFile(file));
    };
    writeAction(path("large.bwf"), 400);
    writeAction(path("alone.bwf"), 1);
    auto picture = [&](const QString& file) {
        auto window = makeWindow();
        window->openAction(file);
        EXPECT_TRUE(prompts->errors.isEmpty()) << prompts->errors.join(';').toStdString();
        window->resize(1200, 800);
        window->show();
        window->centerView(farPlace);
        QCoreApplication::processEvents();
        QtNodes::NodeGraphicsObject* far = nullptr;
        for (NodeId id : window->graphModel().allNodeIds())
            if (window->graphModel().nodeData(id, QtNodes::NodeRole::Position).toPointF() == farPlace)
                far = window->scene()->nodeGraphicsObject(id);
        EXPECT_TRUE(far);
        if (!far)
            return QImage();
        window->view()->viewport()->repaint();
        const QRectF area = far->sceneBoundingRect();
        QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        window->scene()->render(&painter, QRectF(QPointF(), area.size()), area);
        painter.end();
        EXPECT_EQ(far->bodyItemRows(false).size(), 3);
        EXPECT_EQ(far->bodyItemRows(true).size(), 1);
        int shown = 0;
        EXPECT_TRUE(window->graphModel().nodeModel(far->nodeId())->parameter(0)->getValue(shown));
        EXPECT_EQ(shown, 4321);
        return image;
    };
    const QImage alone = picture(path("alone.bwf"));
    const QImage large = picture(path("large.bwf"));
    ASSERT_FALSE(alone.isNull());
    EXPECT_TRUE(large == alone) << "the far node of the large action is painted differently";
}

TEST_F(EditorDocument, AnOpenedActionIsTheGraphQtsTreeOfTheFileGives)
{
    struct Case
    {
        const char* name;
        QByteArray graph;
    };
    const Case cases[] = {
        {"adds.bwf", R"({"version": 2.52, "nodes": [
            {"id": 0, "name": "StartNode", "position": {"X": -200, "Y": 0}},
            {"id": 1, "name": "AddIntegers", "parameters": {}, "dyn_parameters": {
             "op2": {"value": 2.5}, "op1": {"value": 6}, "op3": {"value": 4294967297}}, "dyn_count": 3,
             "position": {"X": 1, "Y": 2}, "size": {"W": 150, "H": 90}},
            {"id": 2, "name": "AddIntegers", "dyn_parameters": {"op1": {"value": "x"}, "op2": {"value": 1e2}},
             "dyn_count": "2", "position": {"X": 200, "Y": 2}},
            {"id": 3, "name": "AddDecimals", "dyn_parameters": {"op1": {"value": 1.25}}, "dyn_count": 7.9},
            {"id": 4, "name": "NoSuchType"}],
           "connections": [
            {"begin_point": {"id": 1, "port": "result"}, "end_points": [
              {"id": 2, "port": "op1", "waypoints": [[10, 20], [30], [40.5, 50]]}, {"id": 2, "port": "nothing"}]},
            {"begin_point": {"id": 2, "port": "result"}, "end_points": [{"id": 3, "port": "op1"}]}],
           "comments": [{"rect": [0, 0, 100, 50], "color": "#80c80a0a", "title": "Adds", "html": "<p>\u00e9</p>"},
                        {"rect": [0, 0, 0, 50], "title": "flat"}]})"},
        {"empty.bwf", R"({"nodes": [], "connections": []})"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = R"({"info": {"name": "Opened"}, "algorithm": )" + c.graph + "}";
        const QString file = path(QString::fromLatin1(c.name));
        writeAll(file, bytes);
        auto window = makeWindow();
        window->openAction(file);
        EXPECT_EQ(window->undoStack().count(), 0) << c.name;
        EXPECT_TRUE(window->undoStack().isClean()) << c.name;

        // The sizes are the ones a scene gives the nodes' bodies.
        BrindlewickGraphModel fromTree(BrindlewickRegistry::instance());
        BrindlewickGraphScene scene(fromTree, true, nullptr);
        const QJsonObject graph = QJsonDocument::fromJson(bytes).object().value("algorithm").toObject();
        EXPECT_EQ(fromTree.loadFromJson(graph, {}), window->graphModel().loadError().isEmpty()) << c.name;
        EXPECT_EQ(window->graphModel().loadError(), fromTree.loadError()) << c.name;
        EXPECT_EQ(window->graphModel().unknownNodes(), fromTree.unknownNodes()) << c.name;
        EXPECT_EQ(window->graphModel().nextNodeId(), fromTree.nextNodeId()) << c.name;
        EXPECT_EQ(graphRecords(window->graphModel()), graphRecords(fromTree)) << c.name;
        EXPECT_FALSE(graphRecords(fromTree).isEmpty()) << c.name;
    }
}
