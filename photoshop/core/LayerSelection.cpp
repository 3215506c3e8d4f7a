#include "photoshop/core/LayerSelection.h"

#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/ConsecutiveCommandsExecuter.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using PutElement = std::function<OSErr(Auto_PIActionReference&)>;

// 'null' = the element; then the extra keys; then the play.
OSErr playOnElement(DescriptorEventID event, const PutElement& element, NodeInterface* node,
                    const std::function<OSErr(Auto_PIActionDescriptor&)>& extra = {})
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor descriptor;
    if (OSErr e = FillGuarded(node, [&] {
            if (OSErr r = element(reference))
                return r;
            if (OSErr r = descriptor.putReference(kKeyNull, reference.get()))
                return r;
            return extra ? extra(descriptor) : noErr;
        }))
        return e;
    return PlayDescriptorEvent(event, descriptor, kDialogSilent, node);
}

const char* modifierValue(std::int32_t mode)
{
    switch (mode) {
    case kAddToSelection:
        return "addToSelection";
    case kRemoveFromSelection:
        return "removeFromSelection";
    case kAddToSelectionContinuous:
        return "addToSelectionContinuous";
    default:
        return nullptr;
    }
}

// The selection modifier of a mode (none for a plain select), then 'MkVs' false.
OSErr putSelectionKeys(Auto_PIActionDescriptor& descriptor, std::int32_t mode)
{
    if (const char* value = modifierValue(mode)) {
        DescriptorKeyID key = 0;
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID id = 0;
        if (OSErr e = StringIDToTypeID("selectionModifier", key))
            return e;
        if (OSErr e = StringIDToTypeID("selectionModifierType", type))
            return e;
        if (OSErr e = StringIDToTypeID(value, id))
            return e;
        if (OSErr e = descriptor.putEnumerated(key, type, id))
            return e;
    }
    return descriptor.putBoolean(kKeyMakeVisible, false);
}

OSErr selectLayer(const PutElement& element, std::int32_t mode, NodeInterface* node)
{
    return playOnElement(kEventSelect, element, node,
                         [mode](Auto_PIActionDescriptor& d) { return putSelectionKeys(d, mode); });
}

// Plays an event named by a text id on the target layers; the id is converted
// after the descriptor is filled.
OSErr playOnTargetLayers(const char* eventStringID, NodeInterface* node)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor descriptor;
    DescriptorEventID event = 0;
    if (OSErr e = FillGuarded(node, [&] {
            if (OSErr r = reference.putTarget(kClassLayer))
                return r;
            if (OSErr r = descriptor.putReference(kKeyNull, reference.get()))
                return r;
            return StringIDToTypeID(eventStringID, event);
        }))
        return e;
    return PlayDescriptorEvent(event, descriptor, kDialogSilent, node);
}

// A queued step on one layer element, with the selection keys of a mode.
std::shared_ptr<BaseCommandInfo> selectStep(const PutElement& element, std::int32_t mode, OSErr& error)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor descriptor;
    error = element(reference);
    if (!error)
        error = descriptor.putReference(kKeyNull, reference.get());
    if (!error)
        error = putSelectionKeys(descriptor, mode);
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
    return playOnElement(
        kEventDelete, [&](Auto_PIActionReference& r) { return PutLayerTarget(r, target); }, node);
}

OSErr PsDeleteHiddenLayers(NodeInterface* node)
{
    return playOnElement(
        kEventDelete,
        [](Auto_PIActionReference& r) {
            DescriptorEnumID hidden = 0;
            if (OSErr e = StringIDToTypeID("hidden", hidden))
                return e;
            return r.putEnumerated(kClassLayer, kEnumTypeOrdinal, hidden);
        },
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

OSErr PsSelectAllLayers(NodeInterface* node)
{
    return playOnTargetLayers("selectAllLayers", node);
}

OSErr PsSelectNoLayers(NodeInterface* node)
{
    return playOnTargetLayers("selectNoLayers", node);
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
            // failed at its fourth step would leave every layer hidden.
            std::int32_t found = 0;
            if (OSErr r = GetPropertyByID(layerIdentifier, kClassLayer, kKeyLayerId, &found, nullptr))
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
