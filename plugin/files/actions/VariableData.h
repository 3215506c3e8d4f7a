#pragma once
// One named, typed value: an action variable, a variable of a custom node's
// inner graph, or an output of a custom node.
//
// JSON: an object with "id", "caption", "type" and the value's members
// ("value"). Binary: int32 type, id and caption (uint32 byte count + UTF-8),
// the value's form without the checked byte.
#include <cstdint>
#include <memory>
#include <string>

#include "plugin/model/BaseNodePortData.h"

namespace plugin {

class VariableData
{
public:
    // Caption empty, id "value", a Boolean value.
    VariableData();

    // Sets the type and replaces the value by new port data of that type
    // (none for a type the registry does not know).
    void setType(std::int32_t type);

    // False for a missing or non-integer "type", a type the registry does
    // not know, a missing or non-string "id", or a value that refuses its
    // "value" member.
    bool fromJson(const rapidjson::Value& object);
    // Adds "id", "caption", "type" and the value's members to object.
    void toJson(rapidjson::Value& object, JsonAllocator& allocator) const;
    // False for a type the registry does not know (the strings consumed) or a
    // value that refuses the data; throws the reader's errors on short data.
    bool readBinary(ByteArrayReader& reader, std::uint32_t version);
    void writeBinary(ByteVector& out) const;

    std::string caption;
    std::string id = "value";
    std::int32_t type = 0;
    PortDataPtr value;
};

using VariableDataPtr = std::shared_ptr<VariableData>;

} // namespace plugin
