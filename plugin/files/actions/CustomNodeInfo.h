#pragma once
// The definition of a custom node: its name and caption, its inputs (port
// settings), its outputs and variables (VariableData), and its inner graph as
// a binary graph block. Read from and written to the JSON and binary forms of
// action files and libraries.
//
// Binary record: name, caption, description (uint32 byte count + UTF-8);
// uint16 input count, per input uint32 size + settings record; uint16 output
// count, per output uint32 size + variable record; uint32 size + variables
// block (uint16 count, per variable uint32 size + record); uint32 size +
// graph block. A count or size out of its limits is a corrupt definition and
// throws: nothing after it could be read where it belongs.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plugin/files/actions/VariableData.h"
#include "plugin/files/bytes/ByteArray.h"
#include "plugin/model/BaseNodePortSettings.h"

namespace plugin {

// A port of a custom node's Inputs or Outputs node.
struct PortInfo
{
    std::string name;
    std::int32_t type = 0;
    std::vector<std::string> list;
};

class CustomNodeInfo
{
public:
    // Entries per list, bytes per entry and per block the reader accepts.
    static constexpr std::uint32_t kMaxEntries = 1023;
    static constexpr std::uint32_t kMaxEntrySize = 104857599;
    static constexpr std::uint32_t kMaxBlockSize = 1073741823;

    virtual ~CustomNodeInfo() = default;

    // Everything but libraryId and isLibraryNode back to empty.
    void clear();

    // False (and empty) without an "info" "name"; the "algorithm" object is
    // copied into algorithm.
    bool fromJson(const rapidjson::Value& value, JsonAllocator& allocator, rapidjson::Value& algorithm);
    bool toJson(rapidjson::Value& value, JsonAllocator& allocator, const rapidjson::Value& algorithm);
    // Throws the reader's errors on short data and std::runtime_error
    // "Invalid custom node definition" for a count or size out of limits.
    bool readBinary(ByteArrayReader& reader, std::uint32_t version);
    // False, writing nothing, without a name.
    bool writeBinary(ByteVector& out);
    bool readVariables(ByteArrayReader& reader, std::uint32_t version);
    bool readVariablesFromJson(const rapidjson::Value& value);
    void addInputFromJson(const rapidjson::Value& entry);
    // Parses the held variables block when that has not happened yet.
    void ensureVariablesParsed();

    std::vector<PortInfo> inputPortsInfo() const;
    std::vector<PortInfo> outputPortsInfo() const;

    std::string name;
    std::u16string caption;
    std::set<std::int32_t> inputTypes;
    std::set<std::int32_t> outputTypes;
    std::vector<PortSettingsPtr> inputs;
    std::vector<VariableDataPtr> outputs;
    std::vector<VariableDataPtr> variables;
    bool variablesParsed = false;
    std::string libraryId;
    bool isLibraryNode = false;
    std::shared_ptr<ByteArray> variablesData;
    std::uint32_t variablesVersion = 0;
    std::shared_ptr<ByteArray> algorithmData;
    std::uint32_t algorithmVersion = 0;
};

using CustomNodeInfoPtr = std::shared_ptr<CustomNodeInfo>;

} // namespace plugin
