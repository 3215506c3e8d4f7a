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
#include <typeinfo>
#include <vector>

#include "plugin/model/BaseNodePortData.h"
#include "plugin/model/BaseNodePortSettings.h"

namespace plugin {

namespace types_registry_detail {

template<class Settings> struct OwnSettings
{
    OwnSettings(const Settings& model, const std::string& id)
        : own(model)
    {
        own.setId(id);
    }

    Settings own;
};

// Port data with its settings in the same block: the data refers to them
// without owning them (that would keep the block alive for ever), and hands
// out pointers to them that own the block.
template<class Data, class Settings>
class DataWithOwnSettings : private OwnSettings<Settings>,
                            public Data,
                            public std::enable_shared_from_this<DataWithOwnSettings<Data, Settings>>
{
public:
    DataWithOwnSettings(const Settings& model, const std::string& id)
        : OwnSettings<Settings>(model, id)
        , Data(PortSettingsPtr(PortSettingsPtr(), &this->own))
    {}

    PortSettingsPtr settings() const override
    {
        return PortSettingsPtr(this->shared_from_this(), const_cast<Settings*>(&this->own));
    }
};

} // namespace types_registry_detail

class TypesRegistry
{
public:
    static const std::shared_ptr<TypesRegistry>& instance();

    // New settings of the port type with the id and the type's zero default;
    // null for an unregistered type.
    PortSettingsPtr createPortSettings(std::int32_t portType, const std::string& id) const;
    // New port data of the settings' type around them; null for an
    // unregistered type.
    PortDataPtr createPortData(const PortSettingsPtr& settings) const;
    // New port data around a copy of model in one block with it (one
    // allocation instead of two); null for an unregistered type or settings
    // of another class than the type's (a class derived from it too). The
    // copy keeps model's id.
    PortDataPtr createPortDataWithOwnSettings(const BaseNodePortSettings& model) const;
    // What createPortDataWithOwnSettings calls for models of one port type,
    // for a caller that makes many from one model under ids of its own; null
    // for an unregistered type.
    using OwnSettingsFactory = PortDataPtr (*)(const BaseNodePortSettings& model, const std::string& id);
    OwnSettingsFactory ownSettingsFactory(std::int32_t portType) const;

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
        entry.makeDataWithOwnSettings = [](const BaseNodePortSettings& model,
                                           const std::string& id) -> PortDataPtr {
            // A copy of a class derived from the type's would lose what it adds.
            if (typeid(model) != typeid(Settings))
                return nullptr;
            return std::make_shared<types_registry_detail::DataWithOwnSettings<Data, Settings>>(
                static_cast<const Settings&>(model), id);
        };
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
        OwnSettingsFactory makeDataWithOwnSettings = nullptr;
    };

    std::map<std::int32_t, PortTypeEntry> m_portTypes;
    std::map<std::int32_t, std::int32_t> m_portTypeOfFileType;
    std::map<std::int32_t, std::vector<std::int32_t>> m_fileTypesOfPortType;
    std::set<std::int32_t> m_fileTypes;
};

} // namespace plugin
