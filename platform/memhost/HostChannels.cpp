/*
 * Keeps a document's channel list, components in front and alphas behind, together with the ids of
 * the targeted channels. Ids come from one rising counter, so the id of a removed channel is not
 * handed out again, while positions shift as the list changes. The lookups return pointers into
 * the vector m_channels, which adding or removing a channel or changing the mode can leave
 * dangling; hold an id across such calls instead.
 */
#include "platform/memhost/HostChannels.h"

#include <algorithm>

#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

struct Component
{
    DescriptorEnumID value;
    const char16_t* name;
};

// The order returned is the panel order and thus fixes the reference indexes. RGB leaves the
// switch for the final return, which also serves a value outside the enumeration.
std::vector<Component> componentsOf(HostColorMode mode)
{
    switch (mode) {
    case HostColorMode::Cmyk:
        return {{kEnumChannelCyan, u"Cyan"},
                {kEnumChannelMagenta, u"Magenta"},
                {kEnumChannelYellow, u"Yellow"},
                {kEnumChannelBlack, u"Black"}};
    case HostColorMode::Lab:
        return {{kEnumChannelLightness, u"Lightness"}, {kEnumChannelA, u"a"}, {kEnumChannelB, u"b"}};
    case HostColorMode::Grayscale:
        // Shares its enumeration value with CMYK's "Black", so byComponent finds position 1 here
        // and position 4 in CMYK.
        return {{kEnumChannelBlack, u"Gray"}};
    case HostColorMode::Rgb:
        break;
    }
    return {{kEnumChannelRed, u"Red"}, {kEnumChannelGreen, u"Green"}, {kEnumChannelBlue, u"Blue"}};
}

} // namespace

HostChannelModel::HostChannelModel()
{
    // The list starts empty although m_mode is already Rgb; this call fills it, with ids 1 to 3.
    setMode(HostColorMode::Rgb);
}

void HostChannelModel::setMode(HostColorMode mode)
{
    m_mode = mode;
    m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                    [](const HostChannel& c) { return !c.isAlpha(); }),
                     m_channels.end());
    std::vector<HostChannel> components;
    for (const Component& c : componentsOf(mode)) {
        HostChannel channel;
        channel.id = m_nextId++;
        channel.component = c.value;
        channel.name = c.name;
        components.push_back(channel);
    }
    // Switching from RGB with one alpha (ids 1, 2, 3 and 4) to CMYK gives 5, 6, 7, 8, 4: the alpha
    // keeps its id but moves from index 4 to 5.
    m_channels.insert(m_channels.begin(), components.begin(), components.end());
    // The old targets may name components just erased, so the target list is rebuilt.
    targetComponents();
}

HostChannel* HostChannelModel::byId(std::int32_t id)
{
    for (HostChannel& c : m_channels)
        if (c.id == id)
            return &c;
    return nullptr;
}

HostChannel* HostChannelModel::byIndex(std::int64_t index)
{
    // The range is checked in 64 bits before the cast, so a huge or negative index cannot wrap to
    // a valid position.
    if (index < 1 || index > static_cast<std::int64_t>(m_channels.size()))
        return nullptr;
    return &m_channels[static_cast<std::size_t>(index - 1)];
}

HostChannel* HostChannelModel::byName(const std::u16string& name)
{
    for (HostChannel& c : m_channels)
        if (c.name == name)
            return &c;
    return nullptr;
}

HostChannel* HostChannelModel::byComponent(DescriptorEnumID component)
{
    // Alphas carry component 0, so without the isAlpha test a search for 0 would return the first
    // of them.
    for (HostChannel& c : m_channels)
        if (!c.isAlpha() && c.component == component)
            return &c;
    return nullptr;
}

std::int32_t HostChannelModel::indexOf(std::int32_t id) const
{
    for (std::size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].id == id)
            return static_cast<std::int32_t>(i) + 1;
    return 0;
}

std::int32_t HostChannelModel::addAlpha(const std::u16string& name, bool visible)
{
    HostChannel channel;
    channel.id = m_nextId++;
    channel.name = name;
    // As the panel names a new channel: the first "Alpha N" not taken.
    for (int n = 1; channel.name.empty(); ++n) {
        // With "Alpha 1" and "Alpha 3" present the loop stops at n = 2. A name that was given is
        // kept even if another channel has it.
        const std::u16string candidate = utf8ToUtf16("Alpha " + std::to_string(n));
        if (!byName(candidate))
            channel.name = candidate;
    }
    channel.visible = visible;
    m_channels.push_back(channel);
    return channel.id;
}

void HostChannelModel::remove(std::int32_t id)
{
    untarget(id);
    m_channels.erase(
        std::remove_if(m_channels.begin(), m_channels.end(), [id](const HostChannel& c) { return c.id == id; }),
        m_channels.end());
}

void HostChannelModel::target(std::int32_t id, bool extend)
{
    if (!extend)
        m_targets.clear();
    if (std::find(m_targets.begin(), m_targets.end(), id) == m_targets.end())
        m_targets.push_back(id);
    // Restores panel order whatever the order of the calls: targeting index 3 and then extending
    // with index 1 yields 1, 3.
    std::sort(m_targets.begin(), m_targets.end(),
              [this](std::int32_t a, std::int32_t b) { return indexOf(a) < indexOf(b); });
}

void HostChannelModel::untarget(std::int32_t id)
{
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), id), m_targets.end());
}

void HostChannelModel::targetComponents()
{
    m_targets.clear();
    for (const HostChannel& c : m_channels)
        if (!c.isAlpha())
            m_targets.push_back(c.id);
}
