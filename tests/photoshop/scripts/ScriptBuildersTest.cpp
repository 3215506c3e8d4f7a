// The script and copy-as-code builders: the one text-id event each plays,
// its keys in order, the one report; the host records what it was asked to
// run, answers with its configured result and runs nothing.
#include <iterator>

#include "photoshop/scripts/ScriptBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// Layer A is selected, so the copy commands, which address the target layer, have one to work on.
const char kDocument[] = R"({"documents": [{"name": "Doc", "layers": [{"name": "A"}, {"name": "B"}],
    "selected": ["A"]}]})";

class ScriptHost : public HostTest
{
protected:
    // The base comes first, since the fixture is loaded into its host. A fatal failure here makes
    // gtest skip the test body.
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kDocument, error)) << error;
    }
    // Runs one builder and returns the code its node was told, not the builder's own return value,
    // so the checks cover what a user of the node would see.
    OSErr play(const std::function<OSErr(NodeInterface*)>& build)
    {
        RecordingNode node;
        build(&node);
        EXPECT_EQ(node.reports().size(), 1u);
        // Guards front() against an empty list; the missing report has already failed the test one
        // line above.
        return node.reports().empty() ? kErrBWer : node.reports().front();
    }
};

} // namespace

TEST_F(ScriptHost, EachBuilderPlaysItsEventSilently)
{
    // The text and .jsx cases share one event and differ by key, 'jsTx' or 'jsCt'. The UXP file
    // has its own event, and its 'null' reference to the application must follow 'File'.
    const BuilderCase cases[] = {
        {"text", [](NodeInterface* n) { return PsRunJavaScriptText(n, "alert('a/b');"); },
         kIdAdobeScriptAutomationScripts, kDialogSilent, "'jsTx' TEXT \"alert('a/b');\"\n"},
        {"empty text is played too", [](NodeInterface* n) { return PsRunJavaScriptText(n, ""); },
         kIdAdobeScriptAutomationScripts, kDialogSilent, "'jsTx' TEXT \"\"\n"},
        {"text beyond Latin-1", [](NodeInterface* n) { return PsRunJavaScriptText(n, "// Ω 𝄞"); },
         kIdAdobeScriptAutomationScripts, kDialogSilent, "'jsTx' TEXT \"// Ω 𝄞\"\n"},
        // On this platform a path stays as given, slashes included.
        {"file", [](NodeInterface* n) { return PsRunJavaScriptFile(n, "/work/scripts/run.jsx"); },
         kIdAdobeScriptAutomationScripts, kDialogSilent, "'jsCt' alis \"/work/scripts/run.jsx\"\n"},
        {"UXP file, then the application",
         [](NodeInterface* n) { return PsRunUpxScriptFile(n, "/tmp/SCRIPT_abcdef.psjs"); }, kIdRunJavaScript,
         kDialogSilent, "'File' alis \"/tmp/SCRIPT_abcdef.psjs\"\n'null' obj \n  'capp' enumerated 'Ordn' 'Trgt'\n"},
        {"copy CSS", [](NodeInterface* n) { return PsCopyLayerCss(n); }, kIdCopyLayerCSS, kDialogSilent,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
        {"copy SVG", [](NodeInterface* n) { return PsCopyLayerSvg(n); }, kIdCopyLayerSVG, kDialogSilent,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();

    const HostScripting& scripting = host->application().scripting;
    // Three of the cases above run a text. The size is asserted, not merely expected, because the
    // next line indexes the list.
    ASSERT_EQ(scripting.texts.size(), 3u);
    // The host holds UTF-16, in which the clef takes two units; converting back shows that the
    // pair survived.
    EXPECT_EQ(utf16ToUtf8(scripting.texts[2]), "// Ω 𝄞");
    // Both kinds of script file land in this one list in the order played, so index 1 is the UXP
    // file.
    ASSERT_EQ(scripting.files.size(), 2u);
    EXPECT_EQ(utf16ToUtf8(scripting.files[1]), "/tmp/SCRIPT_abcdef.psjs");
    // Exactly one entry each: a second copy, or a CSS copy recorded as SVG, would show here.
    EXPECT_EQ(scripting.cssCopies, std::vector<std::int32_t>{1});
    EXPECT_EQ(scripting.svgCopies, std::vector<std::int32_t>{1});
}

TEST_F(ScriptHost, TheConfiguredResultIsWhatEveryScriptAnswers)
{
    std::string error;
    // Loaded on top of the fixture from SetUp. The result -25 stands for a script that fails
    // inside the host, and it must reach the node unchanged.
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [], "scriptResult": -25})", error)) << error;
    EXPECT_EQ(play([](NodeInterface* n) { return PsRunJavaScriptText(n, "throw 1"); }), -25);
    EXPECT_EQ(play([](NodeInterface* n) { return PsRunUpxScriptFile(n, "/tmp/x.psjs"); }), -25);
    // Copying code is no script: it answers for the layer.
    EXPECT_EQ(play([](NodeInterface* n) { return PsCopyLayerCss(n); }), noErr);
}

// Uses HostTest directly because ScriptHost would open a document with a selected layer.
TEST_F(HostTest, CopyingCodeNeedsALayer)
{
    RecordingNode node;
    PsCopyLayerSvg(&node);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrNoDocument});
    EXPECT_TRUE(host->application().scripting.svgCopies.empty());
}

// A step that fails is reported once and nothing is played: the event's text
// id, and a path that gives no alias (never a null alias played).
TEST_F(ScriptHost, AFailedStepPlaysNothing)
{
    // Fails the first step, the lookup of the event's id from its text.
    host->injectFault(HostFault::onStringId(kIdAdobeScriptAutomationScripts, kHostErrInjected));
    EXPECT_EQ(play([](NodeInterface* n) { return PsRunJavaScriptText(n, "1"); }), kHostErrInjected);
    host->injectFault(HostFault::on(HostCall::AliasFromWidePath, kHostErrInjected));
    // The UXP builder plays another event, so the fault on the first id cannot be what stops it;
    // the path conversion is.
    EXPECT_EQ(play([](NodeInterface* n) { return PsRunUpxScriptFile(n, "/tmp/x.psjs"); }), kHostErrInjected);
    host->injectFault(HostFault::on(HostCall::AliasFromWidePath, kHostErrInjected));
    EXPECT_EQ(play([](NodeInterface* n) { return PsRunJavaScriptFile(n, "/tmp/x.jsx"); }), kHostErrInjected);
    // One check for all three attempts, as nothing clears the plays in between.
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// The list names all five builders used in this file; a new one has to be added here by hand.
TEST_F(NoHostTest, EveryScriptBuilderReportsBWer)
{
    expectEveryBuilderReportsBWer({
        [](NodeInterface* n) { return PsRunJavaScriptText(n, "1"); },
        [](NodeInterface* n) { return PsRunJavaScriptFile(n, "/a.jsx"); },
        [](NodeInterface* n) { return PsRunUpxScriptFile(n, "/a.psjs"); },
        [](NodeInterface* n) { return PsCopyLayerCss(n); },
        [](NodeInterface* n) { return PsCopyLayerSvg(n); },
    });
}
