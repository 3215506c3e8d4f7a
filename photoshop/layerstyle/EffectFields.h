#pragma once
// How the options classes map their fields onto an effect descriptor: each
// class is a table of fields in its write order, each row a key, a kind of
// value, the field (and its present flag) it writes and the index by which a
// getter reads it. A pair of coordinates sharing one 'Pnt ' object ('Ofst',
// "phase") is one row with an index for each coordinate.
//
// Only the options classes' own source files include this.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/values/Color.h"
#include "model/values/GradientData.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/FirstError.h"

enum class EffectValue
{
    Boolean,
    BlendMode,
    Colour,
    UnitFloat,
    Contour, // an object 'ShpC' holding 'Nm  '
    Pattern, // an object 'Ptrn' holding 'Nm  '
    Gradient,
    Enumeration,
    OffsetPair, // 'Hrzn' and 'Vrtc' as unit floats of '#Prc', unclamped
    PhasePair,  // 'Hrzn' and 'Vrtc' as plain floats
};

// An enumeration's type and its values by field number; a number outside the
// values writes the value at fallback.
struct EffectEnumeration
{
    DescriptorKey type;
    std::vector<DescriptorKey> values;
    std::size_t fallback;
};

template<class Options>
using FieldMember = std::variant<bool Options::*, std::int32_t Options::*, double Options::*,
                                 std::string Options::*, Color Options::*, GradientData Options::*>;

template<class Options> struct EffectField
{
    EffectValue kind;
    DescriptorKey key;
    std::int32_t index;
    FieldMember<Options> member;
    bool Options::*present;
    // Unit floats: the unit and the range a value is clamped into.
    DescriptorUnitID unit = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    const EffectEnumeration* enumeration = nullptr;
    // Contours: an empty name puts nothing, present or not.
    bool skipEmpty = false;
    // Pairs: the Y coordinate, its index and its flag.
    std::int32_t indexY = -1;
    double Options::*memberY = nullptr;
    bool Options::*presentY = nullptr;
    // A glow's colour and gradient exclude each other: the key this field
    // erases once it is put, and the flag that keeps it from being put.
    DescriptorKeyID erases = 0;
    bool Options::*blockedBy = nullptr;
};

// Type-erased access to one row for the shared write and read code.
struct FieldAccess
{
    EffectValue kind;
    DescriptorKey key;
    DescriptorUnitID unit;
    double minimum;
    double maximum;
    const EffectEnumeration* enumeration;
    bool skipEmpty;
    DescriptorKeyID erases;
    bool present;
    bool blocked;
    // The field (a pair: X), and for a pair its Y coordinate.
    std::variant<bool*, std::int32_t*, double*, std::string*, Color*, GradientData*> value;
    double* valueY;
    bool presentY;
};

template<class Options> FieldAccess accessOf(Options& options, const EffectField<Options>& field)
{
    FieldAccess a{field.kind,     field.key,       field.unit,
                  field.minimum,  field.maximum,   field.enumeration,
                  field.skipEmpty, field.erases,   field.present ? options.*field.present : false,
                  field.blockedBy ? options.*field.blockedBy : false,
                  {},             nullptr,         false};
    std::visit([&](auto member) { a.value = &(options.*member); }, field.member);
    if (field.memberY) {
        a.valueY = &(options.*field.memberY);
        a.presentY = options.*field.presentY;
    }
    return a;
}

// Puts one row into effect: its value when present (a pair: the coordinates
// that are present, both when fresh). Returns the first failing put.
OSErr writeEffectField(Auto_PIActionDescriptor& effect, const FieldAccess& field, bool fresh);
// Reads coordinate (0 X, 1 Y) of one row out of effect.
OSErr readEffectField(const Auto_PIActionDescriptor& effect, const FieldAccess& field, int coordinate);
// Puts 'enab' (a boolean).
OSErr putEnabled(Auto_PIActionDescriptor& effect, bool enabled);

// 'enab', then every row in table order.
template<class Options>
OSErr writeEffectFields(Options& options, const std::vector<EffectField<Options>>& fields,
                        Auto_PIActionDescriptor& effect, bool fresh)
{
    FirstError puts;
    puts.step([&] { return putEnabled(effect, options.enabled); });
    for (const EffectField<Options>& field : fields)
        puts.step([&] { return writeEffectField(effect, accessOf(options, field), fresh); });
    return puts.status();
}

// The row whose index (or Y index) is field; 0 without reading for an index
// no row has.
template<class Options>
OSErr readEffectFields(Options& options, const std::vector<EffectField<Options>>& fields,
                       const Auto_PIActionDescriptor& effect, std::int32_t index)
{
    for (const EffectField<Options>& field : fields) {
        if (field.index == index)
            return readEffectField(effect, accessOf(options, field), 0);
        if (field.indexY >= 0 && field.indexY == index)
            return readEffectField(effect, accessOf(options, field), 1);
    }
    return noErr;
}

// Row makers.
template<class Options, class T>
EffectField<Options> fieldOf(EffectValue kind, DescriptorKey key, std::int32_t index, T Options::*member,
                             bool Options::*present)
{
    return EffectField<Options>{kind, key, index, member, present};
}
template<class Options>
EffectField<Options> unitField(DescriptorKey key, std::int32_t index, double Options::*member,
                               bool Options::*present, DescriptorUnitID unit, double minimum, double maximum)
{
    EffectField<Options> f{EffectValue::UnitFloat, key, index, member, present};
    f.unit = unit;
    f.minimum = minimum;
    f.maximum = maximum;
    return f;
}
template<class Options>
EffectField<Options> enumField(DescriptorKey key, std::int32_t index, std::int32_t Options::*member,
                               bool Options::*present, const EffectEnumeration& enumeration)
{
    EffectField<Options> f{EffectValue::Enumeration, key, index, member, present};
    f.enumeration = &enumeration;
    return f;
}
template<class Options>
EffectField<Options> pairField(EffectValue kind, DescriptorKey key, std::int32_t indexX, std::int32_t indexY,
                               double Options::*x, bool Options::*xPresent, double Options::*y,
                               bool Options::*yPresent)
{
    EffectField<Options> f{kind, key, indexX, x, xPresent};
    f.indexY = indexY;
    f.memberY = y;
    f.presentY = yPresent;
    return f;
}
