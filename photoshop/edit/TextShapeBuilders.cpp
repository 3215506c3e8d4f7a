#include "photoshop/edit/TextShapeBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsFindAndReplaceText(bool dialog, const std::string& find, const std::string& replace, bool checkAll,
                           bool forward, bool caseSensitive, bool wholeWord, bool ignoreAccents,
                           NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kIdReplace, dialog ? kDialogDisplay : kDialogSilent, node, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
                DescriptorKeyID property = 0;
                if (OSErr e = DescriptorKey(kIdReplace).resolve(property))
                    return e;
                if (OSErr e = r.putProperty(kClassProperty, property))
                    return e;
                return r.putEnumerated(kClassTextLayer, kEnumTypeOrdinal, checkAll ? kEnumAll : kEnumTarget);
            });
            w.putObject(kKeyUsing, kIdFindReplace, [&](DescriptorWriter& options) {
                options.putString(kIdFind, find)
                    .putString(kIdReplace, replace)
                    .putBoolean(kIdCheckAll, checkAll)
                    .putBoolean(kKeyForward, forward)
                    .putBoolean(kIdCaseSensitive, caseSensitive)
                    .putBoolean(kIdWholeWord, wholeWord)
                    .putBoolean("ignoreAccents", ignoreAccents);
            });
        });
}

OSErr PsMergeShapes(std::int32_t operation, NodeInterface* node)
{
    const DescriptorKey value = operation == 1   ? DescriptorKey(kEnumShapeSubtract)
                                : operation == 2 ? DescriptorKey(kEnumShapeIntersect)
                                : operation == 3 ? DescriptorKey("xor")
                                                 : DescriptorKey(kEnumShapeUnite);
    return PlayWritten<BuilderGuard::Whole>(kEventMergeShapes, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putEnumerated(kIdShapeOperation, kIdShapeOperation, value);
    });
}

OSErr PsMoveLayerByOffset(double horizontal, double vertical, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMove, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putObject(kKeyTo, kClassOffset, [&](DescriptorWriter& offset) {
            offset.putUnitFloat(kKeyHorizontal, kUnitPixels, horizontal)
                .putUnitFloat(kKeyVertical, kUnitPixels, vertical);
        });
    });
}
