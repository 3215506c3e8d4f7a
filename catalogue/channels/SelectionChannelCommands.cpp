// Photoshop > Select: save the selection into a new channel (or a new
// document), into an existing channel by name or index, or into the current
// layer's mask; load a selection from a predefined channel, a channel by
// name or index, or a layer's mask. The Operation list says how the two are
// combined; the dialog input shows the command's dialog. Values go to the
// builders as read: what the image editor refuses comes back as the play's
// result.
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/channels/ChannelNodeTypes.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "photoshop/channels/ChannelBuilders.h"
#include "photoshop/channels/SelectionChannelBuilders.h"

// Builds eight node descriptions, four that save the selection and four that load one. Seven of
// them keep their inputs in an options table: addOptionInputsOf declares one input a field from 0
// on, and playOptions reads the same positions back when the node plays, then calls the builder
// once. Saving to the mask has no table, so it declares its one input by hand and has an execute
// function of its own. In both cases the declaration and the read must agree on the input's
// number.
inline namespace selectionChannelFamily {

namespace {

// Numbers the input of the mask save alone; the other nodes number theirs by table position.
enum MaskInput
{
    MaskOperation,
};

bool dialog(CatalogueNode& node)
{
    return node.dialogValue() != 0;
}

// An input that cannot be read counts as 0. The number is not checked against the list, so one
// outside it reaches the builder unchanged.
std::int32_t operation(CatalogueNode& node, int input)
{
    return node.inputOr(input, std::int32_t(0));
}

// The play of the mask save: it reads the dialog and operation inputs at the moment of playing and
// passes the node on to the builder with them.
void Execute_SaveSelectionToMaskNode(CatalogueNode& node, bool)
{
    PsSaveSelectionToLayerMask(dialog(node), operation(node, MaskOperation), &node);
}

// Starts with the full stop that ends the sentence before it, so a help text given to describeLoad
// must come without one. It names two inputs by caption, and so fits only commands that have both.
const char kLoadHelpTail[] = ".<br>Use <b>Invert</b> and <b>Operation</b> to control how it affects the current "
                             "selection.";

// Options and build must belong together, since build receives the values of Options' table. Both
// are template arguments, which makes the play a plain function with nothing captured.
template<class Options, auto build>
NodeDescription describeLoad(const char* caption, const char* identifier, const std::string& help)
{
    NodeDescription d = describeCommandNode(playOptions<Options, build>, caption, identifier, true);
    // Has to name the same Options as the play above: the table's third field, for example, is
    // declared as input 2 and read from input 2.
    addOptionInputsOf<Options>(d);
    d.setHelp(caption, help + kLoadHelpTail);
    return d;
}

// The help names three inputs by their captions, while the captions themselves come from the
// table; renaming one there leaves this text behind.
NodeDescription Instantiate_SaveSelectionToNewChannelNode()
{
    NodeDescription d =
        describeCommandNode(playOptions<SaveSelectionToNewChannelOptions, PsSaveSelectionToNewChannel>,
                            "Save Selection To New Channel", "SaveSelectionToNewChannel", true);
    addOptionInputsOf<SaveSelectionToNewChannelOptions>(d);
    d.setHelp("Save Selection To New Channel",
              "Saves the current selection as a new channel.<br>Use <b>Channel Name</b>, <b>New Document</b>, and "
              "<b>Document ID</b> to choose where the new channel is created.");
    return d;
}

// The identifiers keep the spelling saved actions have always stored them
// under.
NodeDescription Instantiate_SaveSelectionToExstingChannelByNameNode()
{
    NodeDescription d = describeCommandNode(
        playOptions<SaveSelectionToChannelByNameOptions, PsSaveSelectionToChannelByName>,
        "Save Selection To Exsting Channel By Name", "SaveSelectionToExstingChannelByName", true);
    addOptionInputsOf<SaveSelectionToChannelByNameOptions>(d);
    d.setHelp("Save Selection To Exsting Channel By Name",
              "Saves the current selection to the channel specified by <b>Channel Name</b>.<br>Use "
              "<b>Operation</b> to choose how it is combined with the channel.");
    return d;
}

// Differs from the node by name in its table and builder; the index is not checked here against
// the document's channels.
NodeDescription Instantiate_SaveSelectionToExstingChannelByIndexNode()
{
    NodeDescription d = describeCommandNode(
        playOptions<SaveSelectionToChannelByIndexOptions, PsSaveSelectionToChannelByIndex>,
        "Save Selection To Exsting Channel By Index", "SaveSelectionToExstingChannelByIndex", true);
    addOptionInputsOf<SaveSelectionToChannelByIndexOptions>(d);
    d.setHelp("Save Selection To Exsting Channel By Index",
              "Saves the current selection to the channel specified by <b>Channel Index</b>.<br>Use "
              "<b>Operation</b> to choose how it is combined with the channel.");
    return d;
}

NodeDescription Instantiate_SaveSelectionToMaskNode()
{
    NodeDescription d =
        describeCommandNode(Execute_SaveSelectionToMaskNode, "Save Selection To Mask", "SaveSelectionToMask", true);
    // Declared under the same MaskOperation that the execute function reads; if the two differed,
    // the play would miss the user's choice.
    d.addParameter(listInput(MaskOperation, "Operation:", "operation")
                       .options({"Set/Replace Mask", "Add to Mask", "Subtract from Mask", "Intersect with Mask"}));
    d.setHelp("Save Selection To Mask", "Saves the current selection to a layer mask.<br>Use <b>Operation</b> to "
                                        "choose how it is combined with the mask.");
    return d;
}

} // namespace

// Describing the nodes also records the seven option tables for describedOptionTables; the mask
// save adds none.
std::vector<NodeDescription> selectionChannelNodeTypes()
{
    return {
        Instantiate_SaveSelectionToNewChannelNode(),
        Instantiate_SaveSelectionToExstingChannelByNameNode(),
        Instantiate_SaveSelectionToExstingChannelByIndexNode(),
        Instantiate_SaveSelectionToMaskNode(),
        describeLoad<LoadSelectionFromPredefinedChannelOptions, PsLoadSelectionFromPredefinedChannel>(
            "Load Selection From Predefined Channel", "LoadSelectionFromPredefinedChannel",
            "Loads a selection from the predefined channel selected in <b>Channel</b>"),
        describeLoad<LoadSelectionFromChannelByNameOptions, PsLoadSelectionFromChannelByName>(
            "Load Selection From Channel By Name", "LoadSelectionFromChannelByName",
            "Loads a selection from the channel specified by <b>Channel Name</b>"),
        describeLoad<LoadSelectionFromChannelByIndexOptions, PsLoadSelectionFromChannelByIndex>(
            "Load Selection From Channel By Index", "LoadSelectionFromChannelByIndex",
            "Loads a selection from the channel specified by <b>Channel Index</b>"),
        describeLoad<LoadSelectionFromMaskOptions, PsLoadSelectionFromLayerMask>(
            "Load Selection From Mask", "LoadSelectionFromMask",
            "Loads a selection from the layer mask of the layer specified by <b>Layer ID</b>"),
    };
}

} // namespace selectionChannelFamily
