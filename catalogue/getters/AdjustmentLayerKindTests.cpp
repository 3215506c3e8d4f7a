// Whether one layer is an adjustment layer of one kind, in the three forms:
// the class of element 0 of its 'Adjs' list decides, and later elements are
// never looked at. Every read asks the image editor again. A layer that
// answers without 'Adjs', with an empty list or with an element 0 that is no
// object is a plain "no"; a failed step (no layer, a text id that does not
// convert) refuses the value in both programs.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/Getters.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "photoshop/core/LayerKindReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace adjustmentLayerKindFamily {

namespace {

GetterRow adjustmentRow(const char* kind, const char* captionKind, const char* helpWords,
                        DescriptorKey adjustmentClass)
{
    return {std::string("IsLayer") + kind,
            std::string("Is Layer ") + captionKind,
            kLayerTargets,
            "",
            {NeutralValueType::Boolean, "result", "Result"},
            "Returns whether the layer specified by ",
            std::string(" is a ") + helpWords + " layer.",
            [adjustmentClass](const LayerTarget& target, NodeValue& value) {
                bool isOfClass = false;
                const OSErr result = PsIsLayerAdjustmentOfClass(target, adjustmentClass, isOfClass);
                if (result == noErr)
                    value = isOfClass;
                return result;
            }};
}

// Thirteen kinds are named by a class code, three by a text id.
const GetterRow kRows[] = {
    adjustmentRow("BlackAndWhite", "Black & White", "black & white", kClassBlackAndWhite),
    adjustmentRow("BrightnessContrast", "Brightness/Contrast", "brightness/contrast", kClassBrightnessContrast),
    adjustmentRow("ChannelMixer", "Channel Mixer", "channel mixer", kClassChannelMixer),
    adjustmentRow("ColorBalance", "Color Balance", "color balance", kClassColorBalance),
    adjustmentRow("ColorLookup", "Color Lookup", "color lookup", "colorLookup"),
    adjustmentRow("Curves", "Curves", "curves", kClassCurves),
    adjustmentRow("Exposure", "Exposure", "exposure", kClassExposure),
    adjustmentRow("GradientMap", "Gradient Map", "gradient map", kClassGradientMap),
    adjustmentRow("HueSaturation", "Hue/Saturation", "hue/saturation", kClassHueSaturation),
    adjustmentRow("Invert", "Invert", "invert", kClassInvert),
    adjustmentRow("Levels", "Levels", "levels", kClassLevels),
    adjustmentRow("PhotoFilter", "Photo Filter", "photo filter", "photoFilter"),
    adjustmentRow("Posterize", "Posterize", "posterize", kClassPosterize),
    adjustmentRow("SelectiveColor", "Selective Color", "selective color", kClassSelectiveColor),
    adjustmentRow("Threshold", "Threshold", "threshold", kClassThreshold),
    adjustmentRow("Vibrance", "Vibrance", "vibrance", "vibrance"),
};

} // namespace

std::vector<NodeDescription> adjustmentLayerKindTestNodeTypes()
{
    return describeRows(kRows, describeGetter);
}

} // namespace adjustmentLayerKindFamily
