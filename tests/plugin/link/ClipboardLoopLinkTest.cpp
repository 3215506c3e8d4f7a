#include <gtest/gtest.h>

#include "plugin/engine/LinkedEditorClipboard.h"
#include "tests/plugin/flow/FlowGraph.h"
#include "tests/plugin/link/EditorLinkFixture.h"

using namespace plugin;
using namespace plugin::test;

namespace {

using Log = std::vector<std::string>;

// The clipboard loop of the plug-in asking the editor's real command server,
// whose clipboard holds paths (or nothing).
class ClipboardLoopLinkTest : public PluginLinkTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        PluginLinkTest::SetUp();
        if (GetParam())
            services.clipboardPaths = {"/pics/a.psd", "/pics/notes.txt", "/pics/b.PSD", "/pics/c.psd"};
        startCommandServer();
        setEditorClipboardService(std::make_shared<LinkedEditorClipboard>());
    }
    void TearDown() override
    {
        setEditorClipboardService(nullptr);
        PluginLinkTest::TearDown();
    }
};

} // namespace

TEST_P(ClipboardLoopLinkTest, TheLoopWalksTheNamesTheEditorsMaskLetsThrough)
{
    FlowGraph graph;
    graph.add(1, "LoopClipboardFileList");
    graph.add(10, "TestCommand");
    graph.add(20, "TestCommand");
    graph.setInput(1, "mask", std::u16string(u"*.psd"));
    ASSERT_TRUE(graph.link(0, "start", 1, "sequence"));
    ASSERT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
    ASSERT_TRUE(graph.link(1, "index", 10, "count"));
    ASSERT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    ASSERT_TRUE(graph.link(1, "count", 20, "count"));
    graph.run();
    if (!GetParam()) {
        // An empty clipboard holds no file list: the loop ends at once.
        EXPECT_EQ(commandLog(), (Log{"20:0"}));
        return;
    }
    // The editor applies the mask: notes.txt and b.PSD stay out.
    EXPECT_EQ(commandLog(), (Log{"10:0", "10:1", "20:2"}));
    ValueHolder name;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(graph.node(1)->computeOutput(1, name, lifetime));
    EXPECT_EQ(std::any_cast<std::u16string>(name), u"/pics/a.psd");
}

INSTANTIATE_TEST_SUITE_P(Clipboard, ClipboardLoopLinkTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithFiles" : "Empty"; });
