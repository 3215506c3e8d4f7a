#include "base/catalogue/InputDeclaration.h"

StringInput::StringInput(std::int32_t index, std::string caption, std::string key)
    : InputBuilder(NeutralParameterType::String, index, std::move(caption), std::move(key))
{}

StringInput& StringInput::byDefault(std::string text)
{
    m_declaration.textDefault = std::move(text);
    return *this;
}

StringInput& StringInput::script(std::int32_t textType)
{
    m_declaration.textType = textType;
    return *this;
}

ListInput::ListInput(std::int32_t index, std::string caption, std::string key)
    : InputBuilder(NeutralParameterType::List, index, std::move(caption), std::move(key))
{}

ListInput& ListInput::options(std::vector<std::string> captions)
{
    m_declaration.listCaptions = std::move(captions);
    return *this;
}

ListInput& ListInput::byDefault(std::int32_t option)
{
    m_declaration.listDefaultOption = option;
    return *this;
}

ListInput& ListInput::separatorsAt(std::vector<std::int32_t> rows)
{
    m_declaration.listSeparatorRows = std::move(rows);
    return *this;
}

ListInput& ListInput::values(std::vector<std::int32_t> optionValues)
{
    m_declaration.listValues = std::move(optionValues);
    return *this;
}

ListInput& ListInput::keepsItemText()
{
    m_declaration.listKeepsItemText = true;
    return *this;
}

FileNameInput::FileNameInput(std::int32_t index, std::string caption, std::string key)
    : InputBuilder(NeutralParameterType::FileName, index, std::move(caption), std::move(key))
{}

FileNameInput& FileNameInput::byDefault(std::string fileName)
{
    m_declaration.textDefault = std::move(fileName);
    return *this;
}

FileNameInput& FileNameInput::dialogTitle(std::string title)
{
    m_declaration.dialogTitle = std::move(title);
    return *this;
}

FileNameInput& FileNameInput::filters(const std::string& filters)
{
    m_declaration.fileFilters = splitFileFilters(filters);
    return *this;
}

FileNameInput& FileNameInput::saveDialog()
{
    m_declaration.isSaveDialog = true;
    return *this;
}

PathInput::PathInput(std::int32_t index, std::string caption, std::string key)
    : InputBuilder(NeutralParameterType::Path, index, std::move(caption), std::move(key))
{}

PathInput& PathInput::byDefault(std::string path)
{
    m_declaration.textDefault = std::move(path);
    return *this;
}

PathInput& PathInput::dialogTitle(std::string title)
{
    m_declaration.dialogTitle = std::move(title);
    return *this;
}

SearchInput::SearchInput(std::int32_t index, std::string caption, std::string key)
    : InputBuilder(NeutralParameterType::Search, index, std::move(caption), std::move(key))
{}

IntegerInput integerInput(std::int32_t index, std::string caption, std::string key)
{
    return IntegerInput(index, std::move(caption), std::move(key));
}

DecimalInput decimalInput(std::int32_t index, std::string caption, std::string key)
{
    return DecimalInput(index, std::move(caption), std::move(key));
}

BooleanInput booleanInput(std::int32_t index, std::string caption, std::string key)
{
    return BooleanInput(NeutralParameterType::Boolean, index, std::move(caption), std::move(key));
}

StringInput stringInput(std::int32_t index, std::string caption, std::string key)
{
    return StringInput(index, std::move(caption), std::move(key));
}

ListInput listInput(std::int32_t index, std::string caption, std::string key)
{
    return ListInput(index, std::move(caption), std::move(key));
}

ColorInput colorInput(std::int32_t index, std::string caption, std::string key)
{
    return ColorInput(NeutralParameterType::Color, index, std::move(caption), std::move(key));
}

GradientInput gradientInput(std::int32_t index, std::string caption, std::string key)
{
    return GradientInput(NeutralParameterType::Gradient, index, std::move(caption), std::move(key));
}

FileNameInput fileNameInput(std::int32_t index, std::string caption, std::string key)
{
    return FileNameInput(index, std::move(caption), std::move(key));
}

PathInput pathInput(std::int32_t index, std::string caption, std::string key)
{
    return PathInput(index, std::move(caption), std::move(key));
}

FontListInput fontListInput(std::int32_t index, std::string caption, std::string key)
{
    return FontListInput(NeutralParameterType::FontList, index, std::move(caption), std::move(key));
}

ActionInput actionInput(std::int32_t index, std::string caption, std::string key)
{
    return ActionInput(NeutralParameterType::Action, index, std::move(caption), std::move(key));
}

SearchInput searchInput(std::int32_t index, std::string caption, std::string key)
{
    return SearchInput(index, std::move(caption), std::move(key));
}
