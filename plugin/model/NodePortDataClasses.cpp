#include "plugin/model/NodePortDataClasses.h"

#include <iostream>

namespace plugin {

namespace port_data_detail {

void reportJsonError(const char* message)
{
    std::cerr << message << std::endl;
}

} // namespace port_data_detail

SearchNodePortData::SearchNodePortData(PortSettingsPtr settings)
    : BaseNodePortData(std::move(settings))
{}

bool SearchNodePortData::assignValue(const BaseNodePortData& other)
{
    if (other.typeId() != typeId())
        return false;
    setValue(other.value());
    return true;
}

bool SearchNodePortData::saveToJson(rapidjson::Value&, JsonAllocator&) const
{
    return true;
}

bool SearchNodePortData::loadFromJson(const rapidjson::Value&, bool)
{
    return true;
}

bool SearchNodePortData::saveToBinData(ByteVector& out, bool withChecked) const
{
    try {
        return BaseNodePortData::saveToBinData(out, withChecked);
    } catch (...) {
        return false;
    }
}

void SearchNodePortData::setValue(const ValueHolder& value)
{
    m_searcher.copySettings(std::any_cast<const Searcher&>(value));
}

SequenceNodePortData::SequenceNodePortData(PortSettingsPtr settings)
    : BaseNodePortData(std::move(settings))
{}

bool SequenceNodePortData::saveToJson(rapidjson::Value&, JsonAllocator&) const
{
    return true;
}

bool SequenceNodePortData::loadFromJson(const rapidjson::Value&, bool)
{
    return true;
}

bool SequenceNodePortData::saveToBinData(ByteVector& out, bool) const
{
    try {
        writeBinaryInt32(out, typeId());
        return true;
    } catch (...) {
        return false;
    }
}

bool SequenceNodePortData::loadFromBinData(ByteArrayReader& reader, std::uint32_t, bool)
{
    return reader.read<std::int32_t>() == typeId();
}

} // namespace plugin
