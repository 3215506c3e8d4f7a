// Whether one layer is of one kind, in the three forms: one of the twelve
// "layerKind" numbers, or one of four flags (artboard, background, clipped
// into a clipping mask, linked smart object). Every read asks the image
// editor again. A failed read refuses the value in both programs; a layer that answers without the kind number
// (named by index, by ID or as the current layer), or without a smart object,
// is a plain "no".
#include "catalogue/commandkit/Getters.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "photoshop/core/LayerKindReaders.h"

inline namespace layerKindFamily {

namespace {

GetterQuery kindIs(std::int32_t kind)
{
    return [kind](const LayerTarget& target, NodeValue& value) {
        std::int32_t read = 0;
        const OSErr result = PsGetLayerKind(target, read);
        if (result == noErr)
            value = read == kind;
        return result;
    };
}

GetterQuery flagIsSet(LayerFlag flag)
{
    return [flag](const LayerTarget& target, NodeValue& value) {
        bool set = false;
        const OSErr result = PsGetLayerFlag(target, flag, set);
        if (result == noErr)
            value = set;
        return result;
    };
}

OSErr linkedSmartObject(const LayerTarget& target, NodeValue& value)
{
    bool linked = false;
    const OSErr result = PsIsLayerLinkedSmartObject(target, linked);
    if (result == noErr)
        value = linked;
    return result;
}

GetterRow kindRow(const char* kind, const char* captionKind, const char* ending, GetterQuery query,
                  const char* subject = "layer")
{
    return {std::string("IsLayer") + kind,
            std::string("Is Layer ") + captionKind,
            kLayerTargets,
            "",
            {NeutralValueType::Boolean, "result", "Result"},
            std::string("Returns whether the ") + subject + " specified by ",
            std::string(" is ") + ending,
            std::move(query)};
}

const GetterRow kRows[] = {
    kindRow("3D", "3D", "a 3d layer.", kindIs(8)),
    kindRow("Adjustment", "Adjustment", "an adjustment layer.", kindIs(2)),
    kindRow("Artboard", "Artboard", "an artboard.", flagIsSet(LayerFlag::Artboard)),
    kindRow("Background", "Background", "a background layer.", flagIsSet(LayerFlag::Background)),
    kindRow("ClippingMask", "Clipping Mask", "a clipping mask.", flagIsSet(LayerFlag::ClippingMask)),
    kindRow("GradientFill", "Gradient Fill", "a gradient fill layer.", kindIs(9)),
    kindRow("GroupEnd", "Group End",
            "a Group End layer.<br><b>Group End</b> is an invisible marker layer in the layer list that denotes the "
            "end of a group; all layers between Group Start and Group End belong to that group.",
            kindIs(13)),
    kindRow("GroupStart", "Group Start", "a group start layer.", kindIs(7)),
    kindRow("LinkedSmartObject", "Linked Smart Object", "a linked smart object layer.", linkedSmartObject,
            "smart object"),
    kindRow("Normal", "Normal", "a normal layer.", kindIs(1)),
    kindRow("PatternFill", "Pattern Fill", "a pattern fill layer.", kindIs(10)),
    kindRow("SmartObject", "Smart Object", "a smart object layer.", kindIs(5), "smart object"),
    kindRow("SolidColorFill", "Solid Color Fill", "a solid color fill layer.", kindIs(11)),
    kindRow("Text", "Text", "a text layer.", kindIs(3)),
    kindRow("Vector", "Vector", "a vector layer.", kindIs(4)),
    kindRow("Video", "Video", "a video layer.", kindIs(6)),
};

} // namespace

std::vector<NodeDescription> layerKindTestNodeTypes()
{
    return describeRows(kRows, describeGetter);
}

} // namespace layerKindFamily
