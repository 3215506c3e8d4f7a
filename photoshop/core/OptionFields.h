#pragma once
// A command's options as one table of records, one record a field, and the
// values a command fills by index from it.
//
// A record names its field once: the node input it is read from (declared
// with the named input builders, its index the field's place in the table,
// which is the options' enum), the descriptor key a flat put writes it under,
// and, where the options start from another value than the input's default,
// that value. The catalogue kit (catalogue/commandkit/OptionInputs.h) makes a
// node's inputs and reads them from the table; the options classes put their
// fields by index, in the command's key order:
//
//     enum Field { Vibrance, Saturation };
//     const OptionTable kFields = {
//         {integerInput(Vibrance, "Vibrance:", "vibrance").range(-100, 100), "vibrance"},
//         {integerInput(Saturation, "Saturation:", "saturation").range(-100, 100), kKeySaturation},
//     };
//     ...
//     values.putFields(w, {Vibrance, Saturation}, flaggedOnly);
//
// A field a command writes inside a list or an object of its own (a Levels
// channel, a Color Balance range) has no key: its options write it by hand,
// still by index.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/catalogue/NodeValue.h"
#include "base/catalogue/ParameterDeclaration.h"
#include "photoshop/core/DescriptorKey.h"

class DescriptorWriter;

// What a field's input holds, as the catalogue kit reads it into the field.
enum class OptionInputKind
{
    // The field's value; an input that cannot be read leaves the field as
    // it was.
    Value,
    // The field's value, or the input's own default (not the field's start
    // value) where the input cannot be read.
    ValueOrDefault,
    // A position in one of the running program's lists of presets: the field
    // holds the name of the preset at it, clamped into the list (empty when
    // the list is empty); a list that keeps its item's text gives that text
    // where the node kept one.
    PresetName,
};

// The running program's lists of presets a PresetName field's input counts
// in.
enum class PresetList
{
    None,
    Contours,
    Patterns,
};

struct OptionField
{
    OptionField(ParameterDeclaration declared, DescriptorKey descriptorKey = DescriptorTypeID(0),
                NodeValue startValue = {})
        : input(std::move(declared))
        , key(descriptorKey)
        , start(std::move(startValue))
    {}

    // The getter output the field is read into where the getter names it
    // otherwise than its input: its key, and its caption where that differs
    // too.
    OptionField& output(std::string key, std::string caption = {})
    {
        outputKey = std::move(key);
        outputCaption = std::move(caption);
        return *this;
    }

    ParameterDeclaration input;
    // Where a flat put writes the field; 0 for one written by hand.
    DescriptorKey key;
    // The value the options start from; none: the input's default.
    NodeValue start;
    // The getter output's key and caption; each empty: the input's key, and
    // its caption without the closing colon.
    std::string outputKey;
    std::string outputCaption;
    // What the input holds of the field, and for a preset's name the list
    // its position counts in.
    OptionInputKind inputKind = OptionInputKind::Value;
    PresetList presets = PresetList::None;
};

using OptionTable = std::vector<OptionField>;

// The caption of the getter output a field is read into: its outputCaption,
// else its input's caption without the closing colon.
std::string optionOutputCaption(const OptionField& field);

// The values of one table's fields by index, each with the flag that says
// whether the node set it (a ticked input). They start from each record's
// start value; a value keeps its record's value type.
class OptionValues
{
public:
    explicit OptionValues(const OptionTable& table);

    const OptionTable& fields() const { return *m_table; }
    int fieldCount() const { return static_cast<int>(m_values.size()); }

    // The field's value as the type its record declares (a mismatch is a
    // programming error: std::bad_variant_access).
    std::int32_t& integer(int field) { return std::get<std::int32_t>(m_values[field]); }
    std::int32_t integer(int field) const { return std::get<std::int32_t>(m_values[field]); }
    double& decimal(int field) { return std::get<double>(m_values[field]); }
    double decimal(int field) const { return std::get<double>(m_values[field]); }
    bool& boolean(int field) { return std::get<bool>(m_values[field]); }
    bool boolean(int field) const { return std::get<bool>(m_values[field]); }
    Color& color(int field) { return std::get<Color>(m_values[field]); }
    const Color& color(int field) const { return std::get<Color>(m_values[field]); }
    GradientData& gradient(int field) { return std::get<GradientData>(m_values[field]); }
    const GradientData& gradient(int field) const { return std::get<GradientData>(m_values[field]); }
    std::string& text(int field) { return std::get<std::string>(m_values[field]); }
    const std::string& text(int field) const { return std::get<std::string>(m_values[field]); }
    // The value itself, as a node read fills it.
    NodeValue& value(int field) { return m_values[field]; }
    const NodeValue& value(int field) const { return m_values[field]; }

    bool isSet(int field) const { return m_set[field]; }
    void markSet(int field, bool set = true) { m_set[field] = set; }
    // Whether any of count fields from first is set.
    bool anySet(int first, int count) const;
    // Swaps two fields' values and flags.
    void swapFields(int a, int b);

    // Brings each Integer and Decimal field into its input's declared range.
    void clampToRanges();

    // Puts field under its record's key by its value type (Integer, Decimal,
    // Boolean, an RGB colour, a String as text), when every value is written
    // or the field is set.
    void putField(DescriptorWriter& w, int field, bool flaggedOnly = false) const;
    void putFields(DescriptorWriter& w, std::initializer_list<int> fields, bool flaggedOnly = false) const;
    // Every field, in table order.
    void putAll(DescriptorWriter& w, bool flaggedOnly = false) const;

private:
    const OptionTable* m_table;
    std::vector<NodeValue> m_values;
    std::vector<bool> m_set;
};
