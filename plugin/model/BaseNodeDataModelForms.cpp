// The JSON and binary forms of BaseNodeDataModel.
#include "plugin/model/BaseNodeDataModel.h"

#include "base/catalogue/ParameterSettingsKeys.h"
#include "plugin/files/bytes/SizedBlock.h"

#include <exception>

namespace plugin {

void readPortDataBlock(ByteArrayReader& reader, const PortDataPtr& data, std::uint32_t version)
{
    readSizedBlock(reader, [&](ByteArrayReader& block) {
        if (!data)
            return;
        // The result is ignored and a std::exception ends here, so one unreadable block does not
        // stop the load of the others. What the port data took before failing stays: its checked
        // byte is read ahead of the type id.
        try {
            data->loadFromBinData(block, version, kWithCheckedByte);
        } catch (const std::exception&) {
        }
    });
}

void BaseNodeDataModel::readParametersJson(const rapidjson::Value& value)
{
    const auto parameters = value.FindMember("parameters");
    // Without an object under "parameters", the values and the kept item texts stay as they were.
    if (m_inputData.empty() || parameters == value.MemberEnd() || !parameters->value.IsObject())
        return;
    // Texts of an earlier load must go first, or a parameter whose new record has none would be
    // saved with the old one.
    if (m_seldomUsed)
        m_seldomUsed->itemTexts.clear();
    for (const PortDataPtr& data : m_inputData) {
        if (!data)
            continue;
        data->loadFromJson(parameters->value, true);
        // A list that keeps its item's text holds it beside the position.
        const rapidjson::Value* entry = data->findJsonValue(parameters->value);
        if (entry && entry->IsObject()) {
            const auto text = entry->FindMember(settingsKey::ListItemText);
            if (text != entry->MemberEnd() && text->value.IsString())
                seldomUsed().itemTexts[data->id()] =
                    std::string(text->value.GetString(), text->value.GetStringLength());
        }
    }
}

rapidjson::Value BaseNodeDataModel::parametersJson(JsonAllocator& allocator) const
{
    rapidjson::Value parameters(rapidjson::kObjectType);
    for (const PortDataPtr& data : m_inputData) {
        if (!data)
            continue;
        // Each record is built apart and added only once saved, so port data that reports failure
        // leaves no half-written member.
        rapidjson::Value written(rapidjson::kObjectType);
        if (!data->saveToJson(written, allocator))
            continue;
        const std::string id = data->id();
        // The key is only referenced, so its characters must outlive the document; the text, like
        // the id below, is copied through the allocator because id is a local.
        if (const std::string* text = itemText(id); text && written.IsObject())
            written.AddMember(
                rapidjson::StringRef(settingsKey::ListItemText),
                rapidjson::Value(text->c_str(), static_cast<rapidjson::SizeType>(text->size()), allocator),
                allocator);
        parameters.AddMember(rapidjson::Value(id.c_str(), static_cast<rapidjson::SizeType>(id.size()), allocator),
                             written, allocator);
    }
    return parameters;
}

bool BaseNodeDataModel::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    if (!value.IsObject())
        return true;
    if (m_hasCheckedValue) {
        const auto checked = value.FindMember("checked_value");
        // A missing or non-int value, such as 2.5 or a string, keeps the stored one.
        if (checked != value.MemberEnd() && checked->value.IsInt())
            m_checkedValue = checked->value.GetInt();
    }
    readParametersJson(value);
    return true;
}

rapidjson::Value BaseNodeDataModel::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value object(rapidjson::kObjectType);
    if (m_hasCheckedValue)
        object.AddMember("checked_value", rapidjson::Value(m_checkedValue), allocator);
    object.AddMember("parameters", parametersJson(allocator), allocator);
    return object;
}

void BaseNodeDataModel::readInputBlocks(ByteArrayReader& reader, std::uint32_t version,
                                        const std::map<std::string, std::string>* skippedIds)
{
    const std::uint16_t count = reader.read<std::uint16_t>();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::string id;
        reader >> id;
        const std::int32_t input = portIndex(PortType::In, id);
        const bool skipped = skippedIds && skippedIds->count(id);
        // An index past m_inputs, as the check-status port has, takes no data: with two regular
        // inputs, index 2 fails 2 < 2. The block is still consumed with null data, which puts the
        // reader on the next id.
        const bool read = !skipped && input >= 0 && static_cast<std::size_t>(input) < m_inputs.size();
        readPortDataBlock(reader, read ? inputPortData(static_cast<PortIndex>(input)) : nullptr, version);
    }
}

void BaseNodeDataModel::writeInputBlocks(ByteVector& out) const
{
    writeBinaryUInt16(out, static_cast<std::uint16_t>(m_inputData.size()));
    for (std::size_t i = 0; i < m_inputData.size(); ++i) {
        const PortDataPtr& data = m_inputData[i];
        // An input without port data still writes its id and an empty block, so the count above
        // holds. This relies on m_inputData and m_inputs running in parallel.
        writeBinaryString(out, data ? data->id() : m_inputs[i]->id());
        writeSizedBlock(out, [&](ByteVector& block) {
            if (data)
                data->saveToBinData(block, kWithCheckedByte);
        });
    }
}

bool BaseNodeDataModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    // The record's own flag, not this node's, tells whether an int32 follows. It is consumed even
    // when the node has no checked value, or the input count would be read from its bytes.
    if (reader.readBool()) {
        const std::int32_t value = reader.read<std::int32_t>();
        if (m_hasCheckedValue)
            m_checkedValue = value;
    }
    readInputBlocks(reader, version);
    return true;
}

bool BaseNodeDataModel::saveToBinData(ByteVector& out) const
{
    // Same order as loadFromBinData reads: a checked value of 3 with no inputs gives true, 3, then
    // a count of 0.
    writeBinaryBool(out, m_hasCheckedValue);
    if (m_hasCheckedValue)
        writeBinaryInt32(out, m_checkedValue);
    writeInputBlocks(out);
    return true;
}

} // namespace plugin
