/*
 * Describes effect settings as table records and moves one field at a time between OptionValues
 * and an effect's descriptor. The field functions build records that hold the input, the key, the
 * value kind and any special rules; EffectTable keeps them by field index along with a write
 * order. writeEffectField and readEffectField look up the record and branch on its kind, so a new
 * kind needs a case in both. Reads check the class or enumeration type of what they find where the
 * value carries one, and the small read helpers above them do that work.
 */
#include "photoshop/layerstyle/EffectFields.h"

#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The gradient name every effect gradient is written under.
constexpr char kGradientName[] = "Custom";

// Brings a value to the nearest limit: with limits 0 and 100, 150 gives 100 and -5 gives 0.
double clamped(double value, double minimum, double maximum)
{
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    return value;
}

// A named object ('ShpC' or 'Ptrn' holding 'Nm  ').
void putNamed(DescriptorWriter& w, DescriptorKey key, DescriptorClassID type, const std::string& name)
{
    w.putObject(key, type, [&](DescriptorWriter& object) { object.putString(kKeyName, name); });
}

// The object under key, which must be of class wanted (else kErrBWer), read
// from here on.
DescriptorReader& objectOfClass(DescriptorReader& reader, DescriptorKeyID key, DescriptorClassID wanted,
                                Auto_PIActionDescriptor& object)
{
    // The class is checked before the reader moves into the object, so later reads in the chain do
    // not run on an object of the wrong class. The caller owns the object and must keep it alive
    // for as long as the reader is used.
    DescriptorClassID type = 0;
    return reader.getObject(key, object, type)
        .step([&] { return type != wanted ? kErrBWer : noErr; })
        .in(object);
}

OSErr readNamed(PIActionDescriptor effect, DescriptorKeyID key, DescriptorClassID wanted, std::string& name)
{
    // Reads back what putNamed writes; an object without a name is an error, not an empty name.
    Auto_PIActionDescriptor object(false);
    DescriptorReader reader(effect);
    return objectOfClass(reader, key, wanted, object).require(kKeyName).getString(kKeyName, name).status();
}

OSErr readColour(PIActionDescriptor effect, DescriptorKeyID key, Color& colour)
{
    Auto_PIActionDescriptor object(false);
    // The parts are collected apart from the result, so a failure on one of them leaves the
    // caller's colour whole. Fractions are cut off, not rounded: 127.9 becomes 127.
    double rgb[3] = {};
    DescriptorReader reader(effect);
    objectOfClass(reader, key, kClassRgbColor, object)
        .getFloat(kKeyRed, rgb[0])
        .getFloat(kKeyGreen, rgb[1])
        .getFloat(kKeyBlue, rgb[2]);
    if (reader.ok())
        colour = Color(static_cast<std::int32_t>(rgb[0]), static_cast<std::int32_t>(rgb[1]),
                       static_cast<std::int32_t>(rgb[2]));
    return reader.status();
}

// The numbering of the effect setters' blend-mode list (the number
// BlendModeToTypeID writes, which is the mode's item position there), so that
// a mode read from one effect and linked into a setter selects that mode; -1
// for a mode the list does not hold (pass through among them).
OSErr readBlendMode(PIActionDescriptor effect, DescriptorKeyID key, std::int32_t& mode)
{
    DescriptorEnumTypeID type = 0;
    DescriptorEnumID value = 0;
    DescriptorReader reader(effect);
    // The type is checked first because the value is only a blend mode within its own enumeration;
    // on an error mode keeps its former value.
    if (!reader.getEnumerated(key, type, value)
             .step([&] { return type != kEnumTypeBlendMode ? kErrBWer : noErr; })
             .ok())
        return reader.status();
    mode = TypeIDToBlendMode(value);
    return noErr;
}

OSErr readEnumeration(PIActionDescriptor effect, DescriptorKeyID key, const EffectEnumeration& table,
                      std::int32_t& number)
{
    DescriptorEnumTypeID type = 0;
    DescriptorEnumID value = 0;
    DescriptorTypeID wantedType = 0;
    DescriptorReader reader(effect);
    reader.getEnumerated(key, type, value).resolve(table.type, wantedType).step([&] {
        return type != wantedType ? kErrBWer : noErr;
    });
    if (!reader.ok())
        return reader.status();
    // The number is the position in the table: a match with the third entry gives 2. An entry that
    // cannot be resolved is skipped without shifting the others, and a value matching no entry
    // gives kErrBWer with number untouched.
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        DescriptorTypeID id = 0;
        if (table.values[i].resolve(id) == noErr && id == value) {
            number = static_cast<std::int32_t>(i);
            return noErr;
        }
    }
    return kErrBWer;
}

OSErr readCoordinate(PIActionDescriptor effect, DescriptorKeyID key, bool plain, int coordinate, double& out)
{
    Auto_PIActionDescriptor point(false);
    // Coordinate 0 is the horizontal one and any other the vertical one. The plain flag must agree
    // with how the pair was written: bare numbers for a phase, numbers with a unit for an offset.
    const DescriptorKeyID axis = coordinate == 0 ? kKeyHorizontal : kKeyVertical;
    DescriptorReader reader(effect);
    objectOfClass(reader, key, kClassPoint, point).require(axis);
    return (plain ? reader.getFloat(axis, out) : reader.getUnitFloat(axis, out)).status();
}

// The record of one field: its option record starting from start, and its
// kind.
EffectRecord recordOf(const ParameterDeclaration& input, DescriptorKey key, NodeValue start, EffectValue kind)
{
    EffectRecord r{OptionField(input, key, std::move(start)), kind};
    // The setters read a field's input whole, or its default where it cannot
    // be read (its start is the getters' empty value).
    r.field.inputKind = OptionInputKind::ValueOrDefault;
    return r;
}

// A field whose input is a position in the running program's list of
// presets: it holds the preset's name.
EffectRecord presetRecord(const ParameterDeclaration& input, DescriptorKey key, EffectValue kind,
                          PresetList list)
{
    EffectRecord r = recordOf(input, key, std::string(), kind);
    r.field.inputKind = OptionInputKind::PresetName;
    r.field.presets = list;
    return r;
}

// A number field of kind: its input steps by 1.
EffectRecord numberRecord(const DecimalInput& input, DescriptorKey key, EffectValue kind)
{
    // The step is changed on a copy, so the caller's declaration keeps its own.
    ParameterDeclaration declared = input;
    declared.decimalStep = 1.0;
    return recordOf(declared, key, 0.0, kind);
}

EffectRecord unitRecord(const DecimalInput& input, DescriptorKey key, DescriptorUnitID unit)
{
    EffectRecord r = numberRecord(input, key, EffectValue::UnitFloat);
    r.unit = unit;
    return r;
}

} // namespace

EffectTable::EffectTable(std::vector<EffectRecord> records, std::vector<int> writeOrder)
    : m_records(std::move(records))
    , m_writeOrder(std::move(writeOrder))
{
    // The plain option records are copied out in the same order, so one index finds a field in
    // both lists. They come from the member because the parameter has already been moved from.
    m_fields.reserve(m_records.size());
    for (const EffectRecord& r : m_records)
        m_fields.push_back(r.field);
    // Without an order of its own a table is written in field order: three records give 0, 1, 2.
    if (m_writeOrder.empty())
        for (int field = 0; field < size(); ++field)
            m_writeOrder.push_back(field);
}

EffectRecord booleanField(const BooleanInput& input, DescriptorKey key)
{
    return recordOf(input, key, false, EffectValue::Boolean);
}

EffectRecord blendModeField(const ListInput& input, DescriptorKey key)
{
    return recordOf(input, key, std::int32_t(0), EffectValue::BlendMode);
}

EffectRecord colourField(const ColorInput& input, DescriptorKey key)
{
    return recordOf(input, key, Color(), EffectValue::Colour);
}

EffectRecord percentField(const DecimalInput& input, DescriptorKey key)
{
    return unitRecord(input, key, kUnitPercent);
}

EffectRecord pixelsField(const DecimalInput& input, DescriptorKey key)
{
    return unitRecord(input, key, kUnitPixels);
}

EffectRecord angleField(const DecimalInput& input, DescriptorKey key)
{
    return unitRecord(input, key, kUnitAngle);
}

// With skipEmpty the writer puts no contour for an empty name; without it an object with an empty
// name is written.
EffectRecord contourField(const ListInput& input, DescriptorKey key, bool skipEmpty)
{
    EffectRecord r = presetRecord(input, key, EffectValue::Contour, PresetList::Contours);
    r.skipEmpty = skipEmpty;
    return r;
}

EffectRecord patternField(const ListInput& input, DescriptorKey key)
{
    // Works on a copy because keepsItemText is called on the declaration itself, which the caller
    // passed as const.
    ListInput keeping = input;
    return presetRecord(keeping.keepsItemText(), key, EffectValue::Pattern, PresetList::Patterns);
}

EffectRecord gradientField(const GradientInput& input, DescriptorKey key)
{
    // Two different gradients are involved: the input offers the default one, while the field
    // itself starts empty. The input kind is then changed from the one recordOf gives, so that an
    // unreadable input does not fall back to the default gradient.
    GradientInput starting = input;
    // A gradient that cannot be read is the empty one, its start.
    EffectRecord r =
        recordOf(starting.byDefault(GradientData::makeDefault()), key, GradientData(), EffectValue::Gradient);
    r.field.inputKind = OptionInputKind::Value;
    return r;
}

EffectRecord enumerationField(const ListInput& input, DescriptorKey key, const EffectEnumeration& enumeration)
{
    EffectRecord r = recordOf(input, key, std::int32_t(0), EffectValue::Enumeration);
    // Only the address is kept, so the enumeration has to outlive the record and every table that
    // copies it.
    r.enumeration = &enumeration;
    return r;
}

// A pair takes two records, coordinate 0 for X and directly after it the one for Y, because the
// writer finds Y at the next index. Both need the pair's key, since each is read back by its own
// record.
EffectRecord pairField(EffectValue kind, const DecimalInput& input, DescriptorKey key, int coordinate)
{
    EffectRecord r = numberRecord(input, key, kind);
    r.coordinate = coordinate;
    return r;
}


OSErr putEnabled(Auto_PIActionDescriptor& effect, bool enabled)
{
    return effect.putBoolean(kKeyEnabled, enabled);
}

// Returns noErr without writing when the field is not set, so a caller can pass every field in
// turn. The fresh flag says that the effect is new and matters only to pairs.
OSErr writeEffectField(Auto_PIActionDescriptor& effect, const EffectTable& table, const OptionValues& values,
                       int field, bool fresh)
{
    const EffectRecord& f = table.record(field);
    const DescriptorKey& key = f.field.key;
    DescriptorWriter w(effect);
    if (f.kind == EffectValue::OffsetPair || f.kind == EffectValue::PhasePair) {
        // The Y coordinate goes with its X.
        if (f.coordinate != 0)
            return noErr;
        const bool setX = values.isSet(field);
        const bool setY = values.isSet(field + 1);
        if (!setX && !setY)
            return noErr;
        // One object replaces the whole pair: on an existing effect it holds
        // the coordinates given, on a new one both.
        const double x = values.decimal(field);
        // Y is fetched even when only X is set. With X set to 10, an existing effect gets an
        // object with the horizontal value alone, while a fresh one also gets the value Y holds
        // unset.
        const double y = values.decimal(field + 1);
        w.putObject(key, kClassPoint, [&](DescriptorWriter& point) {
            if (f.kind == EffectValue::PhasePair) {
                if (setX || fresh)
                    point.putFloat(kKeyHorizontal, x);
                if (setY || fresh)
                    point.putFloat(kKeyVertical, y);
            } else {
                if (setX || fresh)
                    point.putUnitFloat(kKeyHorizontal, kUnitPercent, x);
                if (setY || fresh)
                    point.putUnitFloat(kKeyVertical, kUnitPercent, y);
            }
        });
        return w.status();
    }
    // A negative blockedBy means no rival field; otherwise a rival that is set keeps this one from
    // being written, even if this one is set too.
    if (!values.isSet(field) || (f.blockedBy >= 0 && values.isSet(f.blockedBy)))
        return noErr;
    switch (f.kind) {
    case EffectValue::Boolean:
        w.putBoolean(key, values.boolean(field));
        break;
    case EffectValue::BlendMode:
        w.putEnumerated(key, kEnumTypeBlendMode, BlendModeToTypeID(values.integer(field)));
        break;
    case EffectValue::Colour:
        w.putRgbColor(key, values.color(field));
        break;
    case EffectValue::UnitFloat: {
        const ParameterDeclaration& in = f.field.input;
        // The limits come from the field's own input declaration, so changing the range there also
        // changes what can be written.
        w.putUnitFloat(key, f.unit, clamped(values.decimal(field), in.decimalMinimum, in.decimalMaximum));
        break;
    }
    case EffectValue::Contour:
    case EffectValue::Pattern: {
        const std::string& name = values.text(field);
        if (f.skipEmpty && name.empty())
            break;
        putNamed(w, key, f.kind == EffectValue::Contour ? kClassContour : kClassPattern, name);
        break;
    }
    case EffectValue::Gradient: {
        Auto_PIActionDescriptor gradient(false);
        // The conversion runs as a step of the writer, ahead of the put that uses its result, so
        // its error becomes the field's status.
        w.step([&] {
             return GradientDescriptor::toActionDescriptor(values.gradient(field), gradient, kGradientName);
         }).putObject(key, kClassGradientPreset, gradient);
        break;
    }
    case EffectValue::Enumeration: {
        const std::int32_t number = values.integer(field);
        const EffectEnumeration& enumeration = *f.enumeration;
        // A number outside the table picks the fallback entry: with five values, both -1 and 5 do
        // so, while 4 picks the last. The sign is tested before the cast, which would turn -1 into
        // a huge index.
        const std::size_t at = number >= 0 && static_cast<std::size_t>(number) < enumeration.values.size()
                                   ? static_cast<std::size_t>(number)
                                   : enumeration.fallback;
        w.putEnumerated(key, enumeration.type, enumeration.values[at]);
        break;
    }
    // Pairs have returned above; the cases are listed so that the switch names every kind.
    case EffectValue::OffsetPair:
    case EffectValue::PhasePair:
        break;
    }
    // Some fields replace another key of the effect. That key goes only once the new value is in,
    // so a failed put does not lose the old setting.
    if (w.status() == noErr && f.erases && descriptorHasKey(effect.get(), f.erases))
        GetActionDescriptorSuite()->Erase(effect.get(), f.erases);
    return w.status();
}

OSErr readEffectField(const Auto_PIActionDescriptor& effect, const EffectTable& table, OptionValues& values,
                      int field)
{
    const EffectRecord& f = table.record(field);
    DescriptorKeyID key = 0;
    DescriptorReader reader(effect);
    // An absent key is an error here, returned before the value is touched, so the caller can tell
    // a missing field from one that was read.
    if (!reader.resolve(f.field.key, key).require(key).ok())
        return reader.status();
    const PIActionDescriptor d = effect.get();
    switch (f.kind) {
    case EffectValue::Boolean:
        return effect.getBoolean(key, values.boolean(field));
    case EffectValue::BlendMode:
        return readBlendMode(d, key, values.integer(field));
    case EffectValue::Colour:
        return readColour(d, key, values.color(field));
    case EffectValue::UnitFloat:
        return reader.getUnitFloat(key, values.decimal(field)).status();
    case EffectValue::Contour:
        return readNamed(d, key, kClassContour, values.text(field));
    case EffectValue::Pattern:
        return readNamed(d, key, kClassPattern, values.text(field));
    case EffectValue::Gradient: {
        Auto_PIActionDescriptor object(false);
        // The class is checked before the conversion, which then reads only from a gradient
        // object.
        return objectOfClass(reader, key, kClassGradientPreset, object)
            .step([&] { return GradientDescriptor::fromActionDescriptor(values.gradient(field), object); })
            .status();
    }
    case EffectValue::Enumeration:
        return readEnumeration(d, key, *f.enumeration, values.integer(field));
    case EffectValue::OffsetPair:
    case EffectValue::PhasePair:
        // Called once for each half: the X and Y records open the same object and take one axis
        // each.
        return readCoordinate(d, key, f.kind == EffectValue::PhasePair, f.coordinate, values.decimal(field));
    }
    return noErr;
}
