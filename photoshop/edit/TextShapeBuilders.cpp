#include "photoshop/edit/TextShapeBuilders.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

const OptionTable& FindAndReplaceTextOptions::table()
{
    static const OptionTable fields = {
        {stringInput(Find, "Find What:", "what"), kIdFind},
        {stringInput(Replace, "Change To:", "to"), kIdReplace},
        {booleanInput(CheckAll, "Search All Layers", "search_all").byDefault(true), kIdCheckAll},
        {booleanInput(Forward, "Forward", "forward").byDefault(true), kKeyForward},
        {booleanInput(CaseSensitive, "Case Sensitive", "case"), kIdCaseSensitive},
        {booleanInput(WholeWord, "Whole Word Only", "whole"), kIdWholeWord},
        {booleanInput(IgnoreAccents, "Ignore Accents", "ignore_accents").byDefault(true), "ignoreAccents"},
    };
    return fields;
}

OSErr PsFindAndReplaceText(bool dialog, const OptionValues& values, NodeInterface* node)
{
    const bool checkAll = values.boolean(FindAndReplaceTextOptions::CheckAll);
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
            w.putObject(kKeyUsing, kIdFindReplace, [&](DescriptorWriter& options) { values.putAll(options); });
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
