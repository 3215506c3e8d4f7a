#include "base/catalogue/ParameterDeclaration.h"

#include <algorithm>
#include <utility>

NeutralValueType valueTypeOfParameter(NeutralParameterType type)
{
    switch (type) {
    case NeutralParameterType::Sequence:
        return NeutralValueType::Sequence;
    case NeutralParameterType::Boolean:
        return NeutralValueType::Boolean;
    case NeutralParameterType::Integer:
    case NeutralParameterType::List:
        return NeutralValueType::Integer;
    case NeutralParameterType::Decimal:
        return NeutralValueType::Decimal;
    case NeutralParameterType::String:
    case NeutralParameterType::FileName:
    case NeutralParameterType::Path:
    case NeutralParameterType::FontList:
        return NeutralValueType::String;
    case NeutralParameterType::Color:
        return NeutralValueType::Color;
    case NeutralParameterType::Gradient:
        return NeutralValueType::Gradient;
    case NeutralParameterType::Action:
        return NeutralValueType::Action;
    case NeutralParameterType::Search:
        return NeutralValueType::Search;
    }
    return NeutralValueType::Sequence;
}

namespace {

// The value of the option at a position: the given value, or the position
// where the values list is shorter.
std::int32_t optionValue(const std::vector<std::int32_t>& values, std::size_t option)
{
    return option < values.size() ? values[option] : static_cast<std::int32_t>(option);
}

} // namespace

bool ListEntry::operator==(const ListEntry& other) const
{
    return isDefault == other.isDefault && isSeparator == other.isSeparator && intValue == other.intValue &&
           caption == other.caption;
}

std::vector<ListEntry> ParameterDeclaration::listEntries() const
{
    // Rows count separators and entries alike; options count entries only.
    // A separator row that lies before the current row was passed and no
    // longer matches, so rows beyond the last caption are dropped.
    std::vector<ListEntry> entries;
    std::size_t nextSeparator = 0;
    std::int32_t row = 0;
    std::size_t option = 0;
    while (option < listCaptions.size()) {
        if (nextSeparator < listSeparatorRows.size() && row == listSeparatorRows[nextSeparator]) {
            entries.push_back(ListEntry{false, true, 0, std::string()});
            ++nextSeparator;
        } else {
            entries.push_back(ListEntry{static_cast<std::int32_t>(option) == listDefaultOption, false,
                                        optionValue(listValues, option), listCaptions[option]});
            ++option;
        }
        ++row;
    }
    return entries;
}

std::vector<std::int32_t> ParameterDeclaration::listItemValues() const
{
    std::vector<std::int32_t> values;
    values.reserve(listCaptions.size());
    for (std::size_t option = 0; option < listCaptions.size(); ++option)
        values.push_back(optionValue(listValues, option));
    return values;
}

std::int32_t listItemValueAt(const std::vector<std::int32_t>& itemValues, std::int32_t position)
{
    // Without items of its own the list is one the running program fills
    // (contours, patterns): the position is kept for the consumer, which
    // clamps it to the list it fetches when it runs.
    if (itemValues.empty())
        return position;
    const std::int32_t last = static_cast<std::int32_t>(itemValues.size()) - 1;
    return itemValues[static_cast<std::size_t>(std::clamp(position, std::int32_t(0), last))];
}

NodeValue ParameterDeclaration::defaultValue() const
{
    switch (type) {
    case NeutralParameterType::Boolean:
        return boolDefault;
    case NeutralParameterType::Integer:
        return intDefault;
    case NeutralParameterType::List: {
        // The start option is the entry marked default, else the last; the
        // entries are the options in order (separators are never chosen),
        // so the value is read without building them.
        if (listCaptions.empty()) {
            return std::int32_t(0);
        }
        const std::size_t count = listCaptions.size();
        const std::size_t option =
            listDefaultOption >= 0 && static_cast<std::size_t>(listDefaultOption) < count
                ? static_cast<std::size_t>(listDefaultOption)
                : count - 1;
        return optionValue(listValues, option);
    }
    case NeutralParameterType::Decimal:
        return decimalDefault;
    case NeutralParameterType::String:
    case NeutralParameterType::FileName:
    case NeutralParameterType::Path:
    case NeutralParameterType::FontList:
        return textDefault;
    case NeutralParameterType::Color:
        return colorDefault;
    case NeutralParameterType::Gradient:
        return gradientDefault;
    case NeutralParameterType::Action:
        return actionDefault;
    case NeutralParameterType::Sequence:
    case NeutralParameterType::Search:
        break;
    }
    return std::monostate();
}

std::vector<std::string> splitFileFilters(const std::string& filters)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filters.size()) {
        const std::size_t end = filters.find(";;", start);
        const std::size_t stop = end == std::string::npos ? filters.size() : end;
        if (stop > start) {
            parts.push_back(filters.substr(start, stop - start));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    return parts;
}
