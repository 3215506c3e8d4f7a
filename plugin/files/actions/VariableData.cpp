#include "plugin/files/actions/VariableData.h"

#include "plugin/model/TypesRegistry.h"

namespace plugin {

VariableData::VariableData()
{
    setType(0);
}

void VariableData::setType(std::int32_t newType)
{
    type = newType;
    const auto registry = TypesRegistry::instance();
    value = registry->createPortData(registry->createPortSettings(newType, std::string()));
}

bool VariableData::fromJson(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return false;
    const auto typeMember = object.FindMember("type");
    const auto idMember = object.FindMember("id");
    if (typeMember == object.MemberEnd() || idMember == object.MemberEnd() || !idMember->value.IsString())
        return false;
    const std::int32_t readType = typeMember->value.IsInt() ? typeMember->value.GetInt() : kNoPortTypeId;
    if (!TypesRegistry::instance()->hasPortType(readType))
        return false;
    setType(readType);
    id.assign(idMember->value.GetString(), idMember->value.GetStringLength());
    const auto captionMember = object.FindMember("caption");
    if (captionMember != object.MemberEnd() && captionMember->value.IsString())
        caption.assign(captionMember->value.GetString(), captionMember->value.GetStringLength());
    else
        caption.clear();
    return value ? value->loadFromJson(object, false) : true;
}

void VariableData::toJson(rapidjson::Value& object, JsonAllocator& allocator) const
{
    if (!object.IsObject())
        object.SetObject();
    object.AddMember("id", rapidjson::Value(id.c_str(), static_cast<rapidjson::SizeType>(id.size()), allocator),
                     allocator);
    object.AddMember("caption",
                     rapidjson::Value(caption.c_str(), static_cast<rapidjson::SizeType>(caption.size()), allocator),
                     allocator);
    object.AddMember("type", rapidjson::Value(type), allocator);
    if (!value)
        return;
    // The value writes its own "type" too; one member of a name is enough.
    rapidjson::Value members(rapidjson::kObjectType);
    value->saveToJson(members, allocator);
    for (auto& member : members.GetObject()) {
        if (member.name != "type")
            object.AddMember(member.name, member.value, allocator);
    }
}

bool VariableData::readBinary(ByteArrayReader& reader, std::uint32_t version)
{
    const std::int32_t readType = reader.read<std::int32_t>();
    std::string readId;
    std::string readCaption;
    reader >> readId >> readCaption;
    if (!TypesRegistry::instance()->hasPortType(readType))
        return false;
    setType(readType);
    id = std::move(readId);
    caption = std::move(readCaption);
    return value ? value->loadFromBinData(reader, version, false) : true;
}

void VariableData::writeBinary(ByteVector& out) const
{
    writeBinaryInt32(out, type);
    writeBinaryString(out, id);
    writeBinaryString(out, caption);
    if (value)
        value->saveToBinData(out, false);
}

} // namespace plugin
