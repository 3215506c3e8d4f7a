// Photoshop > Channels queries: the number of channels of the current
// document, a channel's name, whether a predefined channel exists, its
// index and visibility, whether a channel by index is a component channel,
// and a channel's visibility by name or index. Every read asks the image
// editor again; one it could not answer (no document, no such channel), and
// one that throws (the editor has no host), refuses its value in both
// programs. A document that lacks a predefined channel answers "has" no.
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/channels/ChannelNodeTypes.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "photoshop/channels/ChannelQueries.h"
#include "photoshop/channels/ChannelSelectors.h"

inline namespace channelQueryFamily {

namespace {

enum Input
{
    Selector,
};

// Reads the node's input and asks the image editor; value holds the
// output type's empty value going in, and the answer when the query returns 0.
using ChannelQuery = std::function<OSErr(CatalogueNode& node, NodeValue& value)>;

struct ChannelQueryRow
{
    const char* identifier;
    const char* caption;
    std::optional<ParameterDeclaration> input;
    OutputDeclaration output;
    const char* help;
    ChannelQuery query;
};

ParameterDeclaration channelIndexInput(const char* tooltip)
{
    return integerInput(Selector, "Channel Index:", "index")
        .byDefault(1)
        .range(1, std::numeric_limits<std::int32_t>::max())
        .tooltip(tooltip);
}

// A typed reader over the node's one input, read with the fallback given
// when it cannot be read.
template<class In, class Out> ChannelQuery over(In fallback, OSErr (*read)(In, Out&))
{
    return [fallback, read](CatalogueNode& node, NodeValue& value) {
        Out out = std::get<Out>(value);
        const OSErr result = read(node.inputOr(Selector, fallback), out);
        if (result == noErr)
            value = out;
        return result;
    };
}

OSErr channelsCount(CatalogueNode&, NodeValue& value)
{
    std::int32_t count = 0;
    const OSErr result = PsGetChannelsCount(count);
    if (result == noErr)
        value = count;
    return result;
}

OSErr channelName(CatalogueNode& node, NodeValue& value)
{
    std::string name;
    const OSErr result = PsGetChannelNameByIndex(node.inputOr(Selector, std::int32_t(-1)), name);
    if (result == noErr)
        value = name;
    return result;
}


OSErr channelNameVisible(CatalogueNode& node, NodeValue& value)
{
    bool visible = false;
    const OSErr result = PsGetChannelVisibleByName(node.inputOr(Selector, std::string()), visible);
    if (result == noErr)
        value = visible;
    return result;
}

const ChannelQueryRow kRows[] = {
    {"GetChannelsCount", "Get Channels Count", std::nullopt, {NeutralValueType::Integer, "count", "Count"},
     "Returns the number of channels in the current document.", channelsCount},
    {"GetChannelNameByIndex", "Get Channel Name By Index",
     channelIndexInput("Channel's index which Name to return. Channel's index starts from 1"),
     {NeutralValueType::String, "name", "Name"},
     "Returns the name of the channel specified by <b>Channel Index</b>.", channelName},
    {"HasPredefinedChannel", "Has Predefined Channel", predefinedChannelInput(Selector),
     {NeutralValueType::Boolean, "result", "Result"},
     "Returns whether the predefined channel selected in <b>Channel</b> parameter exists in the current document.",
     over<std::int32_t, bool>(0, PsHasPredefinedChannel)},
    {"GetPredefinedChannelIndex", "Get Predefined Channel Index", predefinedChannelInput(Selector),
     {NeutralValueType::Integer, "index", "Index"},
     "Returns the index of the predefined channel selected in <b>Channel</b> parameter.",
     over<std::int32_t, std::int32_t>(0, PsGetPredefinedChannelIndex)},
    {"IsPredefinedChannelByIndex", "Is Predefined Channel By Index",
     channelIndexInput("Channel's index which to check. Channel's index starts from 1."),
     {NeutralValueType::Boolean, "result", "Result"},
     "Returns whether the channel specified by <b>Channel Index</b> is a predefined color channel.",
     over<std::int32_t, bool>(-1, PsIsPredefinedChannelByIndex)},
    {"GetPredefinedChannelVisible", "Get Predefined Channel Visible", predefinedChannelInput(Selector),
     {NeutralValueType::Boolean, "visible", "Visible"},
     "Returns whether the predefined channel specified by <b>Channel</b> parameter is visible.",
     over<std::int32_t, bool>(0, PsGetPredefinedChannelVisible)},
    {"GetChannelVisibleByName", "Get Channel Visible By Name", channelNameInput(Selector),
     {NeutralValueType::Boolean, "visible", "Visible"},
     "Returns whether the channel specified by <b>Channel Name</b> is visible.", channelNameVisible},
    {"GetChannelVisibleByIndex", "Get Channel Visible By Index",
     channelIndexInput("Channel's index which Visible status to return. Channel's index starts from 1."),
     {NeutralValueType::Boolean, "visible", "Visible"},
     "Returns whether the channel specified by <b>Channel Index</b> is visible.",
     over<std::int32_t, bool>(-1, PsGetChannelVisibleByIndex)},
};

NodeDescription describeQuery(const ChannelQueryRow& row)
{
    NodeDescription d = describeQueryNode(row.caption, row.identifier);
    if (row.input)
        d.addParameter(*row.input);
    addQueriedOutput(d, row.output, row.query);
    d.setHelp(row.caption, row.help);
    return d;
}

} // namespace

std::vector<NodeDescription> channelQueryNodeTypes()
{
    return describeRows(kRows, describeQuery);
}

} // namespace channelQueryFamily
