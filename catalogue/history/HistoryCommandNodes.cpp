// Set Current Color, Undo and Redo by a count, and the history state made
// current or made the history brush source, found by index, ID or name. A
// count, index or ID below 2 counts as 1; a name goes out unchanged. The
// history commands skip their command on the run's request and report 0.
#include <algorithm>
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "photoshop/history/HistoryBuilders.h"
#include "photoshop/layers/PaintAndTransform.h"

// Describes the commands that set a colour, step through the history and pick a history state. The
// step and state commands share a pattern: a describe function captures what sets one command
// apart, a direction or a kind of key with its builder, and the callback raises low numbers to 1
// before calling the builder. The state commands come from the rows of kStateCommands, so another
// of that kind needs only a row. Set Current Color stands apart and ignores the skip flag.
inline namespace historyCommandFamily {

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// The one input of the history steps (how many) and of the state commands
// (the state's index, ID or name).
enum StateInput
{
    StateCount,
    // Both names are port 0, and no node here declares the two inputs together.
    State = StateCount,
};

enum SetCurrentColorInput
{
    ColorType,
    ColorValue,
};

// Any colour type but 0 (Foreground) sets the background colour.
void Execute_SetCurrentColorNode(CatalogueNode& node, bool)
{
    // Black matches the default that the input declares below; keep the two alike.
    Color color(0, 0, 0);
    node.input(ColorValue, color);
    PsSetForegroundOrBackgroundColor(node.inputOr(ColorType, std::int32_t(0)) != 0 ? 1 : 0, color, &node);
}

NodeDescription Instantiate_SetCurrentColorNode()
{
    NodeDescription d =
        describeCommandNode(Execute_SetCurrentColorNode, "Set Current Color", "SetCurrentColor", false);
    d.addParameter(listInput(ColorType, "Color Type:", "color_type")
                       .options({"Foreground", "Background"})
                       .tooltip("Specifies which color to set."));
    d.addParameter(colorInput(ColorValue, "Color:", "color").byDefault(Color(0, 0, 0)));
    d.setHelp("Set Current Color", "Sets the current foreground or background color.<br>Use <b>Color Type</b> to "
                                   "choose foreground/background and <b>Color</b> to specify the color value.");
    return d;
}

NodeDescription describeStep(const char* identifier, const char* caption, std::int32_t direction,
                             const char* tooltip, const char* help)
{
    NodeDescription d = describeCommandNode(
        [direction](CatalogueNode& node, bool skip) {
            if (skip) {
                // The builder is not called on this path, so the callback reports the outcome
                // itself.
                node.reportExecuted(noErr);
                return;
            }
            // Without this floor a negative count would turn the command round: Undo with -4 would
            // pass -1 * -4 = 4, the sign Redo uses. With it, -4 counts as 1 and Undo passes -1.
            const std::int32_t count = std::max(node.inputOr(StateCount, std::int32_t(1)), std::int32_t(1));
            // Undo with a count of 3 passes -3, and Redo passes 3. The product cannot overflow, as
            // the count lies between 1 and 2147483647 and the direction is -1 or 1.
            PsSelectHistoryStateByOffset(direction * count, &node);
        },
        caption, identifier, false);
    d.addParameter(
        integerInput(StateCount, "Count:", "count").byDefault(1).range(1, kLargest).step(1).tooltip(tooltip));
    d.setHelp(caption, help);
    return d;
}

using StateBuilder = OSErr (*)(const LayerTarget& state, NodeInterface* node);

enum class StateBy
{
    Index,
    Id,
    Name,
};

struct StateCommand
{
    const char* identifier;
    const char* caption;
    StateBy by;
    StateBuilder build;
    const char* tooltip;
    const char* help; // none for Select History State By Name
};

NodeDescription describeStateCommand(const StateCommand& row)
{
    // The callback is stored in the returned description and outlives this call, so it captures
    // copies of the two values and not the reference to the row.
    const StateBy by = row.by;
    const StateBuilder build = row.build;
    NodeDescription d = describeCommandNode(
        [by, build](CatalogueNode& node, bool skip) {
            if (skip) {
                node.reportExecuted(noErr);
                return;
            }
            // A name is read as a string and the other keys as integers. This must agree with the
            // input type that the switch below declares for the same port.
            if (by == StateBy::Name) {
                build(LayerTarget::byName(node.inputOr(State, std::string())), &node);
                return;
            }
            // Here -1 becomes index or ID 1, whereas the history state getters take a negative
            // number as the current state.
            const std::int32_t number = std::max(node.inputOr(State, std::int32_t(1)), std::int32_t(1));
            build(by == StateBy::Index ? LayerTarget::byIndex(number) : LayerTarget::byIdentifier(number),
                  &node);
        },
        row.caption, row.identifier, false);
    // There is no default case: a kind added to StateBy without a case here would give a node with
    // no input for its callback to read.
    switch (by) {
    case StateBy::Index:
        d.addParameter(integerInput(State, "Index:", "index")
                           .byDefault(1)
                           .range(1, kLargest)
                           .step(1)
                           .tooltip(row.tooltip));
        break;
    case StateBy::Id:
        d.addParameter(
            integerInput(State, "ID:", "id").byDefault(1).range(1, kLargest).step(1).tooltip(row.tooltip));
        break;
    case StateBy::Name:
        d.addParameter(stringInput(State, "Name:", "name").tooltip(row.tooltip));
        break;
    }
    // A null help marks a row without help text, and setHelp is then not called.
    if (row.help)
        d.setHelp(row.caption, row.help);
    return d;
}

const StateCommand kStateCommands[] = {
    {"SelectHistoryStateByIndex", "Select History State By Index", StateBy::Index, PsSelectHistoryState,
     "History State's index which to select. Index starts from 1.",
     "Makes the history state specified by <b>Index</b> the active history state."},
    {"SelectHistoryStateByID", "Select History State By ID", StateBy::Id, PsSelectHistoryState,
     "History State's ID which to select.",
     "Makes the history state specified by <b>ID</b> the active history state."},
    {"SelectHistoryStateByName", "Select History State By Name", StateBy::Name, PsSelectHistoryState,
     "History State's name which to select", nullptr},
    {"SetHistoryBrushSourceByIndex", "Set History Brush Source By Index", StateBy::Index,
     PsSetHistoryBrushSource, "History State's index which set as history brush result. Index starts from 1.",
     "Sets the source of the history brush to the history state item specified by its <b>Index</b>."},
    {"SetHistoryBrushSourceByID", "Set History Brush Source By ID", StateBy::Id, PsSetHistoryBrushSource,
     "History State's ID which set as history brush result.",
     "Sets the source of the history brush to the history state item specified by its <b>ID</b>."},
    {"SetHistoryBrushSourceByName", "Set History Brush Source By Name", StateBy::Name,
     PsSetHistoryBrushSource, "History State's name which set as history brush source.",
     "Sets the source of the history brush to the history state item specified by its <b>Name</b>."},
};

} // namespace

std::vector<NodeDescription> historyCommandNodeTypes()
{
    std::vector<NodeDescription> all = {
        Instantiate_SetCurrentColorNode(),
        describeStep("Undo", "Undo", -1, "Count of undo steps",
                     "Executes the specified number of Undo commands (Edit > Undo)."),
        describeStep("Redo", "Redo", 1, "Count of redo steps",
                     "Performs the <b>Edit > Redo</b> command for the specified number of steps.<br>Use "
                     "<b>Count</b> to set how many commands to redo.")};
    // The descriptions are moved because the list from describeRows is dropped after the loop.
    // They follow Set Current Color, Undo and Redo, in the order of the table's rows.
    for (NodeDescription& d : describeRows(kStateCommands, describeStateCommand))
        all.push_back(std::move(d));
    return all;
}

} // namespace historyCommandFamily
