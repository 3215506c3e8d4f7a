#pragma once
// The small JSON helpers that the plug-in's readers and writers of node
// settings and action files share.
#include <cstring>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "plugin/model/NodeModelTypes.h"

namespace plugin {

// The member `name` of a JSON object (the first of that name); nullptr when
// there is none or the value is not an object. The name's length is known
// where it is a literal, so each member costs a length test and a compare
// of that many bytes rather than a measure of the name and a call.
inline const rapidjson::Value* jsonMember(const rapidjson::Value& object, std::string_view name)
{
    if (!object.IsObject())
        return nullptr;
    for (const auto& member : object.GetObject()) {
        if (member.name.GetStringLength() == name.size() &&
            std::memcmp(member.name.GetString(), name.data(), name.size()) == 0)
            return &member.value;
    }
    return nullptr;
}

// A JSON string holding a copy of `value`.
inline rapidjson::Value jsonText(const std::string& value, JsonAllocator& allocator)
{
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
}

} // namespace plugin
