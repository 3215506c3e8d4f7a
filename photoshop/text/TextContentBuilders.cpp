#include "photoshop/text/TextContentBuilders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/catalogue/InputDeclaration.h"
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

const OptionTable& TextFontOptions::table()
{
    static const OptionTable fields = {
        OptionField(fontListInput(FontName, "Font:", "font")).output("font_name", "Font Name"),
        OptionField(integerInput(Size, "Size:", "size")
                        .byDefault(12)
                        .range(1, std::numeric_limits<std::int32_t>::max())
                        .units(" pt"))
            .output("font_size", "Font Size"),
        {decimalInput(Leading, "Leading:", "leading")
             .range(0.0, std::numeric_limits<double>::max())
             .step(1.0)
             .units(" pt")
             .specialValueText("(Auto)")},
        OptionField(integerInput(VerticalScale, "Vertical Scale:", "v_scale")
                        .byDefault(100)
                        .range(0, 1000)
                        .units(" %"))
            .output("vert_scale"),
        OptionField(integerInput(HorizontalScale, "Horizontal Scale:", "h_scale")
                        .byDefault(100)
                        .range(0, 1000)
                        .units(" %"))
            .output("horiz_scale"),
        OptionField(decimalInput(BaselineShift, "Baseline Shift:", "baseline_shift")
                        .range(-1296.0, 1296.0)
                        .step(1.0)
                        .units(" pt"))
            .output("base_shift"),
        {colorInput(TextColor, "Color:", "color").byDefault(Color(0, 0, 0))},
    };
    return fields;
}

OSErr PsSetTextLayerFontOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                const TextFontOptions& font, NodeInterface* node)
{
    using Font = TextFontOptions;
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        putTextLayerTarget(w, target);
        // An empty or unknown font name keeps the characters' font.
        const std::string& fontName = font.text(Font::FontName);
        TextFont found;
        const bool fontFound = !fontName.empty() && FindPhotoshopFont(fontName, found) == noErr;
        const std::int32_t size = font.integer(Font::Size);
        const double leading = font.decimal(Font::Leading);
        const double horizontalScale = font.integer(Font::HorizontalScale);
        const double verticalScale = font.integer(Font::VerticalScale);
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& layer) {
            putWrittenList(layer, kKeyTextStyleRange, [&](ListWriter& ranges) {
                ranges.putObject(kClassTextStyleRange, [&](DescriptorWriter& range) {
                    range.putInteger(kKeyFrom, int32::subtractHeld(from, 1)).putInteger(kKeyTo, to);
                    range.putObject(kKeyTextStyle, kClassTextStyle, [&](DescriptorWriter& style) {
                        if (fontFound)
                            style.putString(kIdFontPostScriptName, found.postScriptName)
                                .putString(kKeyFontName, found.family)
                                .putString(kKeyFontStyleName, found.style);
                        style.putUnitFloat(kKeySize, kUnitTypePoints, size)
                            .putUnitFloat("impliedFontSize", kUnitTypePoints, size);
                        if (leading <= 0.0)
                            style.putBoolean(kIdAutoLeading, true);
                        else
                            style.putUnitFloat(kKeyLeading, kUnitTypePoints, std::clamp(leading, 0.01, 5000.0));
                        style.putFloat(kKeyHorizontalScale, std::clamp(horizontalScale, 0.0, 1000.0))
                            .putFloat(kKeyVerticalScale, std::clamp(verticalScale, 0.0, 1000.0))
                            .putUnitFloat(kKeyBaselineShift, kUnitTypePoints,
                                          std::clamp(font.decimal(Font::BaselineShift), -1296.0, 1296.0))
                            .putRgbColor(kKeyColor, font.color(Font::TextColor));
                    });
                });
            });
        });
    });
}

OSErr PsGetTextLayerFontOptions(const LayerTarget& target, std::int32_t position, int which,
                                TextFontOptions& out)
{
    using Font = TextFontOptions;
    const TextFontOptions fallback;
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
    case Font::FontName: {
        std::string family;
        std::string styleName;
        out.text(which) = style.getString(kKeyFontName, family) == noErr &&
                                  style.getString(kKeyFontStyleName, styleName) == noErr
                              ? family + " " + styleName
                              : fallback.text(which);
        return noErr;
    }
    case Font::Size:
        out.integer(which) =
            UnitFloatOf(style, kKeySize, value) == noErr ? truncated(value) : fallback.integer(which);
        return noErr;
    case Font::Leading: {
        bool automatic = false;
        if ((BooleanOf(style, kIdAutoLeading, automatic) == noErr && automatic) ||
            UnitFloatOf(style, kKeyLeading, value) != noErr)
            value = fallback.decimal(which);
        out.decimal(which) = value;
        return noErr;
    }
    case Font::VerticalScale:
        out.integer(which) =
            FloatOf(style, kKeyVerticalScale, value) == noErr ? truncated(value) : fallback.integer(which);
        return noErr;
    case Font::HorizontalScale:
        out.integer(which) =
            FloatOf(style, kKeyHorizontalScale, value) == noErr ? truncated(value) : fallback.integer(which);
        return noErr;
    case Font::BaselineShift:
        out.decimal(which) =
            UnitFloatOf(style, kKeyBaselineShift, value) == noErr ? value : fallback.decimal(which);
        return noErr;
    case Font::TextColor:
        return styleColor(style, out.color(which));
    }
    return noErr;
}
