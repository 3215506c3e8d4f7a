#include "photoshop/text/TextContentBuilders.h"

#include <algorithm>
#include <cmath>

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/ListWriter.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextObjectReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
DescriptorWriter& putTextLayerTarget(DescriptorWriter& w, const LayerTarget& target)
{
    return w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
        return PutTextLayerReference(target.kind, target.index, target.identifier, target.name, r);
    });
}

std::int32_t truncated(double value)
{
    return static_cast<std::int32_t>(std::trunc(value));
}

// The colour of a style's 'Clr ': an RGB or CMYK object, each component
// truncated; black when a component cannot be read; kErrBWer for another
// class.
OSErr styleColor(const Auto_PIActionDescriptor& style, Color& out)
{
    Auto_PIActionDescriptor color(false);
    DescriptorClassID cls = 0;
    if (ObjectOf(style, kKeyColor, kClassRgbColor, color, &cls) != noErr) {
        out = Color(0, 0, 0);
        return noErr;
    }
    if (cls != kClassRgbColor && cls != kClassCmykColor)
        return kErrBWer;
    const bool rgb = cls == kClassRgbColor;
    const DescriptorKeyID rgbKeys[] = {kKeyRed, kKeyGreen, kKeyBlue};
    const DescriptorKeyID cmykKeys[] = {kKeyCyan, kKeyMagenta, kKeyYellow, kKeyBlack};
    std::int32_t components[4] = {0, 0, 0, 0};
    for (int i = 0; i < (rgb ? 3 : 4); ++i) {
        double value = 0.0;
        if (FloatOf(color, rgb ? rgbKeys[i] : cmykKeys[i], value) != noErr) {
            out = Color(0, 0, 0);
            return noErr;
        }
        components[i] = truncated(value);
    }
    out = rgb ? Color(components[0], components[1], components[2])
              : Color(CmykColor{components[0], components[1], components[2], components[3], 255});
    return noErr;
}
} // namespace

OSErr PsSetTextLayerText(const LayerTarget& target, const std::string& text, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        putTextLayerTarget(w, target);
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& layer) { layer.putString(kKeyText, text); });
    });
}

OSErr PsGetTextLayerText(const LayerTarget& target, std::string& text)
{
    Auto_PIActionDescriptor object(false);
    if (OSErr e = ReadTextObject(target, object))
        return e;
    return object.getString(kKeyText, text);
}

OSErr PsSetTextLayerFontOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                const std::string& fontName, std::int32_t size, double leading,
                                double horizontalScale, double verticalScale, double baselineShift,
                                const Color& color, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        putTextLayerTarget(w, target);
        // An empty or unknown font name keeps the characters' font.
        TextFont font;
        const bool fontFound = !fontName.empty() && FindPhotoshopFont(fontName, font) == noErr;
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& layer) {
            putWrittenList(layer, kKeyTextStyleRange, [&](ListWriter& ranges) {
                ranges.putObject(kClassTextStyleRange, [&](DescriptorWriter& range) {
                    range.putInteger(kKeyFrom, int32::subtractHeld(from, 1)).putInteger(kKeyTo, to);
                    range.putObject(kKeyTextStyle, kClassTextStyle, [&](DescriptorWriter& style) {
                        if (fontFound)
                            style.putString(kIdFontPostScriptName, font.postScriptName)
                                .putString(kKeyFontName, font.family)
                                .putString(kKeyFontStyleName, font.style);
                        style.putUnitFloat(kKeySize, kUnitTypePoints, size)
                            .putUnitFloat("impliedFontSize", kUnitTypePoints, size);
                        if (leading <= 0.0)
                            style.putBoolean(kIdAutoLeading, true);
                        else
                            style.putUnitFloat(kKeyLeading, kUnitTypePoints, std::clamp(leading, 0.01, 5000.0));
                        style.putFloat(kKeyHorizontalScale, std::clamp(horizontalScale, 0.0, 1000.0))
                            .putFloat(kKeyVerticalScale, std::clamp(verticalScale, 0.0, 1000.0))
                            .putUnitFloat(kKeyBaselineShift, kUnitTypePoints,
                                          std::clamp(baselineShift, -1296.0, 1296.0))
                            .putRgbColor(kKeyColor, color);
                    });
                });
            });
        });
    });
}

TextFontValue textFontValueOf(int output)
{
    return output >= 1 && output <= 6 ? static_cast<TextFontValue>(output) : TextFontValue::FontName;
}

OSErr PsGetTextLayerFontOptions(const LayerTarget& target, std::int32_t position, TextFontValue which,
                                TextFontValues& out)
{
    const TextFontValues fallback;
    Auto_PIActionDescriptor object(false);
    if (OSErr e = ReadTextObjectOfKind(target, object))
        return e;
    Auto_PIActionDescriptor style(false);
    bool found = false;
    if (OSErr e = FindStyleAt(object, kKeyTextStyleRange, kKeyTextStyle, position, style, found))
        return e;
    // A character the text does not have (past its end), or that no range
    // holds: there is no style to answer.
    if (!found)
        return kErrBWer;
    double value = 0.0;
    switch (which) {
    case TextFontValue::FontName: {
        std::string family;
        std::string styleName;
        out.fontName = style.getString(kKeyFontName, family) == noErr &&
                               style.getString(kKeyFontStyleName, styleName) == noErr
                           ? family + " " + styleName
                           : fallback.fontName;
        return noErr;
    }
    case TextFontValue::Size:
        out.size = UnitFloatOf(style, kKeySize, value) == noErr ? truncated(value) : fallback.size;
        return noErr;
    case TextFontValue::Leading: {
        bool automatic = false;
        if ((BooleanOf(style, kIdAutoLeading, automatic) == noErr && automatic) ||
            UnitFloatOf(style, kKeyLeading, value) != noErr)
            value = fallback.leading;
        out.leading = value;
        return noErr;
    }
    case TextFontValue::VerticalScale:
        out.verticalScale =
            FloatOf(style, kKeyVerticalScale, value) == noErr ? truncated(value) : fallback.verticalScale;
        return noErr;
    case TextFontValue::HorizontalScale:
        out.horizontalScale =
            FloatOf(style, kKeyHorizontalScale, value) == noErr ? truncated(value) : fallback.horizontalScale;
        return noErr;
    case TextFontValue::BaselineShift:
        out.baselineShift =
            UnitFloatOf(style, kKeyBaselineShift, value) == noErr ? value : fallback.baselineShift;
        return noErr;
    case TextFontValue::Color:
        return styleColor(style, out.color);
    }
    return noErr;
}
