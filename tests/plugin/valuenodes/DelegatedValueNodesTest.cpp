// The plug-in's string nodes ask the editor: their callbacks go through the
// link's text service to the editor's real command server and store what it
// answers, or the unanswered default when no editor is there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include "catalogue/values/files/FileNodeTypes.h"

#include "catalogue/values/strings/StringNodeTypes.h"
#include "plugin/link/EditorValueServices.h"
#include "tests/catalogue/support/PluginModelEvaluation.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/plugin/link/EditorLinkFixture.h"

namespace delegatedValueNodesTest {

namespace {
class DelegatedValueNodes : public PluginLinkTest
{
protected:
    void SetUp() override
    {
        PluginLinkTest::SetUp();
        installEditorValueServices();
    }
    void TearDown() override
    {
        installTextService(nullptr);
        installFileService(nullptr);
        PluginLinkTest::TearDown();
    }

    // Each case through the neutral node on side Plugin and through the
    // plug-in's own node model.
    void expectPluginResults(const std::vector<NodeDescription>& types, const std::vector<PluginCase>& cases)
    {
        for (const PluginCase& c : cases) {
            const NodeDescription& d = describedType(types, c.identifier);
            EXPECT_EQ(evaluateOnSide(d, NodeSide::Plugin, c.inputs), c.expected)
                << c.identifier << ": " << describeValue(c.expected);
            EXPECT_EQ(evaluateInPluginModel(d, c.inputs), c.expected)
                << c.identifier << " in the node model: " << describeValue(c.expected);
        }
    }

    // The outputs of a sequence node after one execution on side Plugin.
    static std::vector<NodeValue> executed(const NodeDescription& d, const std::vector<NodeValue>& inputs,
                                           OSErr report = noErr)
    {
        NeutralNodeDouble node(d);
        node.setSide(NodeSide::Plugin);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            node.setConstant(static_cast<int>(i), inputs[i]);
        }
        node.execute(false);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{report}) << d.identifier;
        std::vector<NodeValue> outputs;
        for (int i = 0; i < node.declaredOutputCount(); ++i) {
            outputs.push_back(node.output(i));
        }
        return outputs;
    }

    std::vector<NodeDescription> m_types = stringNodeTypes();
    std::vector<NodeDescription> m_names = fileNameNodeTypes();
    std::vector<NodeDescription> m_operations = fileOperationNodeTypes();
};
} // namespace

TEST_F(DelegatedValueNodes, StringNodesTakeTheEditorsAnswers)
{
    startCommandServer();
    expectPluginResults(m_types,
                        {
                            {"ChangeStringCase", {S("Stra\xC3\x9F" "e"), I(0)}, S("STRASSE")},
                            {"ChangeStringCase", {S("ABC"), I(1)}, S("abc")},
                            {"ContainsString", {S("Abc"), S("a"), B(false), B(true)}, B(true)},
                            {"ContainsString", {S(""), S(""), B(true), B(true)}, B(false)},
                            {"ContainsString", {S(""), S(""), B(true), B(false)}, B(true)},
                            {"StringStartsWith", {S("Hello"), S("he"), B(false)}, B(true)},
                            {"StringEndsWith", {S("Hello"), S("LO"), B(true)}, B(false)},
                            {"StringsEqual", {S("ABC"), S("abc"), B(false), B(true)}, B(false)},
                            {"FindSubstring", {S("abcabc"), S("bc"), B(true), B(false), I(-5)}, I(1)},
                            {"FindSubstring", {S("abcabc"), S("bc"), B(true), B(true), I(0)}, I(4)},
                            // The editor counts the face as two units.
                            {"FindSubstring", {S("\xF0\x9F\x98\x80" "x"), S("x")}, I(2)},
                            {"ReplaceString", {S("abc"), S(""), S("-")}, S("-a-b-c-")},
                            {"TrimString", {S("  a  "), I(1)}, S("  a")},
                            {"StringLength", {S("\xF0\x9F\x98\x80")}, I(1)},
                        });
}

TEST_F(DelegatedValueNodes, ExtractNumberKeepsTheEditorsAnswer)
{
    startCommandServer();
    NeutralNodeDouble node(describedType(m_types, "ExtractNumberFromString"));
    node.setSide(NodeSide::Plugin);
    node.setConstant(0, S("a1b22c333"));
    node.setConstant(1, I(1));
    node.setConstant(2, I(1));
    node.execute(false);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(node.output(0), I(33));
    EXPECT_EQ(node.output(1), B(true));
    EXPECT_EQ(node.output(2), I(6));
    EXPECT_EQ(node.output(3), I(8));
}

TEST_F(DelegatedValueNodes, WithoutAnEditorTheNodesGiveTheirDefaults)
{
    // No server: every request costs one time-out, here 250 ms.
    runnerContext = linktest::makeSession(LinkSide::Plugin, keys, offset, 5);
    expectPluginResults(m_types, {
                                     {"ChangeStringCase", {S("abc")}, S("")},
                                     {"StringsEqual", {S("a"), S("a"), B(true), B(true)}, B(true)},
                                     {"FindSubstring", {S("abc"), S("c")}, I(-1)},
                                     {"ReplaceString", {S("abc"), S("a"), S("b")}, Default()},
                                 });
    NeutralNodeDouble extract(describedType(m_types, "ExtractNumberFromString"));
    extract.setSide(NodeSide::Plugin);
    extract.setConstant(0, S("12"));
    extract.execute(false);
    EXPECT_EQ(extract.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(extract.output(0), I(-1));
    EXPECT_EQ(extract.output(1), B(false));
}

TEST_F(DelegatedValueNodes, ConcurrentNodesEachGetTheirOwnAnswer)
{
    startCommandServer();
    const NodeDescription& find = describedType(m_types, "FindSubstring");
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&find, &wrong, t] {
            for (int i = 0; i < 25; ++i) {
                // The needle stands at index t + i of its text.
                const std::string text = std::string(static_cast<std::size_t>(t + i), '-') + "x";
                if (evaluateOnSide(find, NodeSide::Plugin, {S(text), S("x")}) != I(t + i)) {
                    ++wrong[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST_F(DelegatedValueNodes, FileNodesActThroughTheEditor)
{
    startCommandServer();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto path = [&folder](const char* name) { return (folder.path() + "/" + name).toStdString(); };
    {
        QFile file(folder.path() + "/a.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content");
    }
    expectPluginResults(m_names, {
                                     {"PathExists", {S(folder.path().toStdString())}, B(true)},
                                     {"FileExists", {S(path("a.txt"))}, B(true)},
                                     {"FileExists", {S(path("b.txt"))}, B(false)},
                                     {"GetFolderFromPath", {S("C:\\work\\a"), I(-1)}, S("a")},
                                     {"GetFoldersCountInPath", {S("/usr/local/bin")}, I(3)},
                                     {"RemoveLastFoldersFromPath", {S("a\\b"), I(0)}, S("a\\b")},
                                     {"RemoveLastFoldersFromPath", {S("/usr/local/bin"), I(1)}, S("usr/local")},
                                     {"ReplaceFileName", {S("/w/a.tar.gz"), S("b")}, S("/w/b.gz")},
                                     {"ReplaceFileExtension", {S("/w/a.txt"), S("md")}, S("/w/a.md")},
                                 });
    NeutralNodeDouble info(describedType(m_names, "GetFileInfo"));
    info.setSide(NodeSide::Plugin);
    info.setConstant(0, S("/work/photo.final.jpg"));
    EXPECT_EQ(info.output(0), S("/work"));
    EXPECT_EQ(info.output(1), S("photo.final"));
    EXPECT_EQ(info.output(2), S("jpg"));
    EXPECT_EQ(info.output(3), S("photo.final.jpg"));
    const std::string unique =
        std::get<std::string>(evaluateOnSide(describedType(m_names, "GetUniqueFileName"), NodeSide::Plugin,
                                             {S(folder.path().toStdString()), S("")}));
    EXPECT_TRUE(QString::fromStdString(unique).startsWith(folder.path() + "/")) << unique;
    EXPECT_TRUE(QString::fromStdString(unique).endsWith(".tmp")) << unique;

    executed(describedType(m_names, "CreatePath"), {S(path("x/y"))});
    EXPECT_TRUE(QDir(folder.path() + "/x/y").exists());
    executed(describedType(m_names, "CreatePath"), {S(path("a.txt/y"))}, kFolderNotCreated);
    EXPECT_EQ(executed(describedType(m_operations, "FileCopy"), {S(path("a.txt")), S(path("c.txt"))}),
              std::vector<NodeValue>{B(true)});
    EXPECT_EQ(executed(describedType(m_operations, "FileRename"), {S(path("c.txt")), S(path("a.txt")), B(false)}),
              std::vector<NodeValue>{B(false)});
    EXPECT_EQ(executed(describedType(m_operations, "FileRename"), {S(path("c.txt")), S(path("d.txt"))}),
              std::vector<NodeValue>{B(true)});
    EXPECT_EQ(executed(describedType(m_operations, "FileDelete"), {S(path("d.txt")), B(false)}),
              (std::vector<NodeValue>{B(true), S("")}));
    EXPECT_EQ(executed(describedType(m_operations, "FileDelete"), {S(path("x")), B(false)}),
              (std::vector<NodeValue>{B(false), S("")}));
    EXPECT_TRUE(QFile::exists(folder.path() + "/a.txt"));
    EXPECT_FALSE(QFile::exists(folder.path() + "/d.txt"));
    EXPECT_TRUE(QDir(folder.path() + "/x").exists());
}

TEST_F(DelegatedValueNodes, FileNodesWithoutAnEditor)
{
    runnerContext = linktest::makeSession(LinkSide::Plugin, keys, offset, 5);
    expectPluginResults(m_names, {
                                     {"FileExists", {S("/")}, B(false)},
                                     {"GetFoldersCountInPath", {S("/a/b")}, I(-1)},
                                     {"GetFolderFromPath", {S("/a/b")}, S("")},
                                 });
    executed(describedType(m_names, "CreatePath"), {S("/tmp/x")}, kFolderNotCreated);
    EXPECT_EQ(executed(describedType(m_operations, "FileCopy"), {S("/a"), S("/b")}), std::vector<NodeValue>{B(false)});
    EXPECT_EQ(executed(describedType(m_operations, "FileDelete"), {S("/a")}), (std::vector<NodeValue>{B(false), S("")}));
}

} // namespace delegatedValueNodesTest
