#include "photoshop/text/TypeCommandBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
// 'Prpr' of property (a code or a text id), then the text layer part.
OSErr putTextProperty(Auto_PIActionReference& r, DescriptorKey property, const LayerTarget& target)
{
    DescriptorKeyID key = 0;
    if (OSErr e = property.resolve(key))
        return e;
    if (OSErr e = r.putProperty(kClassProperty, key))
        return e;
    return PutTextLayerReference(target.kind, target.index, target.identifier, target.name, r);
}

OSErr putCurrentTextLayer(Auto_PIActionReference& r)
{
    return r.putEnumerated(kClassTextLayer, kEnumTypeOrdinal, kEnumTarget);
}

DescriptorKey antiAliasValue(std::int32_t code)
{
    switch (code) {
    case 1:
        return "antiAliasSharp";
    case 2:
        return kEnumAntiAliasCrisp;
    case 3:
        return kEnumAntiAliasStrong;
    case 4:
        return kEnumAntiAliasSmooth;
    case 5:
        return "antiAliasPlatformLCD";
    case 6:
        return "antiAliasPlatformGray";
    default:
        return kEnumAntiAliasNone;
    }
}

DescriptorEnumID orientationValue(std::int32_t code)
{
    return code == 1 ? kEnumVertical : kEnumHorizontal;
}

// The warp styles by code; 0 and any code outside the table is "warpNone".
constexpr const char* kWarpStyles[] = {
    "warpNone",      "warpArc",        "warpArcLower",   "warpArcUpper", "warpArch",    "warpBulge",
    "warpShellLower", "warpShellUpper", "warpFlag",       "warpWave",     "warpFish",    "warpRise",
    "warpFisheye",   "warpInflate",    "warpSqueeze",    "warpTwist",
};
constexpr std::int32_t kWarpStyleCount = static_cast<std::int32_t>(sizeof kWarpStyles / sizeof kWarpStyles[0]);

const char* warpStyle(std::int32_t code)
{
    return code > 0 && code < kWarpStyleCount ? kWarpStyles[code] : kWarpStyles[0];
}

// What a rasterize command rasterizes, and the part of a layer that is its
// type.
constexpr DescriptorKeyID kKeyRasterizedPart = fourCharCode("What");
constexpr DescriptorEnumID kRasterizeType = fourCharCode("Type");
} // namespace

OSErr PsSetTextAntiAlias(const LayerTarget& target, std::int32_t antiAlias, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) { return putTextProperty(r, kKeyAntiAlias, target); });
        w.putEnumerated(kKeyTo, kEnumTypeAntiAlias, antiAliasValue(antiAlias));
    });
}

OSErr PsSetTextOrientation(std::int32_t orientation, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            return putTextProperty(r, kKeyOrientation, LayerTarget::current());
        });
        w.putEnumerated(kKeyTo, kEnumTypeOrientation, orientationValue(orientation));
    });
}

OSErr PsMakeWorkPathFromText(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassPath); });
        w.putReference(kKeyFrom, putCurrentTextLayer);
    });
}

OSErr PsMakeShapeFromText(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdContentLayer); });
        w.putReference(kKeyUsing, putCurrentTextLayer);
    });
}

OSErr PsRasterizeTextLayer(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdRasterizeLayer, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, putCurrentTextLayer);
        w.putEnumerated(kKeyRasterizedPart, "rasterizeItem", kRasterizeType);
    });
}

OSErr PsSetTextTypeToParagraph(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            return putTextProperty(r, kKeyTextType, LayerTarget::current());
        });
        w.putEnumerated(kKeyTo, kKeyTextType, kIdBox);
    });
}

OSErr PsSetTextWarp(int dialog, const LayerTarget& target, std::int32_t style, std::int32_t orientation,
                    double bend, double horizontalDistortion, double verticalDistortion, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kEventSet, dialog ? kDialogDisplay : kDialogSilent, node, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, [&](Auto_PIActionReference& r) { return putTextProperty(r, "warp", target); });
            w.putObject(kKeyTo, "warp", [&](DescriptorWriter& warp) {
                warp.putEnumerated("warpStyle", "warpStyle", warpStyle(style))
                    .putEnumerated("warpRotate", kEnumTypeOrientation, orientationValue(orientation))
                    .putFloat("warpValue", bend)
                    .putFloat("warpPerspective", horizontalDistortion)
                    .putFloat("warpPerspectiveOther", verticalDistortion);
            });
        });
}
