#include "photoshop/history/HistoryBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {


// The current history state: the property 'CrnH' of the class 'HstS'.
OSErr putCurrentState(Auto_PIActionReference& r)
{
    return r.putProperty(kClassHistoryState, kKeyCurrentHistoryState);
}

DescriptorEnumID snapshotSource(std::int32_t source)
{
    switch (source) {
    case 1:
        return kEnumMergedLayers;
    case 2:
        return kEnumCurrentLayer;
    default:
        return kEnumFullDocument;
    }
}

} // namespace

OSErr PsSelectHistoryStateByOffset(std::int32_t offset, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSelect, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull,
                       [&](Auto_PIActionReference& r) { return r.putOffset(kClassHistoryState, offset); });
    });
}

OSErr PsSelectHistoryState(const LayerTarget& state, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSelect, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, state, kClassSnapshot);
    });
}

OSErr PsMakeSnapshot(bool dialog, const std::string& name, std::int32_t source, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kEventMake, dialog ? kDialogDisplay : kDialogSilent, node, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassSnapshot); });
            w.putReference(kKeyFrom, putCurrentState);
            w.putString(kKeyName, name);
            w.putEnumerated(kKeyUsing, kClassHistoryState, snapshotSource(source));
        });
}

OSErr PsDeleteCurrentHistoryState(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, putCurrentState);
    });
}

OSErr PsClearHistory(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventClear, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            if (OSErr e = r.putProperty(kClassProperty, kKeyHistoryStates))
                return e;
            return r.putEnumerated(kClassDocument, kEnumTypeOrdinal, kEnumTarget);
        });
    });
}

OSErr PsMakeDocumentFromCurrentState(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassDocument); });
        w.putReference(kKeyUsing, putCurrentState);
    });
}

OSErr PsSetHistoryBrushSource(const LayerTarget& state, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            return r.putProperty(kClassHistoryState, kKeyHistoryBrushSource);
        });
        w.putReference(kKeyTo, state, kClassSnapshot);
    });
}
