/*
 * Fills in what a command left out of a layer effect. wholeEffects takes one effect or a list of
 * them and passes each through wholeEffect, which finds the effect's row in a static table and
 * adds a default for each field the effect lacks. The small builder functions write the table's
 * rows, and defaultOf turns a row into a host value when it is needed. Keys that have only a text
 * id are looked up through the host on each use, so the table itself holds nothing that belongs to
 * one host. Values already in the effect are not overwritten.
 */
#include "platform/memhost/HostEffectDefaults.h"

#include <cstdint>
#include <vector>

#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Selects both the type of value defaultOf builds and the members of Field it reads: number for
// the flags, levels and unit floats, value for a blend mode, value with type for an enumeration,
// and none for the rest. A new kind needs its own case in defaultOf, since a kind without one
// drops through to the plain point at its end.
enum class Kind
{
    Boolean,
    BlendMode,
    Grey,    // an 'RGBC' of the one level
    Percent, // unit floats
    Pixels,
    Angle,
    Contour, // a 'ShpC' by name
    Pattern, // a 'Ptrn' by name
    Gradient,
    Enumeration,
    PercentPoint, // a 'Pnt ' of '#Prc' unit floats
    PlainPoint,   // a 'Pnt ' of plain floats
};

// A key by its code or its text id.
struct Key
{
    // A row sets one of the two: {kKeyOpacity} leaves id null, while {0, kIdPhase} leaves code 0
    // and goes by the text id.
    DescriptorKeyID code = 0;
    const char* id = nullptr;
};

// One field of an effect and the image editor's default for it.
struct Field
{
    // The order of these members matters, because the builders below and a few table rows fill a
    // Field by position.
    Key key;
    Kind kind;
    double number = 0.0; // booleans 0 or 1; a grey level; a unit float
    DescriptorEnumID value = 0;     // a blend mode or an enumeration's value
    DescriptorEnumTypeID type = 0;  // an enumeration's type
    // A field the effect holds only without this one (a glow's colour, while
    // it has a gradient).
    DescriptorKeyID unless = 0;
};

// The effect's own class is held as a Key too, since one of the effects (kIdPatternFill) is known
// by text id only.
struct EffectKind
{
    Key effect;
    std::vector<Field> fields;
};

// The flag is stored as 1.0 or 0.0, which defaultOf turns back into a boolean by comparing with
// 0.0.
Field boolean(Key key, bool on) { return {key, Kind::Boolean, on ? 1.0 : 0.0}; }
// Fixed to kKeyMode. An effect with blend modes under other keys, as the bevel has for its
// highlight and its shadow, writes those rows out in full.
Field mode(DescriptorEnumID blendMode) { return {{kKeyMode}, Kind::BlendMode, 0.0, blendMode}; }
// With unless set, the level is a default only for an effect that lacks that other key; 0 means
// the field is wanted in every case.
Field grey(Key key, double level, DescriptorKeyID unless = 0) { return {key, Kind::Grey, level, 0, 0, unless}; }
Field percent(Key key, double v) { return {key, Kind::Percent, v}; }
Field pixelLength(Key key, double v) { return {key, Kind::Pixels, v}; }
Field angle(Key key, double v) { return {key, Kind::Angle, v}; }
Field contour(Key key) { return {key, Kind::Contour}; }
Field pattern() { return {{kKeyPattern}, Kind::Pattern}; }
Field gradient() { return {{kKeyGradient}, Kind::Gradient}; }
Field enumeration(Key key, DescriptorEnumTypeID type, DescriptorEnumID value)
{
    return {key, Kind::Enumeration, 0.0, value, type};
}
Field percentPoint(Key key) { return {key, Kind::PercentPoint}; }
Field plainPoint(Key key) { return {key, Kind::PlainPoint}; }

constexpr DescriptorEnumID kMultiply = fourCharCode("Mltp");
constexpr DescriptorEnumID kScreen = fourCharCode("Scrn");

// The fields both shadows share. Called with true for the drop shadow, it adds the one field the
// inner shadow does not have, so a change to the common list reaches both effects.
std::vector<Field> shadow(bool drop)
{
    std::vector<Field> fields = {mode(kMultiply),
                                 grey({kKeyColor}, 0),
                                 percent({kKeyOpacity}, 35),
                                 angle({kKeyLightAngle}, 30),
                                 boolean({kKeyUseGlobalLight}, true),
                                 pixelLength({kKeyDistance}, 1),
                                 pixelLength({kKeyChoke}, 0),
                                 pixelLength({kKeyBlur}, 3),
                                 contour({kKeyContour}),
                                 boolean({kKeyAntiAlias}, false),
                                 percent({kKeyNoise}, 0)};
    if (drop)
        fields.push_back(boolean({0, kIdLayerConceals}, true));
    return fields;
}

// The fields both glows share; the inner glow also gets its source, with the edge as default. The
// colour row names kKeyGradient as its unless key, so a glow that came with a gradient gets no
// colour beside it.
std::vector<Field> glow(bool inner)
{
    std::vector<Field> fields = {mode(kScreen),
                                 percent({kKeyOpacity}, 35),
                                 percent({kKeyNoise}, 0),
                                 grey({kKeyColor}, 255, kKeyGradient),
                                 enumeration({kKeyGlowTechnique}, kEnumTypeGlowTechnique, kEnumTechniqueSoft),
                                 pixelLength({kKeyChoke}, 0),
                                 pixelLength({kKeyBlur}, 3),
                                 contour({kKeyContour}),
                                 boolean({kKeyAntiAlias}, false),
                                 percent({kKeyInputRange}, 50),
                                 percent({kKeyShadingNoise}, 0)};
    if (inner)
        fields.push_back(enumeration({kKeyGlowSource}, kEnumTypeGlowSource, kEnumGlowEdge));
    return fields;
}

// Every kind of effect, with its fields.
const std::vector<EffectKind>& effectKinds()
{
    // Built on the first call and kept for the life of the program, which is what lets kindOf
    // return a pointer into it. Each row is the effect's key followed by its fields, and the
    // fields are added to an effect in this order.
    static const std::vector<EffectKind> kinds = {
        {{kEffectDropShadow}, shadow(true)},
        {{kEffectInnerShadow}, shadow(false)},
        {{kEffectOuterGlow}, glow(false)},
        {{kEffectInnerGlow}, glow(true)},
        {{kEffectColorOverlay}, {mode(kEnumBlendNormal), grey({kKeyColor}, 255), percent({kKeyOpacity}, 100)}},
        {{kEffectGradientOverlay},
         {mode(kEnumBlendNormal), boolean({kKeyDither}, false), percent({kKeyOpacity}, 100), gradient(),
          boolean({kKeyReverse}, false), enumeration({kKeyType}, kEnumTypeGradientType, kEnumGradientLinear),
          boolean({kKeyAlignWithLayer}, true), angle({kKeyAngle}, 90), percent({kKeyScale}, 100),
          percentPoint({kKeyOffset})}},
        {{kEffectStroke},
         {pixelLength({kKeySize}, 1),
          enumeration({kKeyStyle}, kEnumTypeFrameStyle, kEnumStrokeInside),
          mode(kEnumBlendNormal),
          percent({kKeyOpacity}, 100),
          boolean({0, kIdOverprint}, false),
          enumeration({kKeyPaintType}, kEnumTypeFrameFill, kEnumFillSolidColor),
          grey({kKeyColor}, 0),
          gradient(),
          percentPoint({kKeyOffset}),
          boolean({kKeyReverse}, false),
          enumeration({kKeyType}, kEnumTypeGradientType, kEnumGradientLinear),
          boolean({kKeyAlignWithLayer}, true),
          angle({kKeyAngle}, 90),
          boolean({kKeyDither}, false),
          percent({kKeyScale}, 100),
          pattern(),
          percentPoint({0, kIdPhase}),
          boolean({kKeyLinked}, true)}},
        {{kEffectBevelEmboss},
         {enumeration({kKeyBevelStyle}, kEnumTypeBevelStyle, kEnumBevelInner),
          enumeration({kKeyBevelTechnique}, kEnumTypeBevelTechnique, kEnumTechniqueSoft),
          percent({kKeyStrength}, 100),
          enumeration({kKeyBevelDirection}, kEnumTypeBevelDirection, kEnumDirectionIn),
          pixelLength({kKeyBlur}, 3),
          pixelLength({kKeySoften}, 0),
          angle({kKeyLightAngle}, 30),
          angle({kKeyLightAltitude}, 30),
          boolean({kKeyUseGlobalLight}, true),
          contour({kKeyContour}),
          boolean({0, kIdAntialiasGloss}, false),
          {{kKeyHighlightMode}, Kind::BlendMode, 0.0, kScreen},
          grey({kKeyHighlightColor}, 255),
          percent({kKeyHighlightOpacity}, 50),
          {{kKeyShadowMode}, Kind::BlendMode, 0.0, kMultiply},
          grey({kKeyShadowColor}, 0),
          percent({kKeyShadowOpacity}, 50),
          // Its contour and its texture.
          boolean({0, kIdUseShape}, false),
          contour({kKeyMappingShape}),
          boolean({kKeyAntiAlias}, false),
          percent({kKeyInputRange}, 100),
          boolean({0, kIdUseTexture}, false),
          pattern(),
          plainPoint({0, kIdPhase}),
          percent({kKeyScale}, 100),
          percent({0, kIdTextureDepth}, 100),
          boolean({kKeyInvertTexture}, false),
          boolean({kKeyAlignWithLayer}, true)}},
        {{0, kIdPatternFill},
         {mode(kEnumBlendNormal), percent({kKeyOpacity}, 100), pattern(), percentPoint({0, kIdPhase}),
          angle({kKeyAngle}, 0), percent({kKeyScale}, 100), boolean({kKeyAlignWithLayer}, true)}},
        {{kEffectSatin},
         {mode(kMultiply), grey({kKeyColor}, 0), percent({kKeyOpacity}, 50), angle({kKeyLightAngle}, 90),
          pixelLength({kKeyDistance}, 21), pixelLength({kKeyBlur}, 34), contour({kKeyContour}),
          boolean({kKeyAntiAlias}, true), boolean({kKeyInvert}, true)}},
    };
    return kinds;
}

// Gives the number this host uses for a key, whether the row names it by code or by text id. Table
// keys must pass through here before they are compared with a descriptor's keys.
DescriptorTypeID keyIdOf(MemHost& host, const Key& key)
{
    return rowId(host, key.code, key.id);
}

// The preset is given by its name alone: the object has kKeyName and no other member.
HostValue namedPreset(DescriptorClassID cls, const char16_t* name)
{
    HostDescriptor d;
    d.put(kKeyName, HostValue::string(name));
    return HostValue::objectValue(cls, d);
}

// Puts the same level in red, green and blue, so 0 is black and 255 is white.
HostValue rgb(double level)
{
    HostDescriptor d;
    for (DescriptorKeyID k : {kKeyRed, kKeyGreen, kKeyBlue})
        d.put(k, HostValue::floating(level));
    return HostValue::objectValue(kClassRgbColor, d);
}

// A unit of 0 stands for no unit and gives plain floats; any other unit gives unit floats. Both
// coordinates are 0 either way.
HostValue point(DescriptorUnitID unit)
{
    HostDescriptor d;
    for (DescriptorKeyID k : {kKeyHorizontal, kKeyVertical})
        d.put(k, unit ? HostValue::unitFloat(unit, 0.0) : HostValue::floating(0.0));
    return HostValue::objectValue(kClassPoint, d);
}

// The image editor's first gradient, black to white ("Foreground to
// Background" in its default colours).
HostValue defaultGradient()
{
    // Colour stops and opacity stops are separate lists in the gradient, so each pass of the loop
    // adds one stop to both, at the same place.
    HostList colours;
    HostList opacities;
    // Two passes: location 0 gets the black stop and location 4096 the white one, each with a
    // midpoint of 50 and an opacity of 100 percent. The exact comparison with 0.0 below works
    // because the value is the literal itself and not a computed one.
    for (const double at : {0.0, 4096.0}) {
        HostDescriptor stop;
        stop.put(kKeyColor, rgb(at == 0.0 ? 0.0 : 255.0));
        stop.put(kKeyStopType, HostValue::enumerated(kEnumTypeStopType, kEnumUserStop));
        stop.put(kKeyLocation, HostValue::integer32(static_cast<std::int32_t>(at)));
        stop.put(kKeyMidpoint, HostValue::integer32(50));
        colours.items.push_back(HostValue::objectValue(kClassColorStop, stop));
        HostDescriptor opacity;
        opacity.put(kKeyOpacity, HostValue::unitFloat(kUnitPercent, 100.0));
        opacity.put(kKeyLocation, HostValue::integer32(static_cast<std::int32_t>(at)));
        opacity.put(kKeyMidpoint, HostValue::integer32(50));
        opacities.items.push_back(HostValue::objectValue(kClassOpacityStop, opacity));
    }
    HostDescriptor g;
    g.put(kKeyName, HostValue::string(u"Foreground to Background"));
    g.put(kKeyGradientForm, HostValue::enumerated(kEnumTypeGradientForm, kEnumCustomStops));
    // Smoothness is a floating value although the stop locations, on the same scale of 4096, are
    // 32-bit integers.
    g.put(kKeySmoothness, HostValue::floating(4096.0));
    g.put(kKeyColors, HostValue::listValue(colours));
    g.put(kKeyTransparency, HostValue::listValue(opacities));
    return HostValue::objectValue(kClassGradientPreset, g);
}

// Builds a new value from the row on each call, so effects filled from the same row do not depend
// on one another.
HostValue defaultOf(const Field& f)
{
    switch (f.kind) {
    case Kind::Boolean:
        return HostValue::boolValue(f.number != 0.0);
    case Kind::BlendMode:
        return HostValue::enumerated(kEnumTypeBlendMode, f.value);
    case Kind::Grey:
        return rgb(f.number);
    case Kind::Percent:
        return HostValue::unitFloat(kUnitPercent, f.number);
    case Kind::Pixels:
        return HostValue::unitFloat(kUnitPixels, f.number);
    case Kind::Angle:
        return HostValue::unitFloat(kUnitAngle, f.number);
    case Kind::Contour:
        return namedPreset(kClassContour, u"Linear");
    case Kind::Pattern:
        return namedPreset(kClassPattern, u"Bubbles");
    case Kind::Gradient:
        return defaultGradient();
    case Kind::Enumeration:
        return HostValue::enumerated(f.type, f.value);
    case Kind::PercentPoint:
        return point(kUnitPercent);
    case Kind::PlainPoint:
        break;
    }
    // Reached by PlainPoint, whose case breaks out of the switch; unit 0 asks point for
    // coordinates without a unit.
    return point(0);
}

// Compares the effect's class with each row in turn and gives null for a class the table does not
// have, which wholeEffect takes to mean that the value is no effect it knows.
const EffectKind* kindOf(MemHost& host, DescriptorClassID effect)
{
    for (const EffectKind& kind : effectKinds())
        if (keyIdOf(host, kind.effect) == effect)
            return &kind;
    return nullptr;
}

HostValue wholeEffect(MemHost& host, const HostValue& effect)
{
    // The type and the object pointer are tested before the lookup, so a value that is no object,
    // or an object value without a descriptor, comes back unchanged just as an unknown class does.
    const EffectKind* kind = effect.type == kTypeObject && effect.object ? kindOf(host, effect.id) : nullptr;
    if (!kind)
        return effect;
    // Works on a copy; the caller's effect stays as it was.
    HostDescriptor whole = *effect.object;
    const DescriptorKeyID present = host.stringId(kIdPresent);
    // Added only when absent, so an effect given with "present" or kKeyEnabled false keeps that
    // value.
    if (!whole.find(present))
        whole.put(present, HostValue::boolValue(true));
    if (!whole.find(kKeyEnabled))
        whole.put(kKeyEnabled, HostValue::boolValue(true));
    // A stroke given with only a size of 5 pixels keeps the 5 and gets every other field of its
    // row, such as 100 percent opacity. An outer glow given with only a gradient gets ten of its
    // eleven fields: the colour is passed over because its unless key is found.
    for (const Field& f : kind->fields) {
        const DescriptorKeyID key = keyIdOf(host, f.key);
        if (!whole.find(key) && !(f.unless && whole.find(f.unless)))
            whole.put(key, defaultOf(f));
    }
    return HostValue::objectValue(effect.id, whole);
}

} // namespace

HostValue wholeEffects(MemHost& host, const HostValue& value)
{
    // Anything but a filled-in list value is treated as a single effect. A list keeps its length
    // and order, with items that are no known effect copied as they are, and an empty list gives
    // an empty list.
    if (value.type != kTypeValueList || !value.list)
        return wholeEffect(host, value);
    HostList copies;
    for (const HostValue& copy : value.list->items)
        copies.items.push_back(wholeEffect(host, copy));
    return HostValue::listValue(copies);
}
