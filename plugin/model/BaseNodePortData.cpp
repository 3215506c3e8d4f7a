/*
 * Handles the part of a port value's stored forms that does not depend on its type: the type id
 * and the checked flag, which starts from the settings. Loading the binary form compares the
 * stored type id with typeId(), which the derived class supplies.
 */
#include "plugin/model/BaseNodePortData.h"

namespace plugin {

BaseNodePortData::BaseNodePortData(PortSettingsPtr settings)
    : m_settings(std::move(settings))
    , m_checked(m_settings && m_settings->isCheckable() && m_settings->isChecked())
{}

bool BaseNodePortData::saveToJson(rapidjson::Value& value, JsonAllocator& allocator) const
{
    if (!value.IsObject())
        value.SetObject();
    value.AddMember("type", rapidjson::Value(typeId()), allocator);
    if (m_settings && m_settings->isCheckable())
        value.AddMember("checked", rapidjson::Value(m_checked), allocator);
    return true;
}

bool BaseNodePortData::saveToBinData(ByteVector& out, bool withChecked) const
{
    // Unlike in the JSON form, the flag is written for a port that is not checkable too, so the
    // layout depends on withChecked alone.
    if (withChecked)
        writeBinaryBool(out, m_checked);
    writeBinaryInt32(out, typeId());
    return true;
}

bool BaseNodePortData::loadFromBinData(ByteArrayReader& reader, std::uint32_t, bool withChecked)
{
    if (withChecked)
        m_checked = reader.readBool();
    return reader.read<std::int32_t>() == typeId();
}

const rapidjson::Value* BaseNodePortData::findJsonValue(const rapidjson::Value& object) const
{
    if (!m_settings || !object.IsObject())
        return nullptr;
    const std::string id = m_settings->id();
    const auto found = object.FindMember(rapidjson::StringRef(id.c_str(), id.size()));
    return found == object.MemberEnd() ? nullptr : &found->value;
}

} // namespace plugin
