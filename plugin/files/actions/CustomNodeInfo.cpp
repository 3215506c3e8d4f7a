#include "plugin/files/actions/CustomNodeInfo.h"

#include <stdexcept>

#include "plugin/files/bytes/SizedBlock.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/JsonMembers.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

[[noreturn]] void corrupt()
{
    throw std::runtime_error("Invalid custom node definition");
}

std::uint16_t readCount(ByteArrayReader& reader)
{
    const std::uint16_t count = reader.read<std::uint16_t>();
    if (count > CustomNodeInfo::kMaxEntries)
        corrupt();
    return count;
}

// One entry of a list: its uint32 size, then a reader over exactly its bytes.
void readEntry(ByteArrayReader& reader, const std::function<void(ByteArrayReader& entry)>& read)
{
    const std::uint32_t size = reader.read<std::uint32_t>();
    if (size == 0 || size > CustomNodeInfo::kMaxEntrySize || size > reader.remaining())
        corrupt();
    readBlockOfSize(reader, size, read);
}

// A block with its uint32 size; none for size 0.
void readBlock(ByteArrayReader& reader, std::uint32_t version, std::shared_ptr<ByteArray>& block,
               std::uint32_t& blockVersion)
{
    const std::uint32_t size = reader.read<std::uint32_t>();
    block.reset();
    blockVersion = 0;
    if (size == 0)
        return;
    if (size > CustomNodeInfo::kMaxBlockSize || !reader.readByteArray(block, size))
        corrupt();
    blockVersion = version;
}

void writeVariable(ByteVector& out, const VariableDataPtr& variable)
{
    writeSizedBlock(out, [&](ByteVector& block) { variable->writeBinary(block); });
}

} // namespace

void CustomNodeInfo::clear()
{
    name.clear();
    caption.clear();
    inputTypes.clear();
    outputTypes.clear();
    inputs.clear();
    outputs.clear();
    variables.clear();
    variablesParsed = false;
    variablesData.reset();
    variablesVersion = 0;
    algorithmData.reset();
    algorithmVersion = 0;
}

bool CustomNodeInfo::fromJson(const rapidjson::Value& value, JsonAllocator& allocator, rapidjson::Value& algorithm)
{
    clear();
    if (const rapidjson::Value* info = jsonMember(value, "info")) {
        if (const rapidjson::Value* infoName = jsonMember(*info, "name"); infoName && infoName->IsString())
            name.assign(infoName->GetString(), infoName->GetStringLength());
        if (const rapidjson::Value* infoCaption = jsonMember(*info, "caption");
            infoCaption && infoCaption->IsString())
            caption = toUtf16(std::string(infoCaption->GetString(), infoCaption->GetStringLength()));
    }
    if (name.empty()) {
        clear();
        return false;
    }
    if (const rapidjson::Value* entries = jsonMember(value, "inputs"); entries && entries->IsArray()) {
        for (const rapidjson::Value& entry : entries->GetArray()) {
            if (entry.IsObject())
                addInputFromJson(entry);
        }
    }
    if (const rapidjson::Value* entries = jsonMember(value, "outputs"); entries && entries->IsArray()) {
        for (const rapidjson::Value& entry : entries->GetArray()) {
            auto output = std::make_shared<VariableData>();
            if (entry.IsObject() && output->fromJson(entry)) {
                outputs.push_back(output);
                outputTypes.insert(output->type);
            }
        }
    }
    if (const rapidjson::Value* entries = jsonMember(value, "variables"); entries && entries->IsArray()) {
        readVariablesFromJson(*entries);
        variablesParsed = true;
    }
    if (const rapidjson::Value* graph = jsonMember(value, "algorithm"); graph && graph->IsObject())
        algorithm.CopyFrom(*graph, allocator);
    return true;
}

bool CustomNodeInfo::toJson(rapidjson::Value& value, JsonAllocator& allocator, const rapidjson::Value& algorithm)
{
    value.SetObject();
    rapidjson::Value info(rapidjson::kObjectType);
    info.AddMember("name", jsonText(name, allocator), allocator);
    if (!caption.empty())
        info.AddMember("caption", jsonText(toUtf8(caption), allocator), allocator);
    value.AddMember("info", info, allocator);
    if (!inputs.empty()) {
        rapidjson::Value entries(rapidjson::kArrayType);
        for (const PortSettingsPtr& input : inputs) {
            rapidjson::Value entry(rapidjson::kObjectType);
            input->saveToJson(entry, allocator);
            entries.PushBack(entry, allocator);
        }
        value.AddMember("inputs", entries, allocator);
    }
    if (!outputs.empty()) {
        rapidjson::Value entries(rapidjson::kArrayType);
        for (const VariableDataPtr& output : outputs) {
            rapidjson::Value entry(rapidjson::kObjectType);
            output->toJson(entry, allocator);
            entries.PushBack(entry, allocator);
        }
        value.AddMember("outputs", entries, allocator);
    }
    ensureVariablesParsed();
    rapidjson::Value entries(rapidjson::kArrayType);
    for (const VariableDataPtr& variable : variables) {
        rapidjson::Value entry(rapidjson::kObjectType);
        variable->toJson(entry, allocator);
        entries.PushBack(entry, allocator);
    }
    value.AddMember("variables", entries, allocator);
    rapidjson::Value graph;
    graph.CopyFrom(algorithm, allocator);
    value.AddMember("algorithm", graph, allocator);
    return true;
}

void CustomNodeInfo::addInputFromJson(const rapidjson::Value& entry)
{
    const auto registry = TypesRegistry::instance();
    const std::int32_t portType = registry->typeIdForFileType(readJsonPortType(entry));
    if (portType == kNoPortTypeId)
        return;
    PortSettingsPtr settings = registry->createPortSettings(portType, std::string());
    if (settings && settings->loadFromJson(entry)) {
        inputs.push_back(settings);
        inputTypes.insert(portType);
    }
}

bool CustomNodeInfo::readVariablesFromJson(const rapidjson::Value& value)
{
    if (!value.IsArray())
        return false;
    variables.clear();
    for (const rapidjson::Value& entry : value.GetArray()) {
        auto variable = std::make_shared<VariableData>();
        if (entry.IsObject() && variable->fromJson(entry)) {
            variables.push_back(variable);
            variablesParsed = true;
        }
    }
    return true;
}

bool CustomNodeInfo::readBinary(ByteArrayReader& reader, std::uint32_t version)
{
    std::string readName;
    std::string readCaption;
    std::string description;
    reader >> readName >> readCaption >> description;
    name = readName;
    caption = toUtf16(readCaption);

    inputs.clear();
    inputTypes.clear();
    for (std::uint16_t count = readCount(reader); count > 0; --count) {
        readEntry(reader, [&](ByteArrayReader& entry) {
            if (PortSettingsPtr settings = readPortSettingsFromBinData(entry, version)) {
                inputs.push_back(settings);
                inputTypes.insert(settings->typeId());
            }
        });
    }
    outputs.clear();
    outputTypes.clear();
    for (std::uint16_t count = readCount(reader); count > 0; --count) {
        readEntry(reader, [&](ByteArrayReader& entry) {
            auto output = std::make_shared<VariableData>();
            if (output->readBinary(entry, version)) {
                outputs.push_back(output);
                outputTypes.insert(output->type);
            }
        });
    }
    variables.clear();
    readBlock(reader, version, variablesData, variablesVersion);
    variablesParsed = false;
    readBlock(reader, version, algorithmData, algorithmVersion);
    return true;
}

bool CustomNodeInfo::readVariables(ByteArrayReader& reader, std::uint32_t version)
{
    variables.clear();
    for (std::uint16_t count = readCount(reader); count > 0; --count) {
        readEntry(reader, [&](ByteArrayReader& entry) {
            auto variable = std::make_shared<VariableData>();
            if (variable->readBinary(entry, version))
                variables.push_back(variable);
        });
    }
    variablesParsed = true;
    return true;
}

void CustomNodeInfo::ensureVariablesParsed()
{
    if (variablesParsed)
        return;
    // Without a block there are no variables; the definition stays one
    // without a block (written with a variables block size of 0).
    if (!variablesData) {
        variables.clear();
        return;
    }
    ByteArrayReader reader(*variablesData);
    readVariables(reader, variablesVersion);
}

bool CustomNodeInfo::writeBinary(ByteVector& out)
{
    if (name.empty())
        return false;
    writeBinaryString(out, name);
    writeBinaryString(out, toUtf8(caption));
    writeBinaryString(out, std::string());
    writeBinaryUInt16(out, static_cast<std::uint16_t>(inputs.size()));
    for (const PortSettingsPtr& input : inputs)
        writeSizedBlock(out, [&](ByteVector& block) { input->saveToBinData(block, 252); });
    writeBinaryUInt16(out, static_cast<std::uint16_t>(outputs.size()));
    for (const VariableDataPtr& output : outputs)
        writeVariable(out, output);
    if (variablesParsed) {
        writeSizedBlock(out, [&](ByteVector& block) {
            writeBinaryUInt16(block, static_cast<std::uint16_t>(variables.size()));
            for (const VariableDataPtr& variable : variables)
                writeVariable(block, variable);
        });
    } else {
        writeBinaryUInt32(out, variablesData ? static_cast<std::uint32_t>(variablesData->size()) : 0);
        if (variablesData)
            writeBinaryBytes(out, variablesData->bytes(), static_cast<std::size_t>(variablesData->size()));
    }
    writeBinaryUInt32(out, algorithmData ? static_cast<std::uint32_t>(algorithmData->size()) : 0);
    if (algorithmData)
        writeBinaryBytes(out, algorithmData->bytes(), static_cast<std::size_t>(algorithmData->size()));
    return true;
}

std::vector<PortInfo> CustomNodeInfo::inputPortsInfo() const
{
    std::vector<PortInfo> ports;
    for (const PortSettingsPtr& input : inputs)
        ports.push_back({input->id(), input->typeId(), {}});
    return ports;
}

std::vector<PortInfo> CustomNodeInfo::outputPortsInfo() const
{
    std::vector<PortInfo> ports;
    for (const VariableDataPtr& output : outputs)
        ports.push_back({output->id, output->type, {}});
    return ports;
}

} // namespace plugin
