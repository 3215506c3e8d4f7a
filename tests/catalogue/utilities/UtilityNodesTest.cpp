// The clipboard and output nodes as written once for both programs: each reads
// the service of this process and gives its answer or its unanswered default;
// the plug-in's node model asks the clipboard again on every read.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/utilities/UtilityNodeTypes.h"
#include "catalogue/values/services/ValueNodeServices.h"
#include "catalogue/values/strings/StringNodeTypes.h"
#include "plugin/model/DescribedNodeModel.h"
#include "tests/catalogue/support/PluginModelEvaluation.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace utilityNodesTest {

namespace {
class FixedClipboard : public ClipboardService
{
public:
    bool hasFileList() override { return !files.empty(); }
    std::int32_t fileCount() override
    {
        ++reads;
        return static_cast<std::int32_t>(files.size());
    }
    std::u16string fileName(std::int32_t index) override
    {
        return index >= 0 && index < fileCount() ? files[static_cast<std::size_t>(index)] : std::u16string();
    }
    bool hasImage() override { return width > 0; }
    std::int32_t imageWidth() override { return width; }
    std::int32_t imageHeight() override { return height; }

    std::vector<std::u16string> files;
    std::int32_t width = 0;
    std::int32_t height = 0;
    int reads = 0;
};

class RecordingOutput : public OutputService
{
public:
    bool writeLine(const std::u16string& message, bool writeTime) override
    {
        lines.emplace_back(message, writeTime);
        return true;
    }
    std::vector<std::pair<std::u16string, bool>> lines;
};

class UtilityNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installClipboardService(m_clipboard);
        installOutputService(m_output);
    }
    void TearDown() override
    {
        installClipboardService(nullptr);
        installOutputService(nullptr);
    }

    std::vector<NodeDescription> m_clipboardTypes = clipboardNodeTypes();
    std::shared_ptr<FixedClipboard> m_clipboard = std::make_shared<FixedClipboard>();
    std::shared_ptr<RecordingOutput> m_output = std::make_shared<RecordingOutput>();
};
} // namespace

TEST_F(UtilityNodes, ClipboardNodesGiveWhatTheClipboardHolds)
{
    m_clipboard->files = {u"/p/a.jpg", u"", u"/p/c d.png"};
    m_clipboard->width = 640;
    m_clipboard->height = 480;
    expectValueNodeCases(m_clipboardTypes, {
                                               {"ClipboardHasFileList", {}, B(true)},
                                               {"GetClipboardFileListCount", {}, I(3)},
                                               {"GetClipboardFileName", {}, S("/p/a.jpg")},
                                               {"GetClipboardFileName", {I(1)}, S("")},
                                               {"GetClipboardFileName", {I(2)}, S("/p/c d.png")},
                                               {"GetClipboardFileName", {I(3)}, S("")},
                                               {"ClipboardHasImage", {}, B(true)},
                                               {"GetClipboardImageWidth", {}, I(640)},
                                               {"GetClipboardImageHeight", {}, I(480)},
                                           });
}

TEST_F(UtilityNodes, WithoutAClipboardTheNodesGiveTheirDefaults)
{
    installClipboardService(nullptr);
    expectValueNodeCases(m_clipboardTypes, {
                                               {"ClipboardHasFileList", {}, B(false)},
                                               {"GetClipboardFileListCount", {}, I(-1)},
                                               {"GetClipboardFileName", {I(0)}, S("")},
                                               {"ClipboardHasImage", {}, B(false)},
                                               {"GetClipboardImageWidth", {}, I(-1)},
                                               {"GetClipboardImageHeight", {}, I(-1)},
                                           });
}

// What the user copies between two reads of one step is what the second read
// sees: the plug-in's node keeps no clipboard value.
TEST_F(UtilityNodes, ThePluginAsksTheClipboardOnEveryRead)
{
    for (const NodeDescription& d : m_clipboardTypes) {
        const plugin::NodeModelPtr node = plugin::modelFromDescription(d)->clone();
        plugin::ValueHolder value;
        plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
        ASSERT_TRUE(node->computeOutput(node->firstDeclaredOutput(), value, lifetime)) << d.identifier;
        EXPECT_EQ(lifetime, plugin::RecomputeAlways) << d.identifier;
    }
    m_clipboard->files = {u"/a"};
    NeutralNodeDouble count(describedType(m_clipboardTypes, "GetClipboardFileListCount"));
    count.setSide(NodeSide::Plugin);
    EXPECT_EQ(count.output(0), I(1));
    m_clipboard->files.push_back(u"/b");
    EXPECT_EQ(count.output(0), I(2));
    EXPECT_TRUE(count.recomputedOnEveryRead());
}

TEST_F(UtilityNodes, WriteToOutputSendsTheLineAndAlwaysGoesOn)
{
    const NodeDescription d = Instantiate_WriteToOutputNode();
    EXPECT_TRUE(d.isCommand());
    EXPECT_FALSE(d.hasCheckStatus);
    EXPECT_TRUE(d.flag);
    ASSERT_EQ(d.parameters.size(), 2u);
    EXPECT_EQ(d.parameters[1].defaultValue(), B(true));
    const struct
    {
        std::vector<NodeValue> inputs;
        std::u16string message;
        bool writeTime;
    } cases[] = {
        {{S("<b>done</b>"), B(false)}, u"<b>done</b>", false},
        {{S("caf\xC3\xA9")}, u"caf\u00E9", true},
        {{}, u"", true},
    };
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        for (const auto& c : cases) {
            m_output->lines.clear();
            NeutralNodeDouble node(d);
            node.setSide(side);
            for (std::size_t i = 0; i < c.inputs.size(); ++i) {
                node.setConstant(static_cast<int>(i), c.inputs[i]);
            }
            node.execute(false);
            EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
            ASSERT_EQ(m_output->lines.size(), 1u);
            EXPECT_EQ(m_output->lines[0].first, c.message);
            EXPECT_EQ(m_output->lines[0].second, c.writeTime);
        }
    }
    installOutputService(nullptr);
    NeutralNodeDouble unheard(d);
    unheard.execute(false);
    EXPECT_EQ(unheard.reports(), std::vector<OSErr>{noErr});
}

TEST(UtilityFactories, EachFactoryDescribesItsNodeTypeAndTheListsHoldThem)
{
    const struct
    {
        NodeDescription (*factory)();
        const char* identifier;
    } factories[] = {
        {Instantiate_WriteToOutputNode, "WriteToOutput"},
        {Instantiate_ClipboardHasFileListNode, "ClipboardHasFileList"},
        {Instantiate_GetClipboardFileListCountNode, "GetClipboardFileListCount"},
        {Instantiate_GetClipboardFileNameNode, "GetClipboardFileName"},
        {Instantiate_ClipboardHasImageNode, "ClipboardHasImage"},
        {Instantiate_GetClipboardImageWidthNode, "GetClipboardImageWidth"},
        {Instantiate_GetClipboardImageHeightNode, "GetClipboardImageHeight"},
    };
    std::vector<std::string> fromFactories;
    for (const auto& f : factories) {
        const NodeDescription d = f.factory();
        EXPECT_EQ(d.identifier, f.identifier);
        EXPECT_EQ(descriptionFault(d), "") << f.identifier;
        fromFactories.push_back(d.identifier);
    }
    std::vector<std::string> fromLists;
    for (auto family : {outputNodeTypes, clipboardNodeTypes}) {
        for (const NodeDescription& d : family()) {
            fromLists.push_back(d.identifier);
        }
    }
    EXPECT_EQ(fromLists, fromFactories);
}

// A Write time input whose source gives no value (a character index beyond
// the text) counts as true, whatever the input's own constant.
TEST_F(UtilityNodes, InThePluginAWriteTimeWithoutAValueWritesTheTime)
{
    const plugin::NodeModelPtr write = plugin::modelFromDescription(Instantiate_WriteToOutputNode())->clone();
    const plugin::NodeModelPtr digit = plugin::modelFromDescription(Instantiate_CharFuncCharIsDigitNode())->clone();
    digit->inputPortData(0)->setValue(std::u16string(u"a"));
    digit->inputPortData(1)->setValue(std::int32_t(5));
    const auto writeTimePort = static_cast<plugin::PortIndex>(write->portIndex(plugin::PortType::In, "write_time"));
    write->inputPortData(writeTimePort)->setValue(false);
    ASSERT_TRUE(write->connectInput(digit, 0, writeTimePort));
    write->execute(0, false);
    ASSERT_EQ(m_output->lines.size(), 1u);
    EXPECT_TRUE(m_output->lines[0].second);
}

} // namespace utilityNodesTest
