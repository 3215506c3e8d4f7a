#include "catalogue/core/ParameterDeclaration.h"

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
            const std::int32_t value =
                option < listValues.size() ? listValues[option] : static_cast<std::int32_t>(option);
            entries.push_back(ListEntry{static_cast<std::int32_t>(option) == listDefaultOption, false, value,
                                        listCaptions[option]});
            ++option;
        }
        ++row;
    }
    return entries;
}

NodeValue ParameterDeclaration::defaultValue() const
{
    switch (type) {
    case NeutralParameterType::Boolean:
        return boolDefault;
    case NeutralParameterType::Integer:
        return intDefault;
    case NeutralParameterType::List: {
        // The start option is the first entry marked default, else the last.
        const std::vector<ListEntry> entries = listEntries();
        const ListEntry* chosen = nullptr;
        for (const ListEntry& entry : entries) {
            if (entry.isSeparator) {
                continue;
            }
            chosen = &entry;
            if (entry.isDefault) {
                break;
            }
        }
        return chosen ? chosen->intValue : std::int32_t(0);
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

namespace {
ParameterDeclaration common(NeutralParameterType type, std::int32_t index, const std::string& caption,
                            const std::string& key, const std::string& tooltip, bool checkable)
{
    ParameterDeclaration declaration;
    declaration.type = type;
    declaration.index = index;
    declaration.caption = caption;
    declaration.key = key;
    declaration.tooltip = tooltip;
    declaration.checkable = checkable;
    return declaration;
}
} // namespace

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

ParameterDeclaration declareBooleanParameter(std::int32_t index, const std::string& caption,
                                             const std::string& key, bool defaultValue,
                                             const std::string& tooltip, bool checkable)
{
    ParameterDeclaration d = common(NeutralParameterType::Boolean, index, caption, key, tooltip, checkable);
    d.boolDefault = defaultValue;
    return d;
}

ParameterDeclaration declareColorParameter(std::int32_t index, const std::string& caption,
                                           const std::string& key, const Color& defaultColor,
                                           const std::string& tooltip, bool checkable, bool checked)
{
    ParameterDeclaration d = common(NeutralParameterType::Color, index, caption, key, tooltip, checkable);
    d.colorDefault = defaultColor;
    d.checked = checked;
    return d;
}

ParameterDeclaration declareDecimalParameter(std::int32_t index, const std::string& caption,
                                             const std::string& key, double defaultValue,
                                             const std::string& tooltip, double minimum, double maximum,
                                             double step, const std::string& units,
                                             const std::string& specialValueText, bool checkable)
{
    ParameterDeclaration d = common(NeutralParameterType::Decimal, index, caption, key, tooltip, checkable);
    d.decimalDefault = defaultValue;
    d.decimalMinimum = minimum;
    d.decimalMaximum = maximum;
    d.decimalStep = step;
    d.units = units;
    d.specialValueText = specialValueText;
    return d;
}

ParameterDeclaration declareStringParameter(std::int32_t index, const std::string& caption,
                                            const std::string& key, const std::string& defaultText,
                                            const std::string& tooltip, bool checkable)
{
    ParameterDeclaration d = common(NeutralParameterType::String, index, caption, key, tooltip, checkable);
    d.textDefault = defaultText;
    return d;
}

ParameterDeclaration declareIntegerParameter(std::int32_t index, const std::string& caption,
                                             const std::string& key, std::int32_t defaultValue,
                                             const std::string& tooltip, std::int32_t minimum,
                                             std::int32_t maximum, std::int32_t step,
                                             const std::string& units, const std::string& specialValueText,
                                             bool checkable)
{
    ParameterDeclaration d = common(NeutralParameterType::Integer, index, caption, key, tooltip, checkable);
    d.intDefault = defaultValue;
    d.intMinimum = minimum;
    d.intMaximum = maximum;
    d.intStep = step;
    d.units = units;
    d.specialValueText = specialValueText;
    return d;
}

ParameterDeclaration declareListParameter(std::int32_t index, const std::string& caption,
                                          const std::string& key, std::int32_t defaultOption,
                                          const std::vector<std::string>& captions,
                                          const std::vector<std::int32_t>& separatorRows,
                                          const std::string& tooltip, bool checkable,
                                          const std::vector<std::int32_t>& values)
{
    ParameterDeclaration d = common(NeutralParameterType::List, index, caption, key, tooltip, checkable);
    d.listDefaultOption = defaultOption;
    d.listCaptions = captions;
    d.listSeparatorRows = separatorRows;
    d.listValues = values;
    return d;
}

ParameterDeclaration declareGradientParameter(std::int32_t index, const std::string& caption,
                                              const std::string& key, const GradientData& defaultGradient,
                                              const std::string& tooltip, bool checkable)
{
    ParameterDeclaration d = common(NeutralParameterType::Gradient, index, caption, key, tooltip, checkable);
    d.gradientDefault = defaultGradient;
    return d;
}

ParameterDeclaration declareFileNameParameter(std::int32_t index, const std::string& caption,
                                              const std::string& key, const std::string& defaultFileName,
                                              const std::string& dialogTitle, const std::string& filters,
                                              bool isSaveDialog, const std::string& tooltip)
{
    ParameterDeclaration d = common(NeutralParameterType::FileName, index, caption, key, tooltip, false);
    d.textDefault = defaultFileName;
    d.dialogTitle = dialogTitle;
    d.fileFilters = splitFileFilters(filters);
    d.isSaveDialog = isSaveDialog;
    return d;
}

ParameterDeclaration declarePathParameter(std::int32_t index, const std::string& caption,
                                          const std::string& key, const std::string& tooltip,
                                          const std::string& defaultPath, const std::string& dialogTitle)
{
    ParameterDeclaration d = common(NeutralParameterType::Path, index, caption, key, tooltip, false);
    d.textDefault = defaultPath;
    d.dialogTitle = dialogTitle;
    return d;
}

ParameterDeclaration declareFontListParameter(std::int32_t index, const std::string& caption,
                                              const std::string& key, const std::string& tooltip,
                                              const std::string& defaultFont)
{
    ParameterDeclaration d = common(NeutralParameterType::FontList, index, caption, key, tooltip, false);
    d.textDefault = defaultFont;
    return d;
}

ParameterDeclaration declareActionParameter(std::int32_t index, const std::string& caption,
                                            const std::string& key, const std::string& tooltip,
                                            const ActionSelector& defaultAction)
{
    ParameterDeclaration d = common(NeutralParameterType::Action, index, caption, key, tooltip, false);
    d.actionDefault = defaultAction;
    return d;
}

ParameterDeclaration declareSearchParameter(std::int32_t index, const std::string& caption,
                                            const std::string& key, const std::string& tooltip)
{
    return common(NeutralParameterType::Search, index, caption, key, tooltip, false);
}
