#pragma once
// The plug-in's value types: for each port type its name and the factories of
// its settings and port data; for each file type (the parameter type id of a
// settings record) its port type; for each port type the file types it is
// stored as, the first being the one the plug-in writes. Several of the
// editor's parameter kinds collapse here: List onto Integer, FileName, Path
// and FontList onto String.
//
// Created once, on first use from any thread, and only read afterwards.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plugin/model/BaseNodePortData.h"
#include "plugin/model/BaseNodePortSettings.h"

namespace plugin {

class TypesRegistry
{
public:
    static std::shared_ptr<TypesRegistry> instance();

    // New settings of the port type with the id and the type's zero default;
    // null for an unregistered type.
    PortSettingsPtr createPortSettings(std::int32_t portType, const std::string& id) const;
    // New port data of the settings' type around them; null for an
    // unregistered type.
    PortDataPtr createPortData(const PortSettingsPtr& settings) const;

    // kNoPortTypeId for an unregistered file type.
    std::int32_t typeIdForFileType(std::int32_t fileType) const;
    // Registration order; empty for a port type without file types.
    const std::vector<std::int32_t>& fileTypesOfPortType(std::int32_t portType) const;
    bool hasFileType(std::int32_t fileType) const;
    bool hasPortType(std::int32_t portType) const;
    std::string portTypeName(std::int32_t portType) const;

    template<class Data, class Settings> void registerNodePortType(NodePortType type, const std::string& name)
    {
        PortTypeEntry entry;
        entry.name = name;
        entry.makeSettings = [](const std::string& id) { return std::make_shared<Settings>(id); };
        entry.makeData = [](const PortSettingsPtr& settings) { return std::make_shared<Data>(settings); };
        m_portTypes[static_cast<std::int32_t>(type)] = std::move(entry);
    }
    void registerFileType(std::int32_t fileType, NodePortType portType);

private:
    TypesRegistry();

    struct PortTypeEntry
    {
        std::string name;
        std::function<PortSettingsPtr(const std::string&)> makeSettings;
        std::function<PortDataPtr(const PortSettingsPtr&)> makeData;
    };

    std::map<std::int32_t, PortTypeEntry> m_portTypes;
    std::map<std::int32_t, std::int32_t> m_portTypeOfFileType;
    std::map<std::int32_t, std::vector<std::int32_t>> m_fileTypesOfPortType;
    std::set<std::int32_t> m_fileTypes;
};

} // namespace plugin
