/*
 * Builds and plays the vector mask commands, one event per call. The two ways of making a mask
 * meet in makeMask and differ only in what they write as the source; the two switches meet in
 * setMaskFlag and differ only in their key.
 */
#include "photoshop/layers/VectorMasks.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

OSErr putVectorMask(Auto_PIActionReference& r)
{
    return r.putEnumerated(kClassPath, kEnumTypePath, kIdVectorMask);
}

// 'Mk  ' of a 'Path' at the vector mask; using writes 'Usng'.
OSErr makeMask(const std::function<void(DescriptorWriter&)>& writeUsing, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassPath); });
        w.putReference(kKeyAt, putVectorMask);
        writeUsing(w);
    });
}

OSErr setMaskFlag(const char* key, bool value, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) { layer.putBoolean(key, value); });
    });
}

} // namespace

OSErr PsMakeVectorMask(DescriptorEnumID contents, NodeInterface* node)
{
    // The same ID has two roles: here it is the enumeration type of contents, and in
    // PsSetVectorMaskEnabled the key of a boolean.
    return makeMask([&](DescriptorWriter& w) { w.putEnumerated(kKeyUsing, kIdVectorMaskEnabled, contents); }, node);
}

OSErr PsMakeVectorMaskFromPath(NodeInterface* node)
{
    return makeMask(
        [](DescriptorWriter& w) {
            // The source is a reference to the targeted path, where PsMakeVectorMask writes an
            // enumeration under the same key.
            w.putReference(kKeyUsing, [](Auto_PIActionReference& r) { return r.putTarget(kClassPath); });
        },
        node);
}

OSErr PsDeleteVectorMask(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            // A reference runs from the inner element to its container, so the mask goes in before
            // the layer; a failing first put leaves the layer out.
            if (OSErr e = putVectorMask(r))
                return e;
            return r.putTarget(kClassLayer);
        });
    });
}

OSErr PsSetVectorMaskEnabled(bool enabled, NodeInterface* node)
{
    return setMaskFlag(kIdVectorMaskEnabled, enabled, node);
}

OSErr PsSetVectorMaskLinked(bool linked, NodeInterface* node)
{
    return setMaskFlag(kIdVectorMaskLinked, linked, node);
}
