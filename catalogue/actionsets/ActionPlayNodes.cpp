// Playing the user's own actions by set and action name, by set and action
// index (from 0), or by an Action value resolved against the current list of
// action sets; and the two value nodes that make an Action value of four
// plain values and take one apart. The commands have no dialog and skip
// their play on the run's request, reporting 0.
#include <algorithm>
#include <limits>

#include "catalogue/actionsets/ActionSetLists.h"
#include "catalogue/actionsets/ActionSetNodeTypes.h"
#include "photoshop/actionsets/ActionBuilders.h"

// Inline, as in the header, so callers reach actionPlayNodeTypes without naming the family.
inline namespace actionPlayFamily {

namespace {

// Upper end of every index input below, 2147483647.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// These values are the input indices: the describe function declares the parameters with them and
// the callback reads by them, so both sides stay in step when one is moved.
enum PlayByNameInput
{
    ActionSetName,
    ActionName,
};

enum PlayByIndexInput
{
    ActionSetIndex,
    ActionIndex,
};

// Play Action's and Get Action Selector Info's one input.
enum SelectorInput
{
    // Both nodes read their input by this index, though they give it different keys:
    // "action_selector" in Play Action, "action" in Get Action Selector Info.
    Selector,
};

// Indices come before names here, while the ActionSelector constructor takes the names first;
// computeMakeSelector does the reordering.
enum MakeSelectorInput
{
    MakeSetIndex,
    MakeActionIndex,
    MakeSetName,
    MakeActionName,
};

// The output numbers computeSelectorInfo switches on. addOutput takes no number, so this order has
// to follow the order of the calls in describeSelectorInfo.
enum SelectorInfoOutput
{
    InfoSetIndex,
    InfoActionIndex,
    InfoSetName,
    InfoActionName,
};

// The command's execute: plays unless the run asks it to skip.
ExecuteCallback playing(void (*play)(CatalogueNode& node))
{
    return [play](CatalogueNode& node, bool skip) {
        // On a skip the play function is not called, so the result is reported here; otherwise the
        // node itself is handed on to the Ps call.
        if (skip) {
            node.reportExecuted(noErr);
            return;
        }
        play(node);
    };
}

void playByName(CatalogueNode& node)
{
    // Both names go out as read, with the empty string as the fallback.
    PsPlayActionByName(node.inputOr(ActionSetName, std::string()), node.inputOr(ActionName, std::string()),
                       &node);
}

void playByIndex(CatalogueNode& node)
{
    // A negative index counts as 0.
    const std::int32_t set = std::max(node.inputOr(ActionSetIndex, std::int32_t(0)), std::int32_t(0));
    // The clamp works on the value read at run time: -3 becomes 0, 4 stays 4.
    const std::int32_t action = std::max(node.inputOr(ActionIndex, std::int32_t(0)), std::int32_t(0));
    // Both indices are handed over counted from 0. The information nodes differ: their readElement
    // adds 1 before the query.
    PsPlayActionByIndex(set, action, &node);
}

void playBySelector(CatalogueNode& node)
{
    // The list of sets is not read on this line. actionSetRefresh picks the source of the program
    // the node runs in and returns a callback, which reads the sets when it is called.
    PsPlayAction(node.inputOr(Selector, ActionSelector()), actionSetRefresh(node.side()), &node);
}

// Input for an index that has to name an element: it starts at 0 and has no unset value, unlike
// unsetIndexInput.
IntegerInput indexInput(std::int32_t index, const char* caption, const char* key)
{
    return integerInput(index, caption, key).byDefault(0).range(0, kLargest).step(1);
}

// The callback goes through playing(), which gives this command and the two below the same skip
// rule.
NodeDescription describePlayByName()
{
    const char* caption = "Play Action By Name";
    NodeDescription d = describeCommandNode(playing(playByName), caption, "PlayActionByName", false);
    d.addParameter(stringInput(ActionSetName, "Action Set:", "action_set"));
    d.addParameter(stringInput(ActionName, "Action:", "action"));
    d.setHelp(caption, "Plays the Photoshop Action specified by <b>Action Set Name</b> and <b>Action Name</b> "
                       "within that Action Set.");
    return d;
}

NodeDescription describePlayByIndex()
{
    const char* caption = "Play Action By Index";
    NodeDescription d = describeCommandNode(playing(playByIndex), caption, "PlayActionByIndex", false);
    // The lower bound of 0 declared by indexInput is the same floor playByIndex applies to the
    // values it reads.
    d.addParameter(indexInput(ActionSetIndex, "Action Set Index:", "action_set_idx"));
    d.addParameter(indexInput(ActionIndex, "Action Index:", "action_idx"));
    d.setHelp(caption, "Plays the Photoshop Action specified by <b>Action Set Index</b> and <b>Action "
                       "Index</b> within that Action Set.");
    return d;
}

NodeDescription describePlayBySelector()
{
    const char* caption = "Play Action";
    NodeDescription d = describeCommandNode(playing(playBySelector), caption, "PlayAction", false);
    // The same default-constructed selector that playBySelector falls back to.
    d.addParameter(actionInput(Selector, "Action:", "action_selector").byDefault(ActionSelector()));
    d.setHelp(caption, "Plays the Photoshop Action specified by the <b>Action Selector</b>.");
    return d;
}

// The value as read, unchanged: no clamping and no change of base.
void computeMakeSelector(CatalogueNode& node, int output)
{
    // The constructor takes set name, action name, set index, action index. Swapping the two names
    // or the two indices would still compile, since each pair shares a type. An index of -1
    // arrives in the selector as -1.
    node.setOutput(output, NodeValue(ActionSelector(node.inputOr(MakeSetName, std::string()),
                                                    node.inputOr(MakeActionName, std::string()),
                                                    node.inputOr(MakeSetIndex, std::int32_t(0)),
                                                    node.inputOr(MakeActionIndex, std::int32_t(0)))));
}

// Port 1 the action index, 2 the set name, 3 the action name; port 0 and any
// other the set index.
void computeSelectorInfo(CatalogueNode& node, int output)
{
    // One call answers for one output, so the selector is read again for each output asked for.
    const ActionSelector selector = node.inputOr(Selector, ActionSelector());
    switch (output) {
    case InfoActionIndex:
        node.setOutput(output, NodeValue(selector.actionIndex));
        break;
    case InfoSetName:
        node.setOutput(output, NodeValue(selector.actionSetName));
        break;
    case InfoActionName:
        node.setOutput(output, NodeValue(selector.actionName));
        break;
    default:
        node.setOutput(output, NodeValue(selector.actionSetIndex));
        break;
    }
}

// Index input that also accepts -1 for "Not Set". The default is 0, which names the first set or
// action, so selecting by names alone takes an explicit -1 in both index inputs.
IntegerInput unsetIndexInput(std::int32_t index, const char* caption, const char* key, const char* tooltip)
{
    return integerInput(index, caption, key)
        .byDefault(0)
        .range(-1, kLargest)
        .step(1)
        .specialValueText("Not Set")
        .tooltip(tooltip);
}

NodeDescription describeMakeSelector()
{
    const char* caption = "Make Action Selector";
    NodeDescription d = describePureNode(computeMakeSelector, caption, "MakeActionSelector");
    d.addParameter(unsetIndexInput(MakeSetIndex, "Action Set Index:", "action_set_index",
                                   "Action Set's index which to select. Action Set's index starts from 0."));
    d.addParameter(unsetIndexInput(MakeActionIndex, "Action Index:", "action_index",
                                   "Action's index which to select. Action's index starts from 0."));
    d.addParameter(
        stringInput(MakeSetName, "Action Set Name:", "action_set_name").tooltip("Action Set's name to select"));
    d.addParameter(stringInput(MakeActionName, "Action Name:", "action_name").tooltip("Action's name to select"));
    // The one result is an Action value, the type that Play Action and Get Action Selector Info
    // take as input.
    d.addResult(NeutralValueType::Action);
    d.setHelp(caption, "Selects a Photoshop Action by the given <b>Action Set Name</b> and <b>Action Name</b> "
                       "when names are provided and indices are negative, by indices when names are empty, or "
                       "by exact match of names and indices when all are specified.");
    return d;
}

NodeDescription describeSelectorInfo()
{
    const char* caption = "Get Action Selector Info";
    NodeDescription d = describePureNode(computeSelectorInfo, caption, "GetActionSelectorInfo");
    d.addParameter(actionInput(Selector, "Action:", "action")
                       .byDefault(ActionSelector())
                       .tooltip("Action Selector which info to get"));
    // The order of these four calls numbers the outputs 0 to 3 and must match SelectorInfoOutput.
    // If the set name were added first, computeSelectorInfo would answer that string output with
    // the integer set index.
    d.addOutput(NeutralValueType::Integer, "action_set_index", "Action Set Index");
    d.addOutput(NeutralValueType::Integer, "action_index", "Action Index");
    d.addOutput(NeutralValueType::String, "action_set_name", "Action Set Name");
    d.addOutput(NeutralValueType::String, "action_name", "Action Name");
    d.setHelp(caption, "Returns information from the <b>Action Selector</b> object.<br>Each value is returned "
                       "through a separate output.");
    return d;
}

} // namespace

// Builds new descriptions on each call; actionSetNodeTypes puts them ahead of the information
// nodes in this order.
std::vector<NodeDescription> actionPlayNodeTypes()
{
    return {describePlayByName(), describePlayByIndex(), describePlayBySelector(), describeMakeSelector(),
            describeSelectorInfo()};
}

} // namespace actionPlayFamily
