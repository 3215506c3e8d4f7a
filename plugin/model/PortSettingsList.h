#pragma once
// The settings of a node's ports of one kind, in port order. Copies share one
// list until one of them changes it: every node made from its type shares the
// type's list (and its cache lines) instead of copying it and counting each
// settings object once more. Reads never unshare; only the changing members
// do, on a list this one then holds alone.
#include <cstddef>
#include <vector>

#include "plugin/model/BaseNodePortSettings.h"
#include "plugin/model/CopiedOnWrite.h"

namespace plugin {

class PortSettingsList
{
public:
    using const_iterator = std::vector<PortSettingsPtr>::const_iterator;

    std::size_t size() const { return list().size(); }
    bool empty() const { return size() == 0; }
    const PortSettingsPtr& operator[](std::size_t index) const { return list()[index]; }
    const_iterator begin() const { return list().begin(); }
    const_iterator end() const { return list().end(); }

    void push_back(const PortSettingsPtr& settings) { m_ports.owned().push_back(settings); }
    void set(std::size_t index, const PortSettingsPtr& settings) { m_ports.owned()[index] = settings; }
    // Drops the ports from first up to (not including) last.
    void erase(std::size_t first, std::size_t last)
    {
        if (first >= last)
            return;
        std::vector<PortSettingsPtr>& ports = m_ports.owned();
        ports.erase(ports.begin() + static_cast<std::ptrdiff_t>(first),
                    ports.begin() + static_cast<std::ptrdiff_t>(last));
    }
    // Room for count ports in all.
    void reserve(std::size_t count) { m_ports.owned().reserve(count); }

private:
    const std::vector<PortSettingsPtr>& list() const
    {
        static const std::vector<PortSettingsPtr> kNone;
        const std::vector<PortSettingsPtr>* ports = m_ports.get();
        return ports ? *ports : kNone;
    }

    CopiedOnWrite<std::vector<PortSettingsPtr>> m_ports;
};

} // namespace plugin
