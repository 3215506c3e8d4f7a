/*
 * Saves the selection into channels and layer masks and loads it back, with the option tables that
 * describe the inputs. A builder reads its values by the field numbers of its table, makes a
 * function that fills the channel reference, and passes it to save or load. Both get the event and
 * key from combinationOf and let putCombination place the two references; they differ in which
 * side is the selection. Saving to a new channel has nothing to combine with and plays its own
 * events.
 */
#include "photoshop/channels/SelectionChannelBuilders.h"

#include <functional>
#include <limits>

#include "base/catalogue/InputDeclaration.h"

#include "photoshop/channels/ChannelBuilders.h"
#include "photoshop/channels/ChannelSelectors.h"
#include "photoshop/channels/LayerMaskBuilders.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using ReferenceFill = std::function<OSErr(Auto_PIActionReference&)>;

PIDialogPlayOptions dialogOption(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}

// The selection is addressed as a property of the channel class, so it can stand at either end of
// a combination, just like a channel.
OSErr putSelection(Auto_PIActionReference& reference)
{
    return reference.putProperty(kClassChannel, kKeySelection);
}

// The event of an operation and the key its second reference goes under.
struct Combination
{
    DescriptorEventID event;
    DescriptorKeyID second;
    // True when the second reference is the source, which makes putCombination swap the two.
    bool replaces;
};

Combination combinationOf(std::int32_t operation)
{
    switch (operation) {
    case 1:
        return {kEventAdd, kKeyTo, false};
    case 2:
        return {kEventSubtract, kKeyFrom, false};
    case 3:
        return {kEventIntersect, kKeyWith, false};
    // Operation 0, the first entry of the operation lists, comes here, and so does any number
    // outside 0 to 3.
    default:
        return {kEventSet, kKeyTo, true};
    }
}

// Adding, subtracting and intersecting start from the first reference and
// combine it into the second; replacing sets the second to the first.
void putCombination(DescriptorWriter& w, const Combination& c, const ReferenceFill& from, const ReferenceFill& into)
{
    // A set event names what it changes under 'null' and the new value under the second key, the
    // reverse of the other three. Saving with operation 1 plays add with 'null' the selection and
    // the second key the channel; with operation 0 it plays set with 'null' the channel and the
    // second key the selection. Without the swap a replace would run in the wrong direction.
    w.putReference(kKeyNull, c.replaces ? into : from);
    w.putReference(c.second, c.replaces ? from : into);
}

// The selection combined into a channel: save.
OSErr save(bool dialog, std::int32_t operation, const ReferenceFill& channel, NodeInterface* node)
{
    const Combination c = combinationOf(operation);
    return PlayWritten<BuilderGuard::Whole>(c.event, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        putCombination(w, c, putSelection, channel);
    });
}

// A channel combined into the selection: load; invert goes always.
OSErr load(bool dialog, std::int32_t operation, bool invert, const ReferenceFill& channel, NodeInterface* node)
{
    const Combination c = combinationOf(operation);
    return PlayWritten<BuilderGuard::Whole>(c.event, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        // The same call as in save with the two ends exchanged: the channel is the source and the
        // selection receives the result.
        putCombination(w, c, channel, putSelection);
        w.putBoolean(kKeyInvert, invert);
    });
}

// The document container of a saved channel, only for an identifier of 1 or more.
OSErr putDocument(Auto_PIActionReference& reference, std::int32_t documentId)
{
    // Adding nothing is a success here: the reference then names a channel without a document,
    // which means the current one. An ID of 0 takes this path.
    if (documentId < 1)
        return noErr;
    return reference.putIdentifier(kClassDocument, static_cast<std::uint32_t>(documentId));
}

} // namespace

namespace {

constexpr std::int32_t kMaximum = std::numeric_limits<std::int32_t>::max();

ParameterDeclaration documentIdInput(std::int32_t index)
{
    // The lowest value, 0, is the one shown as the current document, in step with the tests for an
    // ID of 1 or more in the builders.
    return integerInput(index, "Document ID:", "doc_id")
        .range(0, kMaximum)
        .specialValueText("Current Document")
        .tooltip(
            "Document's ID in which the selection must be saved. 0 corresponds to the current document's ID");
}

ParameterDeclaration saveOperationInput(std::int32_t index)
{
    // Positions are the operation numbers combinationOf switches on, so Subtract must stay at 2.
    // The list in loadTable follows the same order.
    return listInput(index, "Operation:", "operation")
        .options({"Replace Channel", "Add to Channel", "Subtract from Channel", "Intersect with Channel"});
}

} // namespace

const OptionTable& SaveSelectionToNewChannelOptions::table()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each row carries the field number by which the builder reads its value, so the
    // two must change together.
    static const OptionTable fields = {
        {stringInput(Name, "Channel Name:", "ch_name")},
        {booleanInput(NewDocument, "New Document", "new_doc")},
        {documentIdInput(DocumentId)},
    };
    return fields;
}

const OptionTable& SaveSelectionToChannelByIndexOptions::table()
{
    // The index starts at 1 here, while the load by index starts at 0: a save has no entry for the
    // current channel.
    static const OptionTable fields = {
        {documentIdInput(DocumentId)},
        {integerInput(ChannelIndex, "Channel Index:", "ch_index")
             .byDefault(1)
             .range(1, kMaximum)
             .tooltip("Not predefined (not \"Red\", \"Green\", \"Blue\" etc) channel's index. Index starts "
                      "from 1.")},
        {saveOperationInput(Operation)},
    };
    return fields;
}

const OptionTable& SaveSelectionToChannelByNameOptions::table()
{
    static const OptionTable fields = {
        {documentIdInput(DocumentId)},
        {stringInput(ChannelName, "Channel Name:", "ch_name")
             .tooltip("Not predefined (not \"Red\", \"Green\", \"Blue\" etc) channel's name")},
        {saveOperationInput(Operation)},
    };
    return fields;
}

OSErr PsSaveSelectionToNewChannel(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = SaveSelectionToNewChannelOptions;
    const std::string& name = values.text(F::Name);
    const std::int32_t documentId = values.integer(F::DocumentId);
    // A new document takes precedence: the document ID has been read but plays no part in this
    // branch. The object made is a document, so the name goes under the channel name key, not
    // under kKeyName as in the duplicate below.
    if (values.boolean(F::NewDocument)) {
        return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOption(dialog), node, [&](DescriptorWriter& w) {
            w.putReference(kKeyUsing, putSelection);
            w.putClass(kKeyNew, kClassDocument);
            w.putString(kKeyChannelName, name);
        });
    }
    return PlayWritten<BuilderGuard::Whole>(kEventDuplicate, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSelection);
        // Tested here although putDocument tests it too: for an ID of 0 putDocument would add
        // nothing, and an empty reference would go out under kKeyTo.
        if (documentId >= 1)
            w.putReference(kKeyTo, [&](Auto_PIActionReference& r) { return putDocument(r, documentId); });
        w.putString(kKeyName, name);
    });
}

OSErr PsSaveSelectionToChannelByIndex(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = SaveSelectionToChannelByIndexOptions;
    const std::int32_t documentId = values.integer(F::DocumentId);
    const std::int32_t channelIndex = values.integer(F::ChannelIndex);
    return save(
        dialog, values.integer(F::Operation),
        [&](Auto_PIActionReference& r) {
            // Put directly, not through PutChannelReference, so a low index is not turned into the
            // current channel; the input's range keeps it at 1 or more. The channel goes in first
            // and the document that contains it after.
            if (OSErr e = r.putIndex(kClassChannel, static_cast<std::uint32_t>(channelIndex)))
                return e;
            return putDocument(r, documentId);
        },
        node);
}

OSErr PsSaveSelectionToChannelByName(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = SaveSelectionToChannelByNameOptions;
    const std::int32_t documentId = values.integer(F::DocumentId);
    const std::string& channelName = values.text(F::ChannelName);
    return save(
        dialog, values.integer(F::Operation),
        [&](Auto_PIActionReference& r) {
            // The channel comes before its document, as in the save by index. A failed name put
            // returns at once, so no document is added to a reference without a channel.
            if (OSErr e = r.putName(kClassChannel, channelName))
                return e;
            return putDocument(r, documentId);
        },
        node);
}

OSErr PsSaveSelectionToLayerMask(bool dialog, std::int32_t operation, NodeInterface* node)
{
    // The mask reference has no layer or document after it, so a save reaches only the current
    // layer's mask.
    return save(dialog, operation, PutLayerMaskReference, node);
}

namespace {

// A load's table: its source, then Invert and Operation.
OptionTable loadTable(ParameterDeclaration source)
{
    using F = LoadSelectionFields;
    // The source row differs between the loads, but the field numbers are shared, so one set of
    // reads in the builders fits every table made here. The source must already carry the number
    // LoadSelectionFields::Source.
    return {
        {std::move(source)},
        {booleanInput(F::Invert, "Invert", "invert")},
        {listInput(F::Operation, "Operation:", "operation")
             .options({"New Selection", "Add to Selection", "Subtract from Selection", "Intersect with Selection"})},
    };
}

OSErr loadChannel(bool dialog, const OptionValues& values, const ChannelRef& channel, NodeInterface* node)
{
    using F = LoadSelectionFields;
    // CurrentChannel matters only for the load by index, where it turns an index of 0 into the
    // target channel. The channel is captured by reference, which holds because the event is
    // played before this call returns.
    return load(
        dialog, values.integer(F::Operation), values.boolean(F::Invert),
        [&](Auto_PIActionReference& r) { return PutChannelReference(r, channel, LowIndex::CurrentChannel); }, node);
}

} // namespace

const OptionTable& LoadSelectionFromPredefinedChannelOptions::table()
{
    static const OptionTable fields = loadTable(predefinedChannelInput(Source));
    return fields;
}

const OptionTable& LoadSelectionFromChannelByNameOptions::table()
{
    static const OptionTable fields = loadTable(channelNameInput(Source));
    return fields;
}

const OptionTable& LoadSelectionFromChannelByIndexOptions::table()
{
    // The range includes 0 on purpose: it is shown as the current channel, and PutChannelReference
    // writes it as the target.
    static const OptionTable fields = loadTable(
        integerInput(Source, "Channel Index:", "ch_index")
            .range(0, kMaximum)
            .specialValueText("Current Channel")
            .tooltip("The channel index from which to load the selection. Index starts from 1. If the index is 0,\n"
                     "then the currently selected channel is used (if only one channel is selected)."));
    return fields;
}

const OptionTable& LoadSelectionFromMaskOptions::table()
{
    static const OptionTable fields =
        loadTable(integerInput(Source, "Layer ID:", "layer_id")
                      .range(0, kMaximum)
                      .specialValueText("Current Layer")
                      .tooltip("Layer's ID from which the selection to load. 0 corresponds to the current layer's ID"));
    return fields;
}

OSErr PsLoadSelectionFromPredefinedChannel(bool dialog, const OptionValues& values, NodeInterface* node)
{
    const std::int32_t channel = values.integer(LoadSelectionFields::Source);
    // ChannelRef is filled by position: kind, predefined number, name, index. Two of these are
    // plain integers of the same type, so swapping them would compile and name another channel.
    return loadChannel(dialog, values, {kChannelPredefined, channel, "", -1}, node);
}

OSErr PsLoadSelectionFromChannelByName(bool dialog, const OptionValues& values, NodeInterface* node)
{
    const std::string& name = values.text(LoadSelectionFields::Source);
    return loadChannel(dialog, values, {kChannelByName, -1, name, -1}, node);
}

OSErr PsLoadSelectionFromChannelByIndex(bool dialog, const OptionValues& values, NodeInterface* node)
{
    const std::int32_t index = values.integer(LoadSelectionFields::Source);
    // With index 0 and operation 1 this plays add, with the target channel under 'null', the
    // selection under kKeyTo, and the invert flag. With index 4 the reference holds index 4
    // instead.
    return loadChannel(dialog, values, {kChannelByIndex, -1, "", index}, node);
}

OSErr PsLoadSelectionFromLayerMask(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = LoadSelectionFields;
    const std::int32_t layerId = values.integer(F::Source);
    // Calls load directly because ChannelRef has no kind for a layer mask; the operation and
    // invert flag work as in the other loads.
    return load(dialog, values.integer(F::Operation), values.boolean(F::Invert),
                [&](Auto_PIActionReference& r) {
                    // The mask goes in first and the layer that holds it after, like a channel and
                    // its document. Layer ID 42 gives the mask followed by layer 42; ID 0 stops
                    // after the mask.
                    if (OSErr e = PutLayerMaskReference(r))
                        return e;
                    // The mask alone is the current layer's.
                    if (layerId < 1)
                        return noErr;
                    return r.putIdentifier(kClassLayer, static_cast<std::uint32_t>(layerId));
                },
                node);
}
