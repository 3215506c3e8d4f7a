#pragma once
// How the options classes map their fields onto an effect descriptor. Each
// class has one table of records, one record a field, numbered by the class's
// Field enum: the field's option record (photoshop/core/OptionFields.h: the
// setter's input, from which the getter's output comes too, and the key) and
// the kind of value the descriptor holds under the key. The setter's inputs
// and the getter's outputs follow the table's order; the fields are written
// in the effect's key order, which the table gives where it is another.
//
// A pair of coordinates sharing one 'Pnt ' object ('Ofst', "phase") is two
// records, X and then Y, under the same key: X writes the object, with the Y
// it holds.
#include <cstdint>
#include <string>
#include <vector>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/OptionFields.h"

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

struct EffectRecord
{
    OptionField field;
    EffectValue kind;
    // Unit floats: the unit; a value is clamped into its input's range.
    DescriptorUnitID unit = 0;
    const EffectEnumeration* enumeration = nullptr;
    // Contours: an empty name puts nothing, set or not.
    bool skipEmpty = false;
    // Pairs: 0 the X coordinate, 1 the Y (the field after its X).
    int coordinate = 0;
    // A glow's colour and gradient exclude each other: the key this field
    // erases once it is put, and the field whose set flag keeps it from being
    // put.
    DescriptorKeyID erases = 0;
    int blockedBy = -1;
};

class EffectTable
{
public:
    // The records in field order; writeOrder lists the fields in the
    // effect's key order (a pair by its X) where that is not the field order.
    EffectTable(std::vector<EffectRecord> records, std::vector<int> writeOrder = {});

    const OptionTable& fields() const { return m_fields; }
    // The option records alone, where the kit takes a class's table.
    operator const OptionTable&() const { return m_fields; }
    const EffectRecord& record(int field) const { return m_records[static_cast<std::size_t>(field)]; }
    int size() const { return static_cast<int>(m_records.size()); }
    const std::vector<int>& writeOrder() const { return m_writeOrder; }

private:
    std::vector<EffectRecord> m_records;
    OptionTable m_fields;
    std::vector<int> m_writeOrder;
};

// Record makers over the named input builders. Every field starts from its
// type's empty value (0, false, an invalid colour, an empty gradient or
// name), whatever its input's default; every number input steps by 1.
EffectRecord booleanField(const BooleanInput& input, DescriptorKey key);
EffectRecord blendModeField(const ListInput& input, DescriptorKey key);
EffectRecord colourField(const ColorInput& input, DescriptorKey key);
EffectRecord percentField(const DecimalInput& input, DescriptorKey key);
EffectRecord pixelsField(const DecimalInput& input, DescriptorKey key);
EffectRecord angleField(const DecimalInput& input, DescriptorKey key);
// A contour or pattern list, its items the running program's presets: the
// field holds the preset's name. A pattern's list keeps its item's text.
EffectRecord contourField(const ListInput& input, DescriptorKey key, bool skipEmpty);
EffectRecord patternField(const ListInput& input, DescriptorKey key);
// A gradient input starts from the default gradient.
EffectRecord gradientField(const GradientInput& input, DescriptorKey key);
EffectRecord enumerationField(const ListInput& input, DescriptorKey key,
                              const EffectEnumeration& enumeration);
// One coordinate (0 X, 1 Y) of an OffsetPair or PhasePair.
EffectRecord pairField(EffectValue kind, const DecimalInput& input, DescriptorKey key, int coordinate);

// Puts field of values into effect when it is set (a pair: the coordinates
// that are set, both when fresh). Returns the first failing put.
OSErr writeEffectField(Auto_PIActionDescriptor& effect, const EffectTable& table, const OptionValues& values,
                       int field, bool fresh);
// Reads field out of effect into values; a failed read leaves it as it was.
OSErr readEffectField(const Auto_PIActionDescriptor& effect, const EffectTable& table, OptionValues& values,
                      int field);
// Puts 'enab' (a boolean).
OSErr putEnabled(Auto_PIActionDescriptor& effect, bool enabled);
