// The script node types: their descriptions against the folder's fixture,
// each play through the node models against the in-memory host (which
// records scripts and never runs them), the skip flag, and the editor
// without a host.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/catalogue/NodeRows.h"
#include "catalogue/scripts/ScriptNodeTypes.h"
#include "catalogue/scripts/UpxScriptFiles.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"

namespace scriptNodesTest {
namespace {

NeutralNodeDouble scriptNode(const std::string& identifier, const std::string& input)
{
    NeutralNodeDouble node(takeDescribed(scriptNodeTypes(), identifier));
    EXPECT_TRUE(node.setConstant(0, input));
    return node;
}

} // namespace
} // namespace scriptNodesTest

using namespace scriptNodesTest;

TEST(ScriptNodeDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(scriptNodeTypes(), "scripts");
}

TEST(ScriptNodes, EachPlaysItsScriptEvent)
{
    const std::string uxp = UpxScriptFiles::shared().fileFor("console.log(1)");
    ASSERT_FALSE(uxp.empty());
    expectCommandNodeCases(
        scriptNodeTypes(),
        {
            // The text goes unchanged, slashes included.
            {"RunCEPfromText", {{"script", S("app.open('/a/b.psd')")}}, 0, kIdAdobeScriptAutomationScripts,
             kDialogSilent, "'jsTx' TEXT \"app.open('/a/b.psd')\"\n"},
            {"RunCEPfromFile", {{"file_name", S("/work/scripts/a.jsx")}}, 0, kIdAdobeScriptAutomationScripts,
             kDialogSilent, "'jsCt' alis \"/work/scripts/a.jsx\"\n"},
            {"RunUPXfromFile", {{"file_name", S("/work/scripts/a.psjs")}}, 0, kIdRunJavaScript, kDialogSilent,
             "'File' alis \"/work/scripts/a.psjs\"\n'null' obj \n  'capp' enumerated 'Ordn' 'Trgt'\n"},
            // The same text runs from the file the cache already holds.
            {"RunUPXfromText", {{"script", S("console.log(1)")}}, 0, kIdRunJavaScript, kDialogSilent,
             "'File' alis \"" + uxp + "\"\n'null' obj \n  'capp' enumerated 'Ordn' 'Trgt'\n"},
        });
}

TEST(ScriptNodes, TheUxpTextReachesItsFileAndTheHostRecordsWithoutRunning)
{
    AsynchronousHost session;
    NeutralNodeDouble node = scriptNode("RunUPXfromText", "const x = 'Ü';");
    node.execute(false);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    const auto& files = session.host().application().scripting.files;
    ASSERT_EQ(files.size(), 1u);
    const std::filesystem::path path = std::filesystem::u8path(utf16ToUtf8(files[0]));
    EXPECT_EQ(path.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_EQ(path.extension(), ".psjs");
    EXPECT_EQ(path.filename().u8string().rfind("SCRIPT_", 0), 0u);
    EXPECT_EQ(std::filesystem::file_size(path), std::string("const x = 'Ü';").size());
}

// With the run's skip flag none of the four plays or makes a file; each
// reports 0.
TEST(ScriptNodes, SkippedNodesReportZeroAndDoNothing)
{
    AsynchronousHost session;
    const std::size_t files = UpxScriptFiles::shared().count();
    for (const NodeDescription& d : scriptNodeTypes()) {
        NeutralNodeDouble node = scriptNode(d.identifier, "a text never run " + d.identifier);
        node.execute(true);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr}) << d.identifier;
        EXPECT_FALSE(d.flag) << d.identifier;
    }
    EXPECT_TRUE(session.host().plays().empty());
    EXPECT_EQ(UpxScriptFiles::shared().count(), files);
}

// A script that fails inside the image editor reaches the node as the
// play's result.
TEST(ScriptNodes, TheScriptsErrorIsTheNodesResult)
{
    AsynchronousHost session;
    session.host().application().scripting.result = -43;
    NeutralNodeDouble node = scriptNode("RunCEPfromText", "throw new Error()");
    node.execute(false);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{-43});
}

TEST(ScriptNodesInTheEditor, WithoutAHostEveryNodeReportsBWer)
{
    ReleaseCachedSuites();
    basicSuite = nullptr;
    for (const NodeDescription& d : scriptNodeTypes()) {
        NeutralNodeDouble node = scriptNode(d.identifier, "/tmp/none.jsx");
        EXPECT_NO_THROW(node.execute(false));
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer}) << d.identifier;
    }
}
