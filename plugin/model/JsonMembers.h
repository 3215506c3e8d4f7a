#pragma once
// The small JSON helpers that the plug-in's readers and writers of node
// settings and action files share.
#include <string>

#include <rapidjson/document.h>

#include "plugin/model/NodeModelTypes.h"

namespace plugin {

// The member `name` of a JSON object; nullptr when there is none or the value
// is not an object.
inline const rapidjson::Value* jsonMember(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// A JSON string holding a copy of `value`.
inline rapidjson::Value jsonText(const std::string& value, JsonAllocator& allocator)
{
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
}

} // namespace plugin
