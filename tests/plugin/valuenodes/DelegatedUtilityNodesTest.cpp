// The plug-in's character, clipboard, output and mask-match nodes ask the
// editor: their callbacks go through the link's services to the editor's real
// command server and store what it answers, or their unanswered defaults when
// no editor is there.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/utilities/UtilityNodeTypes.h"
#include "catalogue/values/files/FileNodeTypes.h"
#include "catalogue/values/strings/StringNodeTypes.h"
#include "plugin/link/EditorValueServices.h"
#include "tests/catalogue/support/PluginModelEvaluation.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/plugin/link/EditorLinkFixture.h"

namespace delegatedUtilityNodesTest {

namespace {
// The link's file service with the mask conversions counted.
class CountingEditorFiles : public EditorFileService
{
public:
    std::u16string maskToPattern(const std::u16string& masks) override
    {
        ++conversions;
        return EditorFileService::maskToPattern(masks);
    }
    int conversions = 0;
};

class DelegatedUtilityNodes : public PluginLinkTest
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
        installClipboardService(nullptr);
        installOutputService(nullptr);
        PluginLinkTest::TearDown();
    }

    // Each case through the neutral node on side Plugin and through the
    // plug-in's own node model.
    static void expectPluginResults(const std::vector<NodeDescription>& types, const std::vector<PluginCase>& cases)
    {
        for (const PluginCase& c : cases) {
            const NodeDescription& d = describedType(types, c.identifier);
            EXPECT_EQ(evaluateOnSide(d, NodeSide::Plugin, c.inputs), c.expected)
                << c.identifier << ": " << describeValue(c.expected);
            EXPECT_EQ(evaluateInPluginModel(d, c.inputs), c.expected)
                << c.identifier << " in the node model: " << describeValue(c.expected);
        }
    }

    static OSErr executeWriteToOutput(const std::vector<NodeValue>& inputs)
    {
        NeutralNodeDouble node(Instantiate_WriteToOutputNode());
        node.setSide(NodeSide::Plugin);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            node.setConstant(static_cast<int>(i), inputs[i]);
        }
        node.execute(false);
        EXPECT_EQ(node.reports().size(), 1u);
        return node.reports().empty() ? OSErr(-1) : node.reports().front();
    }

    std::vector<NodeDescription> m_characters = characterNodeTypes();
    std::vector<NodeDescription> m_clipboard = clipboardNodeTypes();
    std::vector<NodeDescription> m_masks = fileNameMaskNodeTypes();
};
} // namespace

// The editor classifies whole code points (the face is a symbol there too).
TEST_F(DelegatedUtilityNodes, CharacterTestsTakeTheEditorsAnswers)
{
    startCommandServer();
    const std::string face = "\xF0\x9F\x98\x80";
    expectPluginResults(m_characters, {
                                          {"CharIsDigit", {S("a1"), I(1)}, B(true)},
                                          {"CharIsDigit", {S("a1"), I(2)}, B(false)},
                                          {"CharIsDigit", {S("a1"), I(3)}, Default()},
                                          {"CharIsLetter", {S("\xD0\x96"), I(0)}, B(true)},
                                          {"CharIsLower", {S("aB"), I(1)}, B(false)},
                                          {"CharIsUpper", {S("aB"), I(1)}, B(true)},
                                          {"CharIsSpace", {S("\xC2\xA0"), I(0)}, B(true)},
                                          {"CharIsPunct", {S("x!"), I(1)}, B(true)},
                                          {"CharIsSymbol", {S(face), I(0)}, B(true)},
                                          {"CharIsMark", {S("e\xCC\x81"), I(1)}, B(true)},
                                          {"CharIsPrint", {S("\t"), I(0)}, B(false)},
                                          {"CharIsPrint", {S(face + "a"), I(1)}, B(true)},
                                      });
}

TEST_F(DelegatedUtilityNodes, ClipboardNodesReadTheEditorsClipboard)
{
    services.clipboardPaths = {QStringLiteral("/p/a.jpg"), QString(), QStringLiteral("/p/c d.png")};
    services.clipboardImage = true;
    services.imageSize = QSize(640, 480);
    startCommandServer();
    expectPluginResults(m_clipboard, {
                                         {"ClipboardHasFileList", {}, B(true)},
                                         {"GetClipboardFileListCount", {}, I(3)},
                                         {"GetClipboardFileName", {I(0)}, S("/p/a.jpg")},
                                         {"GetClipboardFileName", {I(1)}, S("")},
                                         {"GetClipboardFileName", {I(2)}, S("/p/c d.png")},
                                         {"GetClipboardFileName", {I(3)}, S("")},
                                         {"ClipboardHasImage", {}, B(true)},
                                         {"GetClipboardImageWidth", {}, I(640)},
                                         {"GetClipboardImageHeight", {}, I(480)},
                                     });
}

TEST_F(DelegatedUtilityNodes, WriteToOutputPrintsInTheEditorsWindow)
{
    startCommandServer();
    EXPECT_EQ(executeWriteToOutput({S("<b>step</b> done"), B(false)}), noErr);
    EXPECT_EQ(executeWriteToOutput({S("caf\xC3\xA9")}), noErr);
    const std::vector<RecordingServices::Line> lines = services.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("<b>step</b> done"));
    EXPECT_FALSE(lines[0].writeTime);
    EXPECT_EQ(lines[1].text, QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_TRUE(lines[1].writeTime);
}

// A loop over ten names with one mask: one conversion by the editor, ten
// matches; a new mask is converted again.
TEST_F(DelegatedUtilityNodes, MaskMatchConvertsEachMaskOnce)
{
    startCommandServer();
    const auto files = std::make_shared<CountingEditorFiles>();
    installFileService(files);
    NeutralNodeDouble node(describedType(m_masks, "FileNameMaskMatch"));
    node.setSide(NodeSide::Plugin);
    node.setConstant(1, S("*.bmp|*.jpeg"));
    std::vector<NodeValue> results;
    for (const char* name : {"a.bmp", "b.jpeg", "c.jpg", "d.BMP", "e.bmp.txt", "f", "g.jpeg", "h.png", "i.bmp",
                             "j.jpe"}) {
        node.setConstant(0, S(name));
        results.push_back(node.output(0));
    }
    EXPECT_EQ(results, (std::vector<NodeValue>{B(true), B(true), B(false), B(false), B(true), B(false), B(true),
                                               B(false), B(true), B(false)}));
    EXPECT_EQ(files->conversions, 1);
    node.setConstant(1, S("?"));
    EXPECT_EQ(node.output(0), B(true));
    EXPECT_EQ(files->conversions, 2);
    expectPluginResults(m_masks, {
                                     {"FileNameMaskMatch", {S("x+1.png"), S("+1")}, B(true)},
                                     {"FileNameMaskMatch", {S("x11.png"), S("+1")}, B(false)},
                                     {"FileNameMaskMatch", {S(""), S("")}, B(true)},
                                 });
}

TEST_F(DelegatedUtilityNodes, WithoutAnEditorTheNodesGiveTheirDefaults)
{
    // No server: every request costs one time-out, here 250 ms.
    runnerContext = linktest::makeSession(LinkSide::Plugin, keys, offset, 5);
    expectPluginResults(m_characters, {{"CharIsDigit", {S("1"), I(0)}, B(false)}});
    expectPluginResults(m_clipboard, {
                                         {"ClipboardHasFileList", {}, B(false)},
                                         {"GetClipboardFileListCount", {}, I(-1)},
                                         {"GetClipboardFileName", {I(0)}, S("")},
                                         {"ClipboardHasImage", {}, B(false)},
                                         {"GetClipboardImageWidth", {}, I(-1)},
                                         {"GetClipboardImageHeight", {}, I(-1)},
                                     });
    expectPluginResults(m_masks, {{"FileNameMaskMatch", {S("a.png"), S("*.png")}, B(false)}});
    EXPECT_EQ(executeWriteToOutput({S("unheard")}), noErr);
}

// A conversion whose reply text is cut short raises out of the node to the
// reader; the mask is not kept then, so the next read asks again.
TEST_F(DelegatedUtilityNodes, ABrokenPatternReplyReachesTheReaderAndIsAskedAgain)
{
    startScriptedEditor();
    NeutralNodeDouble node(describedType(m_masks, "FileNameMaskMatch"));
    node.setSide(NodeSide::Plugin);
    node.setConstant(0, S("a.png"));
    node.setConstant(1, S("*.png"));
    scripted->answer(hexBytes("05000000 2800"));
    EXPECT_THROW(node.output(0), std::runtime_error);
    scripted->answer(hexBytes("00000000"));
    scripted->answer(hexBytes("01"));
    EXPECT_EQ(node.output(0), B(true));
    const std::vector<ByteArray> requests = scripted->requests();
    ASSERT_EQ(requests.size(), 3u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        ASSERT_GE(requests[i].size(), 4u);
        EXPECT_EQ(requests[i][0], i < 2 ? 0x03 : 0x04) << i; // 771, 771, 772
        EXPECT_EQ(requests[i][1], 0x03) << i;
    }
}

} // namespace delegatedUtilityNodesTest
