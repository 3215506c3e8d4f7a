// Export of an action: the form follows the target's suffix (without regard
// to case), ".bwf" and ".bwb" convert into each other without loss, library
// nodes become shared custom nodes of the action at any depth on request,
// and a failed read or write never loses the source.
#include "editor/main/ActionExport.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/CustomGraphCollector.h"
#include "files/actions/JsonNodesFile.h"
#include "model/customnodes/CustomNodeInfo.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include "tests/editor/main/WriteTestFile.h"
#include "tests/editor/support/UnreadableFiles.h"
#include "tests/editor/support/ShownText.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RefusedSaves.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace {

// Exports actions both through ActionExport itself (load, optionally integrate the library nodes,
// then save) and through the main window's export command, then reads the written files back. The
// window's file chooser and message boxes are answered by hooks, so no dialog waits for a user.
// The tests share the process-wide registry and settings, which SetUp resets. Several tests remove
// the library between steps to see what a file or a loaded action holds on its own, so the order
// of installing, loading and removing matters.
const QString kLibrary = QStringLiteral("lib-e");

// Library "lib-e": "Sharpen" (an Integer input), and "Blur" (sequence in and
// out, an Integer input) whose own graph holds a Sharpen fed by its count.
void installLibrary()
{
    auto registry = BrindlewickRegistry::instance();
    // Removing first makes the function repeatable: tests call it again after taking the library
    // away or after a window has replaced it.
    registry->removeLibrary(kLibrary);
    registry->addLibrary(kLibrary, QStringLiteral("Effects"));
    auto make = [&](const char* json, const char* graph) {
        auto definition = QSharedPointer<CustomNodeInfo>::create();
        QJsonObject algorithm;
        // The algorithm object is only an output that the call needs; the definition's graph comes
        // from the second string, converted to binary below.
        EXPECT_TRUE(definition->fromJson(QJsonDocument::fromJson(json).object(), algorithm));
        if (graph) {
            EXPECT_TRUE(customNodeGraphToBinary(*definition, QJsonDocument::fromJson(graph).object(), {},
                                                definition->algorithm));
        }
        definition->isLibraryNode = true;
        definition->libraryId = kLibrary;
        registry->addLibraryNode(kLibrary, definition);
    };
    // Sharpen has no graph of its own, hence the null. It is registered first, so it is already in
    // the library when Blur's graph, which names it, is converted.
    make(R"({"info": {"name": "Sharpen", "caption": "Sharpen"},
             "inputs": [{"type": 2, "id": "amount", "int_def": 1}]})",
         nullptr);
    make(R"({"info": {"name": "Blur", "caption": "Blur"},
             "inputs": [{"type": -1, "id": "sequence"}, {"type": 2, "id": "count", "int_def": 1}],
             "outputs": [{"type": -1, "id": "next"}]})",
         R"({"nodes": [{"id": 1, "name": "InputsNode"},
                       {"id": 2, "name": "Sharpen", "library_node": true, "library_id": "lib-e",
                        "parameters": {"amount": {"type": 1, "value": 9}}}],
             "connections": [{"begin_point": {"id": 1, "port": "count"},
                              "end_points": [{"id": 2, "port": "amount"}]}]})");
}

QString blurNode(int id, int count, int x)
{
    // Each arg call fills the lowest marker left, so the order of the calls matters: blurNode(3,
    // 5, 200) gives node 3 with count 5 at X 200.
    return QStringLiteral(R"({"id": %1, "name": "Blur", "library_node": true, "library_id": "lib-e",
                              "parameters": {"count": {"type": 1, "value": %2}}, "position": {"X": %3, "Y": 0}})")
        .arg(id)
        .arg(count)
        .arg(x);
}

// Start feeds two Blur library nodes (one with a waypoint) and a custom node
// "Wrap" whose own graph holds a third Blur; a comment, an input and a
// variable. directBlurs false leaves the Blurs out of the action's graph, so
// that its only library node sits inside Wrap; withWrap false leaves Wrap out.
QByteArray sampleAction(bool directBlurs = true, bool withWrap = true)
{
    QStringList nodes{R"({"id": 1, "name": "StartNode", "position": {"X": 0, "Y": 0}})"};
    QStringList connections;
    // Start leads to node 3 and node 3 to node 4. The different counts, 5 and 7, let the tests
    // tell the two nodes apart after a conversion.
    if (directBlurs) {
        nodes << blurNode(3, 5, 200) << blurNode(4, 7, 400);
        connections << R"({"begin_point": {"id": 1, "port": "start"},
                           "end_points": [{"id": 3, "port": "sequence", "waypoints": [[100, 50]]}]})"
                    << R"({"begin_point": {"id": 3, "port": "next"}, "end_points": [{"id": 4, "port": "sequence"}]})";
    }
    QString customNodes;
    if (withWrap) {
        nodes << R"({"id": 5, "name": "Wrap", "custom": true, "parameters": {}, "position": {"X": 600, "Y": 0}})";
        // Wrap follows whatever ends the chain: port next of node 4 when the Blurs are there,
        // otherwise port start of node 1. With both flags set the action has four nodes and three
        // connections, the numbers the tests expect.
        connections << QStringLiteral(R"({"begin_point": {"id": %1, "port": "%2"},
                                          "end_points": [{"id": 5, "port": "sequence"}]})")
                           .arg(directBlurs ? 4 : 1)
                           .arg(directBlurs ? "next" : "start");
        customNodes = R"({"info": {"name": "Wrap", "caption": "Wrap"},
            "inputs": [{"type": -1, "id": "sequence"}], "outputs": [{"type": -1, "id": "next"}],
            "algorithm": {"nodes": [{"id": 1, "name": "InputsNode", "position": {"X": 0, "Y": 0}},
                                    {"id": 2, "name": "Blur", "library_node": true, "library_id": "lib-e",
                                     "parameters": {"count": {"type": 1, "value": 4}}, "position": {"X": 150, "Y": 0}}],
                          "connections": [{"begin_point": {"id": 1, "port": "sequence"},
                                           "end_points": [{"id": 2, "port": "sequence"}]}]}})";
    }
    // The three texts are filled in by a single arg call, which does not search inserted text for
    // further markers. Without Wrap the custom_nodes list is simply empty.
    return QStringLiteral(R"({"info": {"name": "Exported", "description": "Two blurs", "category": "Tests",
                                       "author": "Ann", "author_contacts": "ann@example.org", "tags": "blur"},
        "parameters": [{"type": 2, "id": "count", "caption": "Count:", "int_def": 3}],
        "variables": [{"type": 1, "id": "total"}],
        "custom_nodes": [%1],
        "algorithm": {"version": 2.52, "nodes": [%2], "connections": [%3],
                      "comments": [{"rect": [0, 0, 300, 100], "color": "#80ff0000", "title": "Note",
                                    "html": "<b>hi</b>"}]}})")
        .arg(customNodes, nodes.join(QStringLiteral(",")), connections.join(QStringLiteral(",")))
        .toUtf8();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing export shows up as a failed
    // comparison, not as an error here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject readJson(const QString& path)
{
    // Text that is not a JSON object gives an empty object, in which every lookup yields a default
    // value.
    return QJsonDocument::fromJson(readAll(path)).object();
}

// The document as indented text, so that a difference reads as one.
std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson().toStdString();
}

// The JSON node object of the graph with the id.
QJsonObject jsonNode(const QJsonObject& graph, int id)
{
    for (const QJsonValue node : graph.value(QStringLiteral("nodes")).toArray())
        if (node.toObject().value(QStringLiteral("id")).toInt() == id)
            return node.toObject();
    // An unknown id gives an empty object, whose values then read as 0, false or empty text.
    return {};
}

// A definition's graph as read back, with its port nodes.
std::unique_ptr<CustomGraphCollector> innerGraph(const CustomNodeInfo& definition, const CustomNodesMap& customNodes,
                                                 BinaryNodesFileNew& reader)
{
    // The collector is tied to the reader before loading, so that the nodes and connections read
    // arrive in it. Callers declare the reader before the returned graph, so it outlives the
    // graph.
    auto graph = std::make_unique<CustomGraphCollector>(reader, definition);
    EXPECT_TRUE(reader.loadAlgorithm(definition.algorithm, customNodes, false, true, true,
                                     CustomGraphCollector::portNodeNames()));
    return graph;
}

bool isUuid(const QString& name)
{
    // QUuid also parses the form with braces, so that one is ruled out separately. An ordinary
    // name such as Blur parses to a null id and gives false.
    return !QUuid::fromString(name).isNull() && !name.startsWith(QLatin1Char('{'));
}

class ExportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clears the remembered folder, among other settings, so that a test does not see what an
        // earlier one stored.
        QSettings().clear();
        installLibrary();
    }
    void TearDown() override
    {
        // The chooser is static and would outlive the test, while the lambdas set by the tests
        // refer to the fixture and to local variables.
        MainWindow::setExportFileChooser({});
        BrindlewickRegistry::instance()->removeLibrary(kLibrary);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Exports with the library question answered; false when ActionExport
    // refused a step.
    bool exportFile(const QString& source, const QString& target, bool integrate = false)
    {
        // A fresh object for each export, so nothing carries over from one file to the next. A
        // refused step is recorded as a failure and also returned, which lets the caller stop with
        // an assertion.
        ActionExport action;
        QString error;
        if (!action.load(source, error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        if (integrate) {
            // The call returns the names of the nodes it could not convert, so an empty list means
            // that every library node was replaced. It has to come between load and save to affect
            // the written file.
            EXPECT_TRUE(action.integrateLibraryNodes().isEmpty());
        }
        if (!action.save(target, error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        return true;
    }

    // A main window whose only action is the file, current in its list.
    std::unique_ptr<MainWindow> windowWithAction(const QString& file)
    {
        ActionTreeItem root(0, true, QString());
        ActionTreeItem* uncategorized = root.appendCategory(-1, QStringLiteral("<Uncategorized>"));
        uncategorized->appendAction(1, QStringLiteral("action"), file, {});
        // Each call overwrites the same configuration file, so a test can build one window after
        // another for different actions.
        EXPECT_TRUE(ActionsConfig::save(path("actions.config"), root, 0));
        auto window = std::make_unique<MainWindow>(path("actions.config"));
        // The window loads the user's libraries in place of the test's.
        installLibrary();
        // The library is installed when this returns; a test that wants it missing has to remove
        // it afterwards.
        return window;
    }

    QTemporaryDir m_dir;
};

TEST_F(ExportTest, TheTargetSuffixChoosesTheFormWithoutRegardToCase)
{
    const QString source = writeTestFile(m_dir, "sample.bwf", sampleAction());
    const struct
    {
        const char* target;
        bool binary;
    } cases[] = {{"out.bwb", true}, {"out.BWB", true}, {"out.Bwb", true}, {"out.bwf", false}, {"out.BWF", false},
                 {"out.json", false}, {"out.bwc", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(exportFile(source, path(c.target))) << c.target;
        const QByteArray bytes = readAll(path(c.target));
        // The two checks complement each other: a binary file starts with the signature and does
        // not parse as JSON, and a source file does the opposite. A suffix other than bwb, such as
        // json or bwc, gives the source form.
        EXPECT_EQ(bytes.startsWith("BWB"), c.binary) << c.target;
        EXPECT_EQ(QJsonDocument::fromJson(bytes).isObject(), !c.binary) << c.target;
        // On a file system that ignores case, out.bwb and out.BWB are the same file; removing it
        // keeps one case from reading the previous one's export.
        QFile::remove(path(c.target));
    }
}

TEST_F(ExportTest, SourceAndBinaryFormsConvertIntoEachOtherWithoutLoss)
{
    // Library nodes left as they are (the question answered No) go through
    // both forms as library nodes. One round through the other form gives
    // back what the first round gave.
    const QString source = writeTestFile(m_dir, "sample.bwf", sampleAction());
    const QStringList chain{"a.bwb", "b.bwf", "c.bwb", "d.bwf", "e.bwb"};
    QString from = source;
    for (const QString& to : chain) {
        ASSERT_TRUE(exportFile(from, path(to))) << to.toStdString();
        // Each output is the next input, so e.bwb has been through five conversions.
        from = path(to);
    }
    // Files of the same form are compared one round apart: d with b as JSON, and e with c byte by
    // byte.
    EXPECT_EQ(text(readJson(path("d.bwf"))), text(readJson(path("b.bwf"))));
    EXPECT_EQ(readAll(path("e.bwb")).toHex(' ').toStdString(), readAll(path("c.bwb")).toHex(' ').toStdString());
    // Two files that had both lost the same part would still compare equal, so b.bwf is also
    // checked against what sampleAction put in.
    const QJsonObject back = readJson(path("b.bwf"));
    const QJsonObject info = back.value("info").toObject();
    EXPECT_EQ(info.value("name").toString(), "Exported");
    EXPECT_EQ(info.value("description").toString(), "Two blurs");
    EXPECT_EQ(info.value("author").toString(), "Ann");
    EXPECT_EQ(info.value("tags").toString(), "blur");
    EXPECT_EQ(back.value("parameters").toArray().size(), 1);
    EXPECT_EQ(back.value("variables").toArray().size(), 1);
    const QJsonObject graph = back.value("algorithm").toObject();
    EXPECT_EQ(graph.value("nodes").toArray().size(), 4);
    // Node 4 was made by blurNode(4, 7, 400), hence the count of 7 here and the X of 400 below.
    EXPECT_EQ(jsonNode(graph, 4).value("parameters").toObject().value("count").toObject().value("value").toInt(), 7);
    EXPECT_TRUE(jsonNode(graph, 3).value("library_node").toBool());
    EXPECT_EQ(jsonNode(graph, 4).value("position").toObject().value("X").toDouble(), 400);
    EXPECT_EQ(graph.value("connections").toArray().size(), 3);
    EXPECT_EQ(graph.value("comments").toArray().size(), 1);
    EXPECT_TRUE(QJsonDocument(graph).toJson().contains("\"waypoints\""));
    const QJsonArray customNodes = back.value("custom_nodes").toArray();
    ASSERT_EQ(customNodes.size(), 1);
    const QJsonObject wrapGraph = customNodes[0].toObject().value("algorithm").toObject();
    // One more than the two nodes that sampleAction lists for Wrap's graph, so the conversion adds
    // a node to it.
    EXPECT_EQ(wrapGraph.value("nodes").toArray().size(), 3);
    EXPECT_EQ(wrapGraph.value("connections").toArray().size(), 1);
}

TEST_F(ExportTest, IntegratedLibraryNodesBecomeSharedCustomNodesThatLoadWithoutTheLibrary)
{
    const QString source = writeTestFile(m_dir, "sample.bwf", sampleAction());
    for (const char* target : {"own.bwb", "own.bwf"}) {
        // The previous round took the library away, and integrating needs its definitions.
        installLibrary();
        ASSERT_TRUE(exportFile(source, path(target), true)) << target;
        // With the library gone, the file can only load completely from the definitions it carries
        // itself.
        BrindlewickRegistry::instance()->removeLibrary(kLibrary);

        ActionExport loaded;
        QString error;
        ASSERT_TRUE(loaded.load(path(target), error)) << target << error.toStdString();
        EXPECT_FALSE(loaded.usesLibraryNodes()) << target;
        const NodesMap& nodes = loaded.nodes();
        ASSERT_EQ(nodes.size(), 4) << target;
        const QString blur = nodes.value(3)->name();
        EXPECT_TRUE(isUuid(blur)) << blur.toStdString();
        EXPECT_TRUE(nodes.value(3)->isCustomNode());
        EXPECT_FALSE(nodes.value(3)->isLibraryNode());
        // One definition for both nodes of the type, also the one inside Wrap.
        EXPECT_EQ(nodes.value(4)->name(), blur);
        EXPECT_EQ(nodes.value(5)->name(), "Wrap");

        const CustomNodesMap& definitions = loaded.customNodes();
        // Wrap, Blur and Sharpen: the three uses of Blur, two in the action and one inside Wrap,
        // share a single definition.
        ASSERT_EQ(definitions.size(), 3) << target;
        ASSERT_TRUE(definitions.contains(blur));
        EXPECT_FALSE(definitions.value(blur)->isLibraryNode);
        EXPECT_TRUE(definitions.value(blur)->libraryId.isEmpty());
        EXPECT_EQ(definitions.value(blur)->caption, "Blur");
        EXPECT_EQ(definitions.value(blur)->inputs.size(), 2);

        BinaryNodesFileNew wrapReader;
        const auto wrap = innerGraph(*definitions.value("Wrap"), definitions, wrapReader);
        QStringList wrapNames;
        for (const auto& node : wrap->nodes)
            wrapNames << node->name();
        EXPECT_TRUE(wrapNames.contains(blur)) << wrapNames.join(",").toStdString();
        EXPECT_EQ(wrap->outConnections.size(), 1);

        // Blur's own Sharpen, nested in the library, is converted as well.
        BinaryNodesFileNew blurReader;
        const auto inner = innerGraph(*definitions.value(blur), definitions, blurReader);
        QString sharpen;
        // The graph also holds port nodes; Sharpen is found as the custom node among them.
        for (const auto& node : inner->nodes)
            if (node->isCustomNode()) {
                EXPECT_FALSE(node->isLibraryNode());
                sharpen = node->name();
            }
        // The nested type gets an identifier of its own, different from Blur's, under which its
        // definition is stored.
        EXPECT_TRUE(isUuid(sharpen) && sharpen != blur) << sharpen.toStdString();
        EXPECT_TRUE(definitions.contains(sharpen));
        EXPECT_EQ(inner->outConnections.size(), 1) << "the Inputs node still feeds Sharpen";

        // The node values and the rest of the action went along.
        ASSERT_TRUE(loaded.save(path("again.bwf"), error));
        const QJsonObject graph = readJson(path("again.bwf")).value("algorithm").toObject();
        EXPECT_EQ(jsonNode(graph, 3).value("parameters").toObject().value("count").toObject().value("value").toInt(),
                  5);
        EXPECT_TRUE(jsonNode(graph, 3).value("custom").toBool());
        EXPECT_EQ(graph.value("connections").toArray().size(), 3);
    }
}

TEST_F(ExportTest, TheMainWindowAsksAboutLibraryNodesOnlyWhenTheActionUsesThem)
{
    const struct
    {
        const char* name;
        QByteArray action;
        bool asked;
    } cases[] = {
        {"in the graph", sampleAction(true, false), true},
        {"only inside a custom node", sampleAction(false, true), true},
        {"none", sampleAction(false, false), false},
    };
    for (const auto& c : cases) {
        // Every action is exported once with each answer, which makes six exports.
        for (const int answer : {int(QMessageBox::Yes), int(QMessageBox::No)}) {
            const QString source = writeTestFile(m_dir, "case.bwf", c.action);
            auto window = windowWithAction(source);
            QString askedFolder;
            MainWindow::setExportFileChooser([&](QWidget*, const QString& folder, const QString&) {
                askedFolder = folder;
                return path("case.bwb");
            });
            QStringList asked;
            // Stands in for the user: each modal dialog gets the answer at once, and the texts of
            // message boxes are kept for the checks.
            ScopedModalDialogRunner runner([&](QDialog& dialog) {
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                if (box)
                    asked << box->text();
                return answer;
            });
            window->onActionExport();
            EXPECT_EQ(asked.size(), c.asked ? 1 : 0) << c.name;
            if (c.asked && !asked.isEmpty()) {
                EXPECT_EQ(asked[0], "This action uses library nodes. Do you want to integrate them into this action "
                                    "by converting them to custom nodes?");
            }
            ActionExport written;
            QString error;
            ASSERT_TRUE(written.load(path("case.bwb"), error)) << c.name;
            // Library nodes may remain only where the question was asked and answered No. For the
            // action without any, the result is false with both answers.
            EXPECT_EQ(written.usesLibraryNodes(), c.asked && answer == QMessageBox::No) << c.name;
            // The export remembers the folder of the chosen file, stored as its canonical path.
            EXPECT_EQ(QSettings().value("main/LastFileDir").toString(), QDir(m_dir.path()).canonicalPath());
            // Otherwise an export that wrote nothing could pass by loading the file from the round
            // before.
            QFile::remove(path("case.bwb"));
        }
    }
}

TEST_F(ExportTest, CancelledDialogsWriteNothingAndKeepTheFolder)
{
    const QString source = writeTestFile(m_dir, "sample.bwf", sampleAction());
    auto window = windowWithAction(source);
    QSettings().setValue("main/LastFileDir", "/last/folder");
    QString askedFolder;
    QString askedFilters;
    MainWindow::setExportFileChooser([&](QWidget*, const QString& folder, const QString& filters) {
        askedFolder = folder;
        askedFilters = filters;
        // An empty name is how the chooser reports a cancelled dialog.
        return QString();
    });
    int boxes = 0;
    // The comma expression counts the dialog and then answers Yes. The action does use library
    // nodes, so a count of 0 shows that the question is not reached once the chooser is cancelled.
    ScopedModalDialogRunner runner([&](QDialog&) { return ++boxes, int(QMessageBox::Yes); });
    window->onActionExport();
    EXPECT_EQ(askedFolder, "/last/folder");
    EXPECT_EQ(askedFilters, "Brindlewick Files (*.bwb *.bwf);;Brindlewick Binary File (*.bwb);;Brindlewick Source "
                            "File (*.bwf)");
    EXPECT_EQ(QSettings().value("main/LastFileDir").toString(), "/last/folder");
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.bwb"}, QDir::Files).size(), 0);

    // Import, cancelled, adds nothing either.
    MainWindow::setImportFileChooser([](QWidget*, const QString&, const QString&) { return QStringList(); });
    window->onActionImport();
    EXPECT_EQ(QSettings().value("main/LastFileDir").toString(), "/last/folder");
    // The one action the window was built with is still the only one.
    EXPECT_EQ(window->actionsModel()->root()->categories()[0]->actions().size(), 1);
}

// A source that is no regular file, or far larger than any action, is
// refused with the reason, and nothing waits on a FIFO.
TEST_F(ExportTest, ASourceThatIsNoRegularFileOrHugeIsRefusedWithItsReason)
{
    const UnreadableFiles files(m_dir);
    const FifoGuard guard(files.fifo.toStdString());
    for (const auto& c : files.refusals()) {
        SCOPED_TRACE(c.path.toStdString());
        ActionExport action;
        QString error;
        EXPECT_FALSE(action.load(c.path, error));
        // The whole text is compared, so each kind of file must be refused for its own reason, not
        // merely refused.
        EXPECT_EQ(error, c.reason);
    }
}

TEST_F(ExportTest, ExportingOntoTheSourceOrFromADamagedFileLosesNothing)
{
    const QByteArray action = sampleAction(true, false);
    const QString good = writeTestFile(m_dir, "self.bwf", action);
    // Exporting onto itself rewrites the file, so its result is compared with this separate export
    // of the same action instead of the original bytes.
    ASSERT_TRUE(exportFile(good, path("expected.bwf")));
    // Cut after 200 bytes, the text ends in the middle of the object and no longer parses.
    const QByteArray damaged = sampleAction().left(200);
    // Names with quotes, markup and letters beyond ASCII show as they are.
    const QString odd = shown::oddName();
    writeTestFile(m_dir, odd + ".bwf", damaged);
    // Binary sources whose library nodes sit in the graph, or only inside
    // a custom node.
    ASSERT_TRUE(exportFile(good, path("self.bwb")));
    ASSERT_TRUE(exportFile(writeTestFile(m_dir, "inside.bwf", sampleAction(false, true)), path("inside.bwb")));
    // These copies are taken before the loop, because the cases below use the same files as both
    // source and target.
    const QByteArray binary = readAll(path("self.bwb"));
    const QByteArray inside = readAll(path("inside.bwb"));
    const struct
    {
        const char* name;
        QString source;
        QString target;
        bool libraryInstalled;
        QString warning;
    } cases[] = {
        {"onto itself", good, good, true, {}},
        {"damaged source", path(odd + ".bwf"), path("fromDamaged.bwb"), true,
         "The action file (" + path(odd + ".bwf") + ") could not be read, so nothing was exported: "},
        {"target folder missing", good, path(odd + "/out.bwb"), true,
         "The action could not be written to " + path(odd + "/out.bwb") + ": "},
        // Its library nodes could not be made, and would be dropped.
        {"library not installed, onto itself", good, good, false, "Blur (lib-e)"},
        {"library not installed, binary", path("self.bwb"), path("self.bwb"), false, "Blur (lib-e)"},
        {"library not installed, inside", path("inside.bwb"), path("inside.bwb"), false, "Blur (lib-e)"},
    };
    for (const auto& c : cases) {
        // Building the window installs the library, so the removal for the last three cases has to
        // come after it.
        auto window = windowWithAction(c.source);
        if (!c.libraryInstalled)
            BrindlewickRegistry::instance()->removeLibrary(kLibrary);
        MainWindow::setExportFileChooser([&](QWidget*, const QString&, const QString&) { return c.target; });
        QStringList warnings;
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            // Only warnings are collected; the question about library nodes may also appear and is
            // answered No without being counted.
            if (box && box->icon() == QMessageBox::Warning)
                warnings << shown::boxText(*box);
            return int(QMessageBox::No);
        });
        window->onActionExport();
        ASSERT_EQ(warnings.size(), c.warning.isEmpty() ? 0 : 1) << c.name;
        if (!c.warning.isEmpty()) {
            // Only part of the text is compared: the first two expected messages end at the colon
            // before the reason, and the library cases look just for the node's name.
            EXPECT_TRUE(warnings[0].contains(c.warning)) << c.name << ": " << warnings[0].toStdString();
        }
    }
    // This file was the target twice: with the library present it was rewritten, and with the
    // library missing it had to stay as it was.
    EXPECT_EQ(text(readJson(good)), text(readJson(path("expected.bwf"))));
    EXPECT_EQ(readAll(path(odd + ".bwf")), damaged);
    EXPECT_EQ(readAll(path("self.bwb")), binary);
    EXPECT_EQ(readAll(path("inside.bwb")), inside);
    EXPECT_FALSE(QFile::exists(path("fromDamaged.bwb")));
}

class ExportRefusedSave : public ExportTest, public testing::WithParamInterface<RefusedSave>
{};

TEST_P(ExportRefusedSave, KeepsTheOldTargetAndSaysWhy)
{
    QByteArray action = sampleAction();
    // Some limits only take effect on larger files. The description is swapped for as many letters
    // as the minimum asks, so a minimum of 5000 yields an action of more than 5000 bytes.
    if (action.size() < GetParam().minimumBytes)
        action.replace("Two blurs", QByteArray(GetParam().minimumBytes, 'd'));
    const QString source = writeTestFile(m_dir, "sample.bwf", action);
    const QByteArray old("an older export");
    const QString target = writeTestFile(m_dir, "out.bwf", old);
    ActionExport exported;
    QString error;
    ASSERT_TRUE(exported.load(source, error)) << error.toStdString();
    // Only the save runs under the limit; the source was written and loaded before it.
    EXPECT_FALSE(underFileSizeLimit(GetParam().limit, [&] { return exported.save(target, error); }));
    EXPECT_EQ(error.toStdString(), FileSizeLimit::reason());
    EXPECT_EQ(readAll(target), old);
    // Besides the unchanged target, nothing may be left in the folder, such as a partly written
    // temporary file.
    EXPECT_EQ(folderEntries(m_dir.path()), (QStringList{"out.bwf", "sample.bwf"}));
}

// Runs the test once for each entry of kRefusedSaves and names each run after its entry.
INSTANTIATE_TEST_SUITE_P(Sizes, ExportRefusedSave, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

TEST_F(ExportTest, ALibraryNodeNoLongerInstalledStaysALibraryNodeAndIsNamed)
{
    const QString source = writeTestFile(m_dir, "sample.bwf", sampleAction(true, false));
    ActionExport action;
    QString error;
    ASSERT_TRUE(action.load(source, error));
    // Removed only after loading, so the action already holds its library nodes while their
    // definitions can no longer be found.
    BrindlewickRegistry::instance()->removeLibrary(kLibrary);
    // Two nodes of the type are in the graph, yet it is listed once, as the node's name followed
    // by the library id.
    EXPECT_EQ(action.integrateLibraryNodes(), QStringList{"Blur (lib-e)"});
    ASSERT_TRUE(action.save(path("kept.bwf"), error));
    const QJsonObject written = readJson(path("kept.bwf"));
    EXPECT_TRUE(jsonNode(written.value("algorithm").toObject(), 3).value("library_node").toBool());
    // The action had no custom nodes to begin with, so an empty list shows that the failed
    // integration added none.
    EXPECT_TRUE(written.value("custom_nodes").toArray().isEmpty());

    // The same for one that sits only inside a custom node's graph: the
    // graph as loaded keeps it, and it is named.
    installLibrary();
    // Loaded with the library back in place, since the step above had removed it.
    const QString inside = writeTestFile(m_dir, "inside.bwf", sampleAction(false, true));
    ActionExport wrapped;
    ASSERT_TRUE(wrapped.load(inside, error)) << error.toStdString();
    ASSERT_TRUE(wrapped.usesLibraryNodes());
    BrindlewickRegistry::instance()->removeLibrary(kLibrary);
    EXPECT_EQ(wrapped.integrateLibraryNodes(), QStringList{"Blur (lib-e)"});
    // Only Wrap itself; no definition was made for the Blur inside it.
    EXPECT_EQ(wrapped.customNodes().size(), 1);
    // Written in the binary form, the definition's graph is kept as it was
    // read: with the library back, the node is there.
    ASSERT_TRUE(wrapped.save(path("inside-kept.bwb"), error));
    installLibrary();
    ActionExport reread;
    ASSERT_TRUE(reread.load(path("inside-kept.bwb"), error)) << error.toStdString();
    EXPECT_TRUE(reread.usesLibraryNodes());
}

} // namespace
