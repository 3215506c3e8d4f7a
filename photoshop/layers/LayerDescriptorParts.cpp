/*
 * Writes two descriptor fragments into a caller's writer: a layer target wrapped in a one-entry
 * list, and a layer-locking object filled by a callback.
 */
#include "photoshop/layers/LayerDescriptorParts.h"

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

void putLayerList(DescriptorWriter& w, const LayerTarget& layer)
{
    Auto_PIActionList list;
    // The reference must be in the list before putList below; running it as a step passes a
    // failure to the writer.
    w.step([&] {
        Auto_PIActionReference reference;
        if (OSErr e = PutLayerTarget(reference, layer))
            return e;
        return GetActionListSuite()->PutReference(list.get(), reference.get());
    });
    w.putList(kKeyNull, list);
}

void putLayerLocking(DescriptorWriter& w, const std::function<void(DescriptorWriter&)>& fill)
{
    w.putObject(kIdLayerLocking, kIdLayerLocking, fill);
}
