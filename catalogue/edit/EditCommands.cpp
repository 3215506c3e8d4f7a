// Photoshop > Edit: Copy, Copy Merged, Cut, the four pastes and Clear play
// their command silently; Find and Replace Text, Fill, Stroke, Content-Aware
// Fill and Content-Aware Scale read their options' table and the dialog input
// and call one builder. Values go to the builders unclamped; each builder maps a
// list value outside its table onto the table's fallback.
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/edit/EditNodeTypes.h"
#include "photoshop/edit/ClipboardBuilders.h"
#include "photoshop/edit/FillBuilders.h"
#include "photoshop/edit/TextShapeBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace editCommandFamily {

namespace {

// The commands without options: a builder of their own or their bare event.
struct PlainEditRow
{
    const char* identifier;
    const char* caption;
    OSErr (*build)(NodeInterface*);
    DescriptorEventID event;
    const char* help;
};

const PlainEditRow kPlainRows[] = {
    {"Copy", "Copy", PsCopy, 0,
     "Performs the <b>Edit > Copy</b> menu command, copying the current selection or active layer to the "
     "clipboard."},
    {"CopyMerged", "Copy Merged", nullptr, kEventCopyMerged,
     "Performs the <b>Edit > Copy Merged</b> menu command, copying the visible result of all layers within "
     "the "
     "current selection."},
    {"Cut", "Cut", nullptr, kEventCut,
     "Performs the <b>Edit > Cut</b> menu command, cutting the current selection to the clipboard."},
    {"Paste", "Paste", PsPaste, 0, "Performs the <b>Edit > Paste</b> menu command."},
    {"PasteInPlace", "Paste in Place", PsPasteInPlace, 0,
     "Performs the <b>Edit > Paste Special > Paste In Place</b> menu command."},
    {"PasteInto", "Paste Into", nullptr, kEventPasteInto,
     "Performs the <b>Edit > Paste Special > Paste Into</b> menu command."},
    {"PasteOutside", "Paste Outside", nullptr, kEventPasteOutside,
     "Performs the <b>Edit > Paste Special > Paste Outside</b> menu command."},
    {"Clear", "Clear", nullptr, kEventDelete, "Performs the <b>Edit > Clear</b> menu command."},
};

NodeDescription describePlain(const PlainEditRow& row)
{
    NodeDescription d = describeCommandNode(
        [&row](CatalogueNode& node, bool) {
            if (row.build)
                row.build(&node);
            else
                PlayEventGuarded(row.event, &node);
        },
        row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}

// The commands with options: their table's fields as the node's inputs,
// read into the table's values and handed to the builder as they are with
// the dialog input.
struct OptionEditRow
{
    const char* identifier;
    const char* caption;
    const OptionTable& (*table)();
    OSErr (*build)(bool dialog, const OptionValues& values, NodeInterface* node);
    const char* help;
};

const OptionEditRow kOptionRows[] = {
    {"EditFindAndReplaceText", "Find and Replace Text", FindAndReplaceTextOptions::table, PsFindAndReplaceText,
     "Performs the <b>Edit > Find and Replace Text</b> menu command.<br>Use "
     "<b>Find What</b>, <b>Change To</b>, and <b>Forward</b> to set the options."},
    {"EditFill", "Fill", EditFillOptions::table, PsFill,
     "Performs the <b>Edit > Fill</b> menu command.<br>Use <b>Contents</b>, <b>Color</b>, and "
     "<b>Color Adaptation</b> to set the options."},
    {"EditStroke", "Stroke", EditStrokeOptions::table, PsStroke,
     "Performs the <b>Edit > Stroke</b> menu command.<br>Use <b>Width</b>, <b>Color</b>, and "
     "<b>Location</b> to set the options."},
    {"EditContentAwareFill", "Content-Aware Fill", ContentAwareFillOptions::table, PsContentAwareFill,
     "Performs the <b>Edit > Content-Aware Fill</b> menu command.<br>Use <b>Sampling "
     "Region Type</b>, <b>Color Adaptation</b>, and <b>Rotation Adaptation</b> to set "
     "the options."},
    {"EditContentAwareScale", "Content-Aware Scale", ContentAwareScaleOptions::table, PsContentAwareScale,
     "Performs the <b>Edit > Content-Aware Scale</b> menu command.<br>Use <b>Offset "
     "X</b>, <b>Offset Y</b>, and <b>Width</b> to set the options."},
};

NodeDescription describeOptions(const OptionEditRow& row)
{
    const OptionEditRow* r = &row;
    NodeDescription d = describeCommandNode(
        [r](CatalogueNode& node, bool) { playOptionValues(node, r->table(), r->build); },
        row.caption, row.identifier, true);
    addOptionInputs(d, row.table(), OptionLayout(0));
    d.setHelp(row.caption, row.help);
    return d;
}

} // namespace

std::vector<NodeDescription> editCommandNodeTypes()
{
    std::vector<NodeDescription> all = describeRows(kPlainRows, describePlain);
    for (NodeDescription& d : describeRows(kOptionRows, describeOptions))
        all.push_back(std::move(d));
    return all;
}

} // namespace editCommandFamily
