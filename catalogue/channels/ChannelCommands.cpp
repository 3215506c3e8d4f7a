// Photoshop > Channels commands: New Channel, and showing, renaming,
// selecting, deselecting, deleting and duplicating a channel named from the
// predefined list, by name or by 1-based index. Each reads its inputs and
// calls one channel builder, which plays silently (no dialog) and reports to
// the node; an index of 0 or less, which a linked input can give, stands for
// the current channels where the builder says so.
#include <limits>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/channels/ChannelNodeTypes.h"
#include "photoshop/channels/ChannelBuilders.h"
#include "photoshop/channels/ChannelSelectors.h"

inline namespace channelCommandFamily {

namespace {

enum Input
{
    Selector,
    Second,
    Third,
};

enum NewChannelInput
{
    Name,
    ChannelColor,
    Opacity,
};

// How a row names its channel.
enum class Form
{
    Predefined,
    ByName,
    ByIndex,
};

enum class Action
{
    Visible,
    Rename,
    Select,
    Deselect,
    Delete,
    Duplicate,
};

struct ChannelCommandRow
{
    const char* identifier;
    const char* caption;
    Form form;
    Action action;
    // The tool tip of the index input (by-index rows only).
    const char* indexTooltip;
    const char* help;
};

const char kIndexStartsFrom1[] = "Channels index starts from 1.";

const ChannelCommandRow kRows[] = {
    {"SetPredefinedChannelVisible", "Set Predefined Channel Visible", Form::Predefined, Action::Visible, "",
     "Shows or hides the predefined channel specified by <b>Channel</b> parameter."},
    {"SetChannelVisibleByName", "Set Channel Visible By Name", Form::ByName, Action::Visible, "",
     "Shows or hides the channel specified by <b>Channel Name</b>."},
    {"SetChannelVisibleByIndex", "Set Channel Visible By Index", Form::ByIndex, Action::Visible, kIndexStartsFrom1,
     "Shows or hides the channel specified by <b>Channel Index</b>."},
    {"RenameChannelByIndex", "Rename Channel By Index", Form::ByIndex, Action::Rename, kIndexStartsFrom1,
     "Renames the channel specified by <b>Channel Index</b>.<br>Use <b>New Name</b> to enter the new name."},
    {"RenameChannelByName", "Rename Channel By Name", Form::ByName, Action::Rename, "",
     "Renames the channel specified by <b>Channel Name</b>.<br>Use <b>New Name</b> to enter the new name."},
    {"SelectPredefinedChannel", "Select Predefined Channel", Form::Predefined, Action::Select, "",
     "Selects the predefined channel specified by <b>Channel</b> in the Channels panel."},
    {"SelectChannelByName", "Select Channel By Name", Form::ByName, Action::Select, "",
     "Selects the channel specified by <b>Channel Name</b> in the Channels panel."},
    {"SelectChannelByIndex", "Select Channel By Index", Form::ByIndex, Action::Select, kIndexStartsFrom1,
     "Selects the channel specified by <b>Channel Index</b> in the Channels panel."},
    {"DeselectPredefinedChannel", "Deselect Predefined Channel", Form::Predefined, Action::Deselect, "",
     "Deselects the predefined channel specified by <b>Channel</b> in the Channels panel."},
    {"DeselectChannelByName", "Deselect Channel By Name", Form::ByName, Action::Deselect, "",
     "Deselects the channel specified by <b>Channel Name</b> in the Channels panel."},
    {"DeselectChannelByIndex", "Deselect Channel By Index", Form::ByIndex, Action::Deselect, "",
     "Deselects the channel specified by <b>Channel Index</b> in the Channels panel."},
    {"DeletePredefinedChannel", "Delete Predefined Channel", Form::Predefined, Action::Delete, "",
     "Deletes the predefined channel specified by <b>Channel</b>."},
    {"DeleteChannelByName", "Delete Channel By Name", Form::ByName, Action::Delete, "",
     "Deletes the channel specified by <b>Channel Name</b>."},
    {"DeleteChannelByIndex", "Delete Channel By Index", Form::ByIndex, Action::Delete,
     "Channels index starts from 1. If index is 0, then deletes currently selected channel(s)",
     "Deletes the channel specified by <b>Channel Index</b>."},
    {"DuplicatePredefinedChannel", "Duplicate Predefined Channel", Form::Predefined, Action::Duplicate, "",
     "Creates a copy of the predefined channel specified by <b>Channel</b> parameter.<br>Use <b>Name</b> to name "
     "the copy."},
    {"DuplicateChannelByName", "Duplicate Channel By Name", Form::ByName, Action::Duplicate, "",
     "Creates a copy of the channel specified by <b>Channel Name</b>.<br>Use <b>Name</b> to name the copy."},
    {"DuplicateChannelByIndex", "Duplicate Channel By Index", Form::ByIndex, Action::Duplicate, kIndexStartsFrom1,
     "Creates a copy of the channel specified by <b>Channel Index</b>.<br>Use <b>Name</b> to name the copy."},
};

// The channel a row names, as the builders take it: the reference kind and
// the one argument the kind uses. An input that cannot be read keeps its
// declared default.
ChannelRef readChannel(CatalogueNode& node, Form form)
{
    ChannelRef channel;
    switch (form) {
    case Form::Predefined:
        channel.predefined = node.inputOr(Selector, std::int32_t(0));
        break;
    case Form::ByName:
        channel.kind = kChannelByName;
        channel.name = node.inputOr(Selector, std::string());
        break;
    case Form::ByIndex:
        channel.kind = kChannelByIndex;
        channel.index = node.inputOr(Selector, std::int32_t(1));
        break;
    }
    return channel;
}

void execute(CatalogueNode& node, const ChannelCommandRow& row)
{
    const ChannelRef c = readChannel(node, row.form);
    switch (row.action) {
    case Action::Visible:
        PsSetChannelVisibility(c, node.inputOr(Second, false), &node);
        break;
    case Action::Rename:
        PsRenameChannel(c.kind, c.name, c.index, node.inputOr(Second, std::string()), &node);
        break;
    case Action::Select:
        PsSelectChannel(true, c, node.inputOr(Second, std::int32_t(0)) == 1, &node);
        break;
    case Action::Deselect:
        PsSelectChannel(false, c, false, &node);
        break;
    case Action::Delete:
        PsDeleteChannel(c, &node);
        break;
    case Action::Duplicate:
        PsDuplicateChannel(c, node.inputOr(Second, std::string()), node.inputOr(Third, false), &node);
        break;
    }
}

ParameterDeclaration selectorInput(const ChannelCommandRow& row)
{
    switch (row.form) {
    case Form::Predefined:
        return predefinedChannelInput(Selector);
    case Form::ByName:
        return channelNameInput(Selector);
    case Form::ByIndex:
        break;
    }
    return integerInput(Selector, "Channel Index:", "ch_index")
        .byDefault(1)
        .range(1, std::numeric_limits<std::int32_t>::max())
        .tooltip(row.indexTooltip);
}

NodeDescription describeCommand(const ChannelCommandRow& row)
{
    NodeDescription d = describeCommandNode([&row](CatalogueNode& node, bool) { execute(node, row); }, row.caption,
                                            row.identifier, false);
    d.addParameter(selectorInput(row));
    switch (row.action) {
    case Action::Visible:
        d.addParameter(booleanInput(Second, "Visible", "visible"));
        break;
    case Action::Rename:
        d.addParameter(stringInput(Second, "New Name:", "new_name"));
        break;
    case Action::Select:
        d.addParameter(listInput(Second, "Selection Type:", "type").options({"New Selection", "Add to Selection"}));
        break;
    case Action::Duplicate:
        d.addParameter(stringInput(Second, "Name:", "new_name"));
        d.addParameter(booleanInput(Third, "Invert", "invert"));
        break;
    case Action::Deselect:
    case Action::Delete:
        break;
    }
    d.setHelp(row.caption, row.help);
    return d;
}

void Execute_NewChannelNode(CatalogueNode& node, bool)
{
    PsMakeChannel(node.inputOr(Name, std::string()), node.inputOr(ChannelColor, Color(255, 0, 0)),
                  node.inputOr(Opacity, std::int32_t(50)), &node);
}

NodeDescription Instantiate_NewChannelNode()
{
    NodeDescription d = describeCommandNode(Execute_NewChannelNode, "New Channel", "NewChannel", false);
    d.addParameter(stringInput(Name, "Name:", "ch_name"));
    d.addParameter(colorInput(ChannelColor, "Color:", "ch_color").byDefault(Color(255, 0, 0)));
    d.addParameter(integerInput(Opacity, "Opacity:", "ch_opacity").byDefault(50).range(0, 100));
    d.setHelp("New Channel", "Creates a new channel.<br>Use <b>Name</b>, <b>Color</b>, and <b>Opacity</b> to "
                             "define the new channel.");
    return d;
}

} // namespace

std::vector<NodeDescription> channelCommandNodeTypes()
{
    std::vector<NodeDescription> all = {Instantiate_NewChannelNode()};
    for (NodeDescription& d : describeRows(kRows, describeCommand))
        all.push_back(std::move(d));
    return all;
}

} // namespace channelCommandFamily
