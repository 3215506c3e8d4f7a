// The layer and document command node types as described, and run through the
// plug-in's node model: the builder's event reaches the in-memory host and the
// node hears the outcome once.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/core/HelpText.h"
#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/NodeValueConversion.h"
#include "tests/catalogue/layerdocument/AsynchronousHost.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"

namespace {

std::vector<std::string> keysOf(const NodeDescription& d)
{
    std::vector<std::string> keys;
    for (const ParameterDeclaration& p : d.parameters) {
        keys.push_back(p.key);
    }
    return keys;
}

std::vector<ListEntry> entries(std::vector<std::pair<const char*, int>> options, std::vector<int> separators,
                               int defaultOption)
{
    std::vector<ListEntry> list;
    int option = 0;
    for (std::size_t row = 0; option < static_cast<int>(options.size()); ++row) {
        ListEntry e;
        if (std::find(separators.begin(), separators.end(), static_cast<int>(row)) != separators.end()) {
            e.isSeparator = true;
        } else {
            e.caption = options[static_cast<std::size_t>(option)].first;
            e.intValue = options[static_cast<std::size_t>(option)].second;
            e.isDefault = option == defaultOption;
            ++option;
        }
        list.push_back(e);
    }
    return list;
}

// The plug-in node of a description, its executions reported into reports.
class PluginCommand
{
public:
    explicit PluginCommand(const NodeDescription& description)
        : m_node(plugin::modelFromDescription(description)->clone())
    {
        m_node->setExecutedHandler([this](plugin::BaseNodeDataModel&, OSErr e) { m_reports.push_back(e); });
    }
    // Input i as a loaded file gives it.
    void set(int input, const NodeValue& value)
    {
        const unsigned first =
            m_node->portCount(plugin::PortType::In) - static_cast<unsigned>(m_node->inputCount());
        m_node->inputPortData(static_cast<plugin::PortIndex>(first + input))
            ->setValue(plugin::holderFromNeutral(value));
    }
    void setDialog(std::int32_t value) { m_node->setCheckedValue(value); }
    void run() { m_node->execute(0, false); }
    const std::vector<OSErr>& reports() const { return m_reports; }
    plugin::BaseNodeDataModel& node() { return *m_node; }

private:
    plugin::NodeModelPtr m_node;
    std::vector<OSErr> m_reports;
};

class PluginNodesAgainstHost : public ::testing::Test
{
protected:
    void expectPlayed(DescriptorEventID event, PIDialogPlayOptions options, const std::string& text)
    {
        EXPECT_EQ(m_session.takePlayed(event, options), text);
    }
    AsynchronousHost m_session;
};

const char kTargetLayers[] = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";

} // namespace

TEST(LayerDocumentNodes, DescriptionsHoldTheIdsCaptionsKeysAndDefaults)
{
    const NodeDescription align = Instantiate_AlignLayersNode();
    EXPECT_EQ(align.identifier, "AlignSelectedLayers");
    EXPECT_EQ(align.caption, "Align Selected Layers");
    EXPECT_EQ(align.kind, NodeKind::Command);
    EXPECT_FALSE(align.hasCheckStatus);
    EXPECT_TRUE(align.flag);
    EXPECT_EQ(keysOf(align), std::vector<std::string>{"align"});
    EXPECT_EQ(align.parameters[0].caption, "Align:");
    EXPECT_EQ(align.parameters[0].tooltip, "Align positions");
    EXPECT_EQ(align.parameters[0].listEntries(), entries({{"Top Edges", 0},
                                                          {"Vertical Centers", 1},
                                                          {"Bottom Edges", 2},
                                                          {"Left Edges", 3},
                                                          {"Horizontal Centers", 4},
                                                          {"Right Edges", 5}},
                                                         {3}, 0));
    EXPECT_EQ(align.helpText, makeHelpText("Align Selected Layers",
                                           "Performs one of the <b>Layer > Align</b> commands.<br>Use "
                                           "<b>Align</b> to choose which command to execute."));

    const NodeDescription arrange = Instantiate_ArrangeLayersNode();
    EXPECT_EQ(arrange.identifier, "ArrangeSelectedLayers");
    EXPECT_EQ(arrange.caption, "Arrange Selected Layers");
    EXPECT_FALSE(arrange.hasCheckStatus);
    EXPECT_TRUE(arrange.flag);
    EXPECT_EQ(keysOf(arrange), std::vector<std::string>{"arrange"});
    EXPECT_EQ(arrange.parameters[0].caption, "Arrange:");
    EXPECT_EQ(arrange.parameters[0].tooltip, "");
    EXPECT_EQ(arrange.parameters[0].listEntries(), entries({{"Bring to Front", 0},
                                                            {"Bring Forward", 1},
                                                            {"Send Backward", 2},
                                                            {"Send to Back", 3},
                                                            {"Reverse", 4}},
                                                           {}, 0));
    EXPECT_EQ(arrange.helpText, makeHelpText("Arrange Selected Layers",
                                             "Performs one of the <b>Layer > Arrange</b> commands.<br>Use "
                                             "<b>Arrange</b> to choose which command to execute."));

    const NodeDescription canvas = Instantiate_CanvasSizeNode();
    EXPECT_EQ(canvas.identifier, "CanvasSize");
    EXPECT_EQ(canvas.caption, "Canvas Size");
    EXPECT_EQ(canvas.kind, NodeKind::Command);
    EXPECT_TRUE(canvas.hasCheckStatus);
    EXPECT_TRUE(canvas.flag);
    EXPECT_EQ(keysOf(canvas),
              (std::vector<std::string>{"width", "height", "relatice", "anchor", "color_type", "color"}));
    for (int i : {0, 1}) {
        const ParameterDeclaration& size = canvas.parameters[static_cast<std::size_t>(i)];
        EXPECT_EQ(size.type, NeutralParameterType::Decimal);
        EXPECT_EQ(size.decimalDefault, 0.0);
        EXPECT_EQ(size.decimalMinimum, -1.7976931348623157e308);
        EXPECT_EQ(size.decimalMaximum, 1.7976931348623157e308);
        EXPECT_EQ(size.decimalStep, 1.0);
        EXPECT_EQ(size.units, " px");
        EXPECT_EQ(size.specialValueText, "");
    }
    EXPECT_EQ(canvas.parameters[0].caption, "Width:");
    EXPECT_EQ(canvas.parameters[1].caption, "Height:");
    EXPECT_EQ(canvas.parameters[2].type, NeutralParameterType::Boolean);
    EXPECT_EQ(canvas.parameters[2].caption, "Relative:");
    EXPECT_FALSE(canvas.parameters[2].boolDefault);
    EXPECT_EQ(canvas.parameters[3].caption, "Anchor:");
    EXPECT_EQ(canvas.parameters[3].listEntries(), entries({{"Left, Top", 0},
                                                           {"Center, Top", 1},
                                                           {"Right, Top", 2},
                                                           {"Left, Center", 3},
                                                           {"Center, Center", 4},
                                                           {"Right, Center", 5},
                                                           {"Left, Bottom", 6},
                                                           {"Center, Bottom", 7},
                                                           {"Right, Bottom", 8}},
                                                          {3, 7}, 4));
    EXPECT_EQ(canvas.parameters[4].caption, "Color Type:");
    EXPECT_EQ(
        canvas.parameters[4].listEntries(),
        entries({{"Foreground", 0}, {"Background", 1}, {"White", 2}, {"Black", 3}, {"Gray", 4}, {"Other", 5}},
                {2, 6}, 1));
    EXPECT_EQ(canvas.parameters[5].type, NeutralParameterType::Color);
    EXPECT_EQ(canvas.parameters[5].caption, "Color:");
    EXPECT_EQ(canvas.parameters[5].colorDefault, Color(255, 255, 255));
    for (const ParameterDeclaration& p : canvas.parameters) {
        EXPECT_EQ(p.tooltip, "") << p.key;
        EXPECT_FALSE(p.checkable) << p.key;
    }
    EXPECT_EQ(canvas.helpText,
              makeHelpText("Canvas Size", "Performs the <b>Canvas Size</b> command.<br>Use <b>Width</b>, "
                                          "<b>Height</b>, and <b>Relative</b> to set the options."));

    std::vector<std::string> listed;
    for (const NodeDescription& d : layerDocumentNodeTypes()) {
        EXPECT_EQ(descriptionFault(d), "") << d.identifier;
        listed.push_back(d.identifier);
    }
    EXPECT_EQ(listed,
              (std::vector<std::string>{"AlignSelectedLayers", "ArrangeSelectedLayers", "CanvasSize"}));
}

TEST_F(PluginNodesAgainstHost, AlignAndArrangePassTheirListValueAsItStands)
{
    struct Case
    {
        NodeDescription (*factory)();
        std::int32_t value;
        DescriptorEventID event;
        PIDialogPlayOptions options;
        std::string text;
    };
    const std::string target = kTargetLayers;
    const Case cases[] = {
        {Instantiate_AlignLayersNode, 5, kEventAlign, kDialogSilent,
         target + "'Usng' enum 'ADSt' 'AdRg'\n\"alignToCanvas\" bool false\n"},
        // The plug-in reads a list as the plain integer: 7 is no item and
        // aligns the top edges.
        {Instantiate_AlignLayersNode, 7, kEventAlign, kDialogSilent,
         target + "'Usng' enum 'ADSt' 'AdTp'\n\"alignToCanvas\" bool false\n"},
        {Instantiate_ArrangeLayersNode, 2, kEventMove, kDialogSilent,
         target + "'T   ' obj \n  'Lyr ' enumerated 'Ordn' 'Prvs'\n"},
        {Instantiate_ArrangeLayersNode, 4, kEventReverse, kDialogDisplay, target},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PluginCommand command(c.factory());
        command.set(0, c.value);
        command.run();
        EXPECT_EQ(command.reports(), std::vector<OSErr>{noErr});
        expectPlayed(c.event, c.options, c.text);
    }
}

TEST_F(PluginNodesAgainstHost, CanvasSizeReadsItsInputsAndTheDialogValue)
{
    PluginCommand defaults(Instantiate_CanvasSizeNode());
    for (int i = 0; i < 6; ++i) {
        defaults.set(i, Instantiate_CanvasSizeNode().parameters[static_cast<std::size_t>(i)].defaultValue());
    }
    defaults.run();
    EXPECT_EQ(defaults.reports(), std::vector<OSErr>{noErr});
    expectPlayed(
        kEventCanvasSize, kDialogSilent,
        "'Wdth' UntF '#Pxl' 0\n'Hght' UntF '#Pxl' 0\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
        "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'BckC'\n");

    PluginCommand set(Instantiate_CanvasSizeNode());
    set.set(0, 120.5);
    set.set(1, -40.0);
    set.set(2, true);
    set.set(3, std::int32_t(6));
    set.set(4, std::int32_t(5));
    set.set(5, Color(255, 0, 128));
    set.setDialog(1);
    set.run();
    EXPECT_EQ(set.reports(), std::vector<OSErr>{noErr});
    expectPlayed(
        kEventCanvasSize, kDialogDisplay,
        "'Rltv' bool true\n'Wdth' UntF '#Pxl' 120.5\n'Hght' UntF '#Pxl' -40\n'Hrzn' enum 'HrzL' 'Left'\n"
        "'Vrtc' enum 'VrtL' 'Bttm'\n"
        "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Clr '\n"
        "\"canvasExtensionColor\" Objc 'RGBC'\n  'Rd  ' long 255\n  'Grn ' long 0\n  'Bl  ' long 128\n");
}

TEST_F(PluginNodesAgainstHost, CanvasSizeInputsThatCannotBeReadTakeTheCallbacksFallbacks)
{
    // Every input linked to a String output: no read succeeds, and the
    // callback's fallbacks apply (colour type White, unlike the list's
    // default Background).
    NeutralNodeDouble text(describeTestSourceNode(std::string("not a number")));
    NeutralNodeDouble canvas(Instantiate_CanvasSizeNode());
    for (int i = 0; i < canvas.inputCount(); ++i) {
        canvas.linkInput(i, text, 0);
    }
    canvas.execute(false);
    EXPECT_EQ(canvas.reports(), std::vector<OSErr>{noErr});
    expectPlayed(
        kEventCanvasSize, kDialogSilent,
        "'Wdth' UntF '#Pxl' 0\n'Hght' UntF '#Pxl' 0\n'Hrzn' enum 'HrzL' 'Cntr'\n'Vrtc' enum 'VrtL' 'Cntr'\n"
        "\"canvasExtensionColorType\" enum \"canvasExtensionColorType\" 'Wht '\n");
}

TEST_F(PluginNodesAgainstHost, AFailedPlayReachesTheNode)
{
    m_session.host().injectFault(
        HostFault::onEvent(HostCall::ControlAsyncPlay, kEventCanvasSize, kHostErrInjected));
    PluginCommand command(Instantiate_CanvasSizeNode());
    command.run();
    EXPECT_EQ(command.reports(), std::vector<OSErr>{kHostErrInjected});
}
