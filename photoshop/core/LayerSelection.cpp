#include "photoshop/core/LayerSelection.h"

#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/ConsecutiveCommandsExecuter.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using PutElement = std::function<OSErr(Auto_PIActionReference&)>;

const char* modifierValue(std::int32_t mode)
{
    switch (mode) {
    case kAddToSelection:
        return kIdAddToSelection;
    case kRemoveFromSelection:
        return kIdRemoveFromSelection;
    case kAddToSelectionContinuous:
        return kIdAddToSelectionContinuous;
    default:
        return nullptr;
    }
}

// 'null' = the element; then the selection modifier of a mode (none for a
// plain select) and 'MkVs' false.
void writeSelection(DescriptorWriter& w, const PutElement& element, std::int32_t mode)
{
    w.putReference(kKeyNull, element);
    if (const char* value = modifierValue(mode))
        w.putEnumerated(kIdSelectionModifier, kIdSelectionModifierType, value);
    w.putBoolean(kKeyMakeVisible, false);
}

OSErr playOnElement(DescriptorKey event, const PutElement& element, NodeInterface* node)
{
    return PlayWritten(event, kDialogSilent, node,
                       [&](DescriptorWriter& w) { w.putReference(kKeyNull, element); });
}

OSErr selectLayer(const PutElement& element, std::int32_t mode, NodeInterface* node)
{
    return PlayWritten(kEventSelect, kDialogSilent, node,
                       [&](DescriptorWriter& w) { writeSelection(w, element, mode); });
}

OSErr putTargetLayers(Auto_PIActionReference& reference)
{
    return reference.putTarget(kClassLayer);
}

// A queued step on one layer element, with the selection keys of a mode.
std::shared_ptr<BaseCommandInfo> selectStep(const PutElement& element, std::int32_t mode, OSErr& error)
{
    Auto_PIActionDescriptor descriptor;
    DescriptorWriter w(descriptor);
    writeSelection(w, element, mode);
    error = w.status();
    if (error)
        return nullptr;
    return std::make_shared<PhotoshopCommandInfo>(kEventSelect, descriptor, kDialogSilent);
}

// A queued 'Hd  ' or 'Shw ' of the target layers: 'null' holds a list of one
// reference.
std::shared_ptr<BaseCommandInfo> visibilityStep(DescriptorEventID event, OSErr& error)
{
    Auto_PIActionReference reference;
    Auto_PIActionList list;
    Auto_PIActionDescriptor descriptor;
    error = reference.putTarget(kClassLayer);
    if (!error)
        error = GetActionListSuite()->PutReference(list.get(), reference.get());
    if (!error)
        error = descriptor.putList(kKeyNull, list);
    if (error)
        return nullptr;
    return std::make_shared<PhotoshopCommandInfo>(event, descriptor, kDialogSilent);
}

} // namespace

OSErr PsDeleteLayer(const LayerTarget& target, NodeInterface* node)
{
    return PlayWritten(kEventDelete, kDialogSilent, node,
                       [&](DescriptorWriter& w) { w.putReference(kKeyNull, target); });
}

OSErr PsDeleteHiddenLayers(NodeInterface* node)
{
    return playOnElement(
        kEventDelete,
        [](Auto_PIActionReference& r) { return r.putEnumerated(kClassLayer, kEnumTypeOrdinal, kIdHidden); },
        node);
}

OSErr PsSelectDocumentByIndex(std::int32_t index, NodeInterface* node)
{
    return playOnElement(
        kEventSelect,
        [index](Auto_PIActionReference& r) {
            return r.putIndex(kClassDocument, static_cast<std::uint32_t>(index));
        },
        node);
}

OSErr PsSelectDocumentByID(std::int32_t identifier, NodeInterface* node)
{
    return playOnElement(
        kEventSelect,
        [identifier](Auto_PIActionReference& r) {
            return r.putIdentifier(kClassDocument, static_cast<std::uint32_t>(identifier));
        },
        node);
}

OSErr PsSelectDocumentByName(const std::string& name, NodeInterface* node)
{
    return playOnElement(
        kEventSelect, [&name](Auto_PIActionReference& r) { return r.putName(kClassDocument, name); }, node);
}

OSErr PsSelectDocumentByOffset(std::int32_t offset, NodeInterface* node)
{
    return playOnElement(
        kEventSelect, [offset](Auto_PIActionReference& r) { return r.putOffset(kClassDocument, offset); },
        node);
}

OSErr PsSelectLayerByIndex(std::int32_t index, std::int32_t selectionMode, NodeInterface* node)
{
    return selectLayer(
        [index](Auto_PIActionReference& r) {
            return r.putIndex(kClassLayer, static_cast<std::uint32_t>(index));
        },
        selectionMode, node);
}

OSErr PsSelectLayerByID(std::int32_t identifier, std::int32_t selectionMode, NodeInterface* node)
{
    return selectLayer(
        [identifier](Auto_PIActionReference& r) {
            return r.putIdentifier(kClassLayer, static_cast<std::uint32_t>(identifier));
        },
        selectionMode, node);
}

OSErr PsSelectLayerByName(const std::string& name, std::int32_t selectionMode, NodeInterface* node)
{
    return selectLayer([&name](Auto_PIActionReference& r) { return r.putName(kClassLayer, name); },
                       selectionMode, node);
}

// The event's text id is converted after the descriptor is written.
OSErr PsSelectAllLayers(NodeInterface* node)
{
    return playOnElement(kIdSelectAllLayers, putTargetLayers, node);
}

OSErr PsSelectNoLayers(NodeInterface* node)
{
    return playOnElement(kIdSelectNoLayers, putTargetLayers, node);
}
OSErr Layer_ShowExclusively(std::int32_t layerIdentifier, NodeInterface* node)
{
    auto queue = ConsecutiveCommandsExecuter::create(node);
    if (OSErr e = FillGuarded(node, [&] {
            bool hasBackground = false;
            PsHasBackgroundLayer(hasBackground);
            std::int32_t layerCount = 0;
            if (OSErr r = GetOptionalPropertyOfTarget(kClassDocument, kKeyLayerCount, &layerCount, nullptr))
                return r;
            // The layer must exist before anything is hidden: a chain that
            // failed at its fourth step would leave every layer hidden. A
            // negative ID stands for the layer that is current now.
            std::int32_t found = 0;
            if (OSErr r = layerIdentifier < 0
                              ? GetPropertyOfTarget(kClassLayer, kKeyLayerId, &layerIdentifier, nullptr)
                              : GetPropertyByID(layerIdentifier, kClassLayer, kKeyLayerId, &found, nullptr))
                return r;

            const std::uint32_t bottom = hasBackground ? 0u : 1u;
            const std::uint32_t top = static_cast<std::uint32_t>(layerCount);
            OSErr r = noErr;
            const std::shared_ptr<BaseCommandInfo> steps[] = {
                selectStep([&](Auto_PIActionReference& ref) { return ref.putIndex(kClassLayer, bottom); },
                           kSelectOnly, r),
                r ? nullptr
                  : selectStep([&](Auto_PIActionReference& ref) { return ref.putIndex(kClassLayer, top); },
                               kAddToSelectionContinuous, r),
                r ? nullptr : visibilityStep(kEventHide, r),
                r ? nullptr
                  : selectStep(
                        [&](Auto_PIActionReference& ref) {
                            return ref.putIdentifier(kClassLayer,
                                                     static_cast<std::uint32_t>(layerIdentifier));
                        },
                        kSelectOnly, r),
                r ? nullptr : visibilityStep(kEventShow, r),
            };
            if (r)
                return r;
            for (const auto& step : steps)
                queue->append(step);
            return noErr;
        }))
        return e;
    return ConsecutiveCommandsExecuter::start(queue);
}
