#pragma once
// How a node type declares its inputs. Each node type (or family) numbers its
// inputs once, in an enum that both the declaration and the callback's read
// use, and names every field it sets:
//
//     enum Input { Value, Percent };
//     d.addParameter(integerInput(Value, "Value:", "value").byDefault(3).range(-1000, 1000));
//     d.addParameter(integerInput(Percent, "Percent:", "percent").byDefault(200).step(5).units("%"));
//     ...
//     node.input(Percent, percent);
//
// Only position, caption and key are positional; a field left out keeps the
// declaration's default (no tool tip, no check box, an open range, step 1 or
// 0.1). Builders convert to ParameterDeclaration where one is expected.
#include <string>
#include <utility>
#include <vector>

#include "base/catalogue/ParameterDeclaration.h"

// The fields every input type has.
template<class Self> class InputBuilder
{
public:
    Self& tooltip(std::string text)
    {
        m_declaration.tooltip = std::move(text);
        return self();
    }
    // The input gets a use-value check box, ticked when checked is true.
    Self& checkable(bool checked = false)
    {
        m_declaration.checkable = true;
        m_declaration.checked = checked;
        return self();
    }

    const ParameterDeclaration& declaration() const { return m_declaration; }
    operator ParameterDeclaration() const { return m_declaration; }

protected:
    InputBuilder(NeutralParameterType type, std::int32_t index, std::string caption, std::string key)
    {
        m_declaration.type = type;
        m_declaration.index = index;
        m_declaration.caption = std::move(caption);
        m_declaration.key = std::move(key);
    }
    Self& self() { return static_cast<Self&>(*this); }

    ParameterDeclaration m_declaration;
};

// An input whose only own field is its default value, stored in the member
// Field of the declaration.
template<class T, T ParameterDeclaration::*Field>
class DefaultedInput : public InputBuilder<DefaultedInput<T, Field>>
{
public:
    DefaultedInput(NeutralParameterType type, std::int32_t index, std::string caption, std::string key)
        : InputBuilder<DefaultedInput<T, Field>>(type, index, std::move(caption), std::move(key))
    {}
    DefaultedInput& byDefault(T value)
    {
        this->m_declaration.*Field = std::move(value);
        return *this;
    }
};

// Integer and Decimal inputs: the same fields over their number type.
template<class T> struct NumberFields;
template<> struct NumberFields<std::int32_t>
{
    static constexpr auto type = NeutralParameterType::Integer;
    static constexpr auto defaultValue = &ParameterDeclaration::intDefault;
    static constexpr auto minimum = &ParameterDeclaration::intMinimum;
    static constexpr auto maximum = &ParameterDeclaration::intMaximum;
    static constexpr auto step = &ParameterDeclaration::intStep;
};
template<> struct NumberFields<double>
{
    static constexpr auto type = NeutralParameterType::Decimal;
    static constexpr auto defaultValue = &ParameterDeclaration::decimalDefault;
    static constexpr auto minimum = &ParameterDeclaration::decimalMinimum;
    static constexpr auto maximum = &ParameterDeclaration::decimalMaximum;
    static constexpr auto step = &ParameterDeclaration::decimalStep;
};

template<class T> class NumberInput : public InputBuilder<NumberInput<T>>
{
    using Fields = NumberFields<T>;

public:
    NumberInput(std::int32_t index, std::string caption, std::string key)
        : InputBuilder<NumberInput<T>>(Fields::type, index, std::move(caption), std::move(key))
    {}
    NumberInput& byDefault(T value)
    {
        this->m_declaration.*Fields::defaultValue = value;
        return *this;
    }
    NumberInput& range(T minimum, T maximum)
    {
        this->m_declaration.*Fields::minimum = minimum;
        this->m_declaration.*Fields::maximum = maximum;
        return *this;
    }
    NumberInput& step(T step)
    {
        this->m_declaration.*Fields::step = step;
        return *this;
    }
    // The suffix the spin box shows ("%", " px").
    NumberInput& units(std::string text)
    {
        this->m_declaration.units = std::move(text);
        return *this;
    }
    // The text the spin box shows at the minimum ("Current Layer").
    NumberInput& specialValueText(std::string text)
    {
        this->m_declaration.specialValueText = std::move(text);
        return *this;
    }
};

class StringInput : public InputBuilder<StringInput>
{
public:
    StringInput(std::int32_t index, std::string caption, std::string key);
    StringInput& byDefault(std::string text);
    // The text is script code (edited as such), not plain text.
    StringInput& script(std::int32_t textType = 1);
};

class ListInput : public InputBuilder<ListInput>
{
public:
    ListInput(std::int32_t index, std::string caption, std::string key);
    ListInput& options(std::vector<std::string> captions);
    // The option (counting options, not separators) a new node starts with.
    ListInput& byDefault(std::int32_t option);
    // Rows (counting separators and options) where a separator stands.
    ListInput& separatorsAt(std::vector<std::int32_t> rows);
    // The value of each option; options past the list have their index.
    ListInput& values(std::vector<std::int32_t> optionValues);
    // The chosen item is saved by its text too, for items that are names
    // whose list can differ between saving and running (presets).
    ListInput& keepsItemText();
};

class FileNameInput : public InputBuilder<FileNameInput>
{
public:
    FileNameInput(std::int32_t index, std::string caption, std::string key);
    FileNameInput& byDefault(std::string fileName);
    FileNameInput& dialogTitle(std::string title);
    // Entries separated by ";;" ("PNG (*.png);;JPEG (*.jpg)"), empty parts dropped.
    FileNameInput& filters(const std::string& filters);
    FileNameInput& saveDialog();
};

class PathInput : public InputBuilder<PathInput>
{
public:
    PathInput(std::int32_t index, std::string caption, std::string key);
    PathInput& byDefault(std::string path);
    PathInput& dialogTitle(std::string title);
};

// A Search input carries no default: each side keeps its own folder iterator.
class SearchInput : public InputBuilder<SearchInput>
{
public:
    SearchInput(std::int32_t index, std::string caption, std::string key);
};

using IntegerInput = NumberInput<std::int32_t>;
using DecimalInput = NumberInput<double>;
using BooleanInput = DefaultedInput<bool, &ParameterDeclaration::boolDefault>;
using ColorInput = DefaultedInput<Color, &ParameterDeclaration::colorDefault>;
using GradientInput = DefaultedInput<GradientData, &ParameterDeclaration::gradientDefault>;
using FontListInput = DefaultedInput<std::string, &ParameterDeclaration::textDefault>;
using ActionInput = DefaultedInput<ActionSelector, &ParameterDeclaration::actionDefault>;

// One entry point per parameter type.
IntegerInput integerInput(std::int32_t index, std::string caption, std::string key);
DecimalInput decimalInput(std::int32_t index, std::string caption, std::string key);
BooleanInput booleanInput(std::int32_t index, std::string caption, std::string key);
StringInput stringInput(std::int32_t index, std::string caption, std::string key);
ListInput listInput(std::int32_t index, std::string caption, std::string key);
ColorInput colorInput(std::int32_t index, std::string caption, std::string key);
GradientInput gradientInput(std::int32_t index, std::string caption, std::string key);
FileNameInput fileNameInput(std::int32_t index, std::string caption, std::string key);
PathInput pathInput(std::int32_t index, std::string caption, std::string key);
FontListInput fontListInput(std::int32_t index, std::string caption, std::string key);
ActionInput actionInput(std::int32_t index, std::string caption, std::string key);
SearchInput searchInput(std::int32_t index, std::string caption, std::string key);
