#pragma once
// The binary action files (".bwb": "BWB", version, header texts, parameters,
// variables, custom-node definitions, graph block) and the graph blocks
// inside them ("ALG0", version, flags, library nodes, nodes, connections,
// waypoints from 251, comments from 252; a block without "ALG0" is the
// oldest form, version 100).
#include "plugin/files/actions/BaseNodesFile.h"

namespace plugin {

class BinaryNodesFile : public BaseNodesFile
{
public:
    // Limits of what the reader accepts.
    // The three bytes a binary action file begins with, before its version.
    static constexpr char kFileMagic[] = "BWB";
    static constexpr std::uint32_t kMaxParameters = 1024;
    static constexpr std::uint32_t kMaxRecordSize = 104857600;
    static constexpr std::uint32_t kMaxNodes = 1048575;
    static constexpr std::uint32_t kMaxGroups = 104857600;
    static constexpr std::uint32_t kMaxPoints = 1048576;

    explicit BinaryNodesFile(std::uint32_t version = kCurrentFormatVersion)
        : m_version(version)
    {}

    bool loadAll(const std::shared_ptr<ByteArray>& bytes, bool withAlgorithm,
                 const std::set<std::string>& specialNodeIds, const ParameterCallback& onParameter,
                 const VariableCallback& onVariable, const CustomNodeCallback& onCustomNode,
                 const NodesCallback& onNodes, const ConnectionsCallback& onConnections) override;
    bool loadAlgorithm(const std::shared_ptr<ByteArray>& bytes, CustomNodeTable& customNodes,
                       const std::set<std::string>& specialNodeIds, const NodesCallback& onNodes,
                       const ConnectionsCallback& onConnections) override;
    // Parameters are written as port settings records, the form loadAll
    // reads them in (a parameter's value becomes the settings' default).
    bool saveAll(std::shared_ptr<ByteArray>& out, const std::vector<VariableDataPtr>& parameters,
                 const std::vector<VariableDataPtr>& variables, const CustomNodeTable& customNodes,
                 const NodeTable& nodes, const ConnectionTable& outToIn) override;
    bool saveAlgorithm(std::shared_ptr<ByteArray>& out, const NodeTable& nodes,
                       const ConnectionTable& outToIn) override;

    std::uint32_t version() const { return m_version; }
    const std::shared_ptr<ByteArray>& algorithm() const { return m_algorithm; }

private:
    bool readGraph(ByteArrayReader& reader, CustomNodeTable& customNodes, const std::set<std::string>& specialNodeIds,
                   const NodesCallback& onNodes, const ConnectionsCallback& onConnections);
    // Appends the graph block saveAlgorithm gives to bytes.
    void writeAlgorithm(ByteVector& bytes, const NodeTable& nodes, const ConnectionTable& outToIn) const;

    std::uint32_t m_version;
    std::shared_ptr<ByteArray> m_algorithm;
};

// Port settings of a parameter given as a variable: its id, type and value
// as the default.
PortSettingsPtr parameterSettingsOf(const VariableData& parameter);

} // namespace plugin
