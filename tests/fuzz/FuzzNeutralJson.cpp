/*
 * Turns a neutral tree into compact JSON text by way of a temporary rapidjson document, whose
 * allocator is handed to writeNeutralJson.
 */
#include "tests/fuzz/FuzzNeutralJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

std::string jsonTextOf(const NeutralJson& value)
{
    rapidjson::Document document;
    writeNeutralJson(value, document, document.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}
