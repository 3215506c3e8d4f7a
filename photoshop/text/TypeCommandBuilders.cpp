/*
 * Plays the text layer commands that change a property of the layer or make something new from it.
 * The property setters share one pattern: a reference built by putTextProperty under the null key,
 * and the new value under the "to" key. The commands that make a path, a shape or pixels instead
 * point at the current text layer through putCurrentTextLayer. Small lookup functions turn node
 * codes into descriptor values and fall back to a default for codes they do not know, so an odd
 * code does not stop a command.
 */
#include "photoshop/text/TypeCommandBuilders.h"

#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
// 'Prpr' of property (a code or a text id), then the text layer part.
OSErr putTextProperty(Auto_PIActionReference& r, DescriptorKey property, const LayerTarget& target)
{
    // A text id such as "warp" has to be turned into a number before it can go into the reference;
    // a failed conversion returns before anything is put.
    DescriptorKeyID key = 0;
    if (OSErr e = property.resolve(key))
        return e;
    // The order matters: an action reference runs from the innermost part outwards, so the
    // property precedes the layer that owns it.
    if (OSErr e = r.putProperty(kClassProperty, key))
        return e;
    return PutTextLayerReference(target.kind, target.index, target.identifier, target.name, r);
}

OSErr putCurrentTextLayer(Auto_PIActionReference& r)
{
    return r.putEnumerated(kClassTextLayer, kEnumTypeOrdinal, kEnumTarget);
}

// Returns a DescriptorKey, not an enum id, because some values are four-character codes and others
// are text ids, and this type takes both.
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
// Counted from the array, so a style appended there is accepted by warpStyle without another edit;
// the list in TextWarpOptions::table must grow with it.
constexpr std::int32_t kWarpStyleCount = static_cast<std::int32_t>(sizeof kWarpStyles / sizeof kWarpStyles[0]);

const char* warpStyle(std::int32_t code)
{
    // Code 15 gives "warpTwist"; 16, 0 and -1 all give "warpNone", so the array is not indexed
    // outside its bounds.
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
        // For a make event the null key names the class to create, not an existing object; the
        // source layer goes under a key of its own, "from" here and "using" for the shape.
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassPath); });
        w.putReference(kKeyFrom, putCurrentTextLayer);
    });
}

OSErr PsMakeShapeFromText(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [](DescriptorWriter& w) {
        // The content layer class is known by a text id, hence putClassByStringID where the work
        // path uses putClass with a code.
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
        // The same code serves as the property in the reference and as the enum type of the new
        // value.
        w.putEnumerated(kKeyTo, kKeyTextType, kIdBox);
    });
}

const OptionTable& TextWarpOptions::table()
{
    // A warp amount: -100 to 100 percent.
    const auto percentInput = [](int index, const std::string& caption, const std::string& key,
                                 double value) {
        return decimalInput(index, caption, key).byDefault(value).range(-100.0, 100.0).step(1.0).units(" %");
    };
    // The style names must stay in the order of kWarpStyles, since the chosen index is the code
    // warpStyle looks up: "Flag" is 8 in both. The last three rows also carry the descriptor key
    // that putFields writes them under.
    static const OptionTable fields = {
        {listInput(Style, "Style:", "style")
             .options({"None", "Arc", "Arc Lower", "Arc Upper", "Arch", "Bulge", "Shell Lower", "Shell Upper",
                       "Flag", "Wave", "Fish", "Rise", "Fisheye", "Inflate", "Squeeze", "Twist"})
             .separatorsAt({1, 5, 10, 15})},
        {listInput(Orientation, "Orientation:", "orientation").options({"Horizontal", "Vertical"})},
        {percentInput(Bend, "Bend:", "bend", 50.0), "warpValue"},
        {percentInput(HorizontalDistortion, "Horizontal Distortion:", "h_dist", 0.0), "warpPerspective"},
        {percentInput(VerticalDistortion, "Vertical Distortion:", "v_dist", 0.0), "warpPerspectiveOther"},
    };
    return fields;
}

OSErr PsSetTextWarp(int dialog, const LayerTarget& target, const TextWarpOptions& warp, NodeInterface* node)
{
    using Warp = TextWarpOptions;
    return PlayWritten<BuilderGuard::Whole>(
        kEventSet, dialog ? kDialogDisplay : kDialogSilent, node, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, [&](Auto_PIActionReference& r) { return putTextProperty(r, "warp", target); });
            w.putObject(kKeyTo, "warp", [&](DescriptorWriter& object) {
                // Style and orientation are written by hand because they are enumerations and
                // their table rows have no descriptor key.
                object.putEnumerated("warpStyle", "warpStyle", warpStyle(warp.integer(Warp::Style)))
                    .putEnumerated("warpRotate", kEnumTypeOrientation,
                                   orientationValue(warp.integer(Warp::Orientation)));
                // The three amounts are sent whatever the style is, "warpNone" included. A new
                // amount needs a key in its table row and its index in this list.
                warp.putFields(object, {Warp::Bend, Warp::HorizontalDistortion, Warp::VerticalDistortion});
            });
        });
}
