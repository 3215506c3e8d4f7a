// Commands on the selected layers: Group Layers, Ungroup Layers, Hide Layers,
// Show Layers, Lock Layers, Link Layers, Unlink Layers and Select Linked
// Layers; and Show Layer Exclusively, which shows one layer and hides the
// others. Each play reads its inputs in port order (Group Layers and Lock
// Layers from their builders' tables) and calls one builder, which reports
// the outcome to the node.
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/layers/LayerGroups.h"
#include "photoshop/layers/LayerProperties.h"
#include "photoshop/layers/LayerVisibilityLinks.h"

inline namespace selectedLayersFamily {

NodeDescription Instantiate_GroupLayersNode();
NodeDescription Instantiate_UngroupLayersNode();
NodeDescription Instantiate_HideLayersNode();
NodeDescription Instantiate_ShowLayersNode();
NodeDescription Instantiate_LockSelectedLayersNode();
NodeDescription Instantiate_LinkSelectedLayersNode();
NodeDescription Instantiate_UnLinkSelectedLayersNode();
NodeDescription Instantiate_SelectLinkedLayersNode();
NodeDescription Instantiate_ShowLayerExclusivelyNode();

// The list order sets the order of these nodes within the layers list.
std::vector<NodeDescription> selectedLayersNodeTypes()
{
    return {Instantiate_GroupLayersNode(),        Instantiate_UngroupLayersNode(),
            Instantiate_HideLayersNode(),         Instantiate_ShowLayersNode(),
            Instantiate_LockSelectedLayersNode(), Instantiate_LinkSelectedLayersNode(),
            Instantiate_UnLinkSelectedLayersNode(), Instantiate_SelectLinkedLayersNode(),
            Instantiate_ShowLayerExclusivelyNode()};
}

namespace {

// Port number for the one node here that declares its input by hand; the others take theirs from
// an option table or have none.
enum ShowExclusivelyInput
{
    ShownLayer,
};

void Execute_UngroupLayersNode(CatalogueNode& node, bool)
{
    // The node is passed for reporting the outcome. No layer is named, as the command works on the
    // current selection; the same holds for the hide, show, link and unlink callbacks below.
    PsUngroupLayers(&node);
}

void Execute_HideLayersNode(CatalogueNode& node, bool)
{
    PsHideLayers(&node);
}

void Execute_ShowLayersNode(CatalogueNode& node, bool)
{
    PsShowLayers(&node);
}

void Execute_LinkLayersNode(CatalogueNode& node, bool)
{
    PsLinkLayers(&node);
}

void Execute_UnlinkLayersNode(CatalogueNode& node, bool)
{
    PsUnlinkLayers(&node);
}

void Execute_SelectLinkedLayersNode(CatalogueNode& node, bool)
{
    PsSelectLinkedLayers(&node);
}

void Execute_ShowLayerExcNode(CatalogueNode& node, bool)
{
    // The number is a layer ID, not an index, as the input is declared with Target::LayerById.
    // Without a value, -1 goes to the callee, which has to deal with it; nothing is checked here.
    Layer_ShowExclusively(node.inputOr(ShownLayer, std::int32_t(-1)), &node);
}

// Shared by the commands without inputs. The menu text goes into the help alone: what is played
// depends on the callback, so the two have to be paired correctly by the caller. "Hide Layers"
// gives the help "Layer > Hide Layers".
NodeDescription menuCommand(ExecuteCallback execute, const std::string& caption, const std::string& identifier,
                            const std::string& menu)
{
    // The callback was taken by value and is moved on, so execute must not be used after this
    // line. False fits callbacks that leave the dialog value unread.
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, false);
    d.setHelp(caption, "Performs the <b>Layer > " + menu + "</b> menu command.");
    return d;
}

} // namespace

NodeDescription Instantiate_GroupLayersNode()
{
    // Playing and declaring both start from GroupLayersOptions, which keeps the ports in line with
    // the values the builder gets. Replacing the type in one place requires replacing it in the
    // other.
    NodeDescription d = describeCommandNode(playOptions<GroupLayersOptions, PsMakeGroupFromLayers>,
                                            "Group Layers", "GroupLayers", true);
    addOptionInputsOf<GroupLayersOptions>(d);
    d.setHelp("Group Layers", "Performs the <b>Layer > Group Layers</b> menu command.<br>Use <b>Opacity</b>, "
                              "<b>Mode</b>, and <b>Color</b> to set the options.");
    return d;
}

NodeDescription Instantiate_UngroupLayersNode()
{
    // Caption, identifier and menu text are separate arguments even where they read alike, so the
    // visible wording can change while the identifier stays.
    return menuCommand(Execute_UngroupLayersNode, "Ungroup Layers", "UngroupLayers", "Ungroup Layers");
}

NodeDescription Instantiate_HideLayersNode()
{
    return menuCommand(Execute_HideLayersNode, "Hide Layers", "HideLayers", "Hide Layers");
}

NodeDescription Instantiate_ShowLayersNode()
{
    return menuCommand(Execute_ShowLayersNode, "Show Layers", "ShowLayers", "Show Layers");
}

NodeDescription Instantiate_LockSelectedLayersNode()
{
    // Built from an option table like Group Layers, so a change to the lock inputs is made in
    // LockLayersOptions and not here.
    NodeDescription d =
        describeCommandNode(playOptions<LockLayersOptions, PsLockLayers>, "Lock Layers", "LockLayers", true);
    addOptionInputsOf<LockLayersOptions>(d);
    d.setHelp("Lock Layers", "Performs the <b>Layer > Lock Layers...</b> menu command.");
    return d;
}

NodeDescription Instantiate_LinkSelectedLayersNode()
{
    // Link and unlink are two separate nodes with their own callbacks and identifiers, not one
    // node with a switch.
    return menuCommand(Execute_LinkLayersNode, "Link Layers", "LinkLayers", "Link Layers");
}

NodeDescription Instantiate_UnLinkSelectedLayersNode()
{
    return menuCommand(Execute_UnlinkLayersNode, "Unlink Layers", "UnlinkLayers", "Unlink Layers");
}

NodeDescription Instantiate_SelectLinkedLayersNode()
{
    // Unlike the other menu commands here, this one changes which layers are selected, so commands
    // played after it on the selection work on the new set.
    return menuCommand(Execute_SelectLinkedLayersNode, "Select Linked Layers", "SelectLinkedLayers",
                       "Select Linked Layers");
}

NodeDescription Instantiate_ShowLayerExclusivelyNode()
{
    // Not built with menuCommand, since it needs an input and its help names no Layer menu entry.
    NodeDescription d =
        describeCommandNode(Execute_ShowLayerExcNode, "Show Layer Exclusively", "ShowLayerExc", false);
    // The target kind must stay LayerById as long as the callback reads the port as a bare integer
    // ID; a name or index would need a different read there.
    d.addParameter(layerCommandTarget(Target::LayerById, ShownLayer, "to show"));
    d.setHelp("Show Layer Exclusively", "Performs the <b>Show Layer Exclusively</b> command.");
    return d;
}

} // namespace selectedLayersFamily
