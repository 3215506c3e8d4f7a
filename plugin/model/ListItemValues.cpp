#include "plugin/model/ListItemValues.h"

#include <exception>
#include <string>

#include "base/catalogue/ParameterSettingsKeys.h"
#include "plugin/model/JsonMembers.h"

namespace plugin {

ListItemValues listItemValuesFromJson(const rapidjson::Value& record)
{
    const rapidjson::Value* items = jsonMember(record, settingsKey::ListItems);
    if (!items || !items->IsArray())
        return nullptr;
    auto values = std::make_shared<std::vector<std::int32_t>>();
    values->reserve(items->Size());
    for (const rapidjson::Value& item : items->GetArray()) {
        if (!item.IsObject())
            continue;
        const rapidjson::Value* value = jsonMember(item, settingsKey::ListIntValue);
        const bool hasOptionKeys = value || jsonMember(item, settingsKey::ListDefault) ||
                                   jsonMember(item, settingsKey::ListStringValue);
        const rapidjson::Value* separator = jsonMember(item, settingsKey::ListSeparator);
        const bool isSeparator = separator ? separator->IsBool() && separator->GetBool() : !hasOptionKeys;
        if (isSeparator)
            continue;
        values->push_back(value && value->IsInt() ? value->GetInt() : 0);
    }
    return values;
}

ListItemValues listItemValuesFromBinData(ByteArrayReader reader)
{
    try {
        const std::uint16_t count = reader.read<std::uint16_t>();
        reader.read<std::int32_t>();
        auto values = std::make_shared<std::vector<std::int32_t>>();
        values->reserve(count);
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::int32_t value = reader.read<std::int32_t>();
            std::string text;
            if (!reader.readString(text))
                return nullptr;
            if (!reader.readBool())
                values->push_back(value);
        }
        return values;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace plugin
