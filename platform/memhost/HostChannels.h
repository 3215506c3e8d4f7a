#pragma once
// The channels of one host document, as the Channels panel lists them: the
// component channels of the colour mode first (RGB 'Rd  ', 'Grn ', 'Bl  ';
// CMYK 'Cyn ', 'Mgnt', 'Yllw', 'Blck'; Lab 'Lght', 'A   ', 'B   '; Grayscale
// 'Blck' named "Gray"), then the alpha channels in the order they were made.
//
// A channel's reference index and its item index 'ItmI' are its 1-based
// position in that list; the composite 'Cmps' is no entry of it. Component
// channels answer 'ChnN', 'Vsbl' and 'ItmI'; alpha channels also their
// identifier 'Idnt', which is how a reader tells them apart. The document's
// 'NmbO' counts every entry. The target channels (enumerated 'Ordn' 'Trgt')
// start as every component channel, as in a document just opened.
//
// Layer masks ('Chnl' enumerated 'Chnl' 'Msk ', the mask of the target layer)
// are kept per layer: whether the layer has one, and whether it is enabled
// ('UsrM') and linked ('Usrs') to the layer.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/photoshop/PITypes.h"

enum class HostColorMode
{
    Rgb,
    Cmyk,
    Lab,
    Grayscale,
};

struct HostChannel
{
    // The host's own number of the entry, fixed for its life; an alpha
    // channel answers it as 'Idnt'.
    std::int32_t id = 0;
    // The channel enumeration value of a component channel; 0 for an alpha.
    DescriptorEnumID component = 0;
    std::u16string name;
    bool visible = true;
    std::int32_t opacity = 50;
    bool isAlpha() const { return component == 0; }
};

struct HostLayerMask
{
    bool enabled = true;
    bool linked = true;
};

class HostChannelModel
{
public:
    // A model of the RGB mode, every component targeted.
    HostChannelModel();

    // Replaces the component channels by those of the mode (the alphas stay)
    // and targets them all.
    void setMode(HostColorMode mode);
    HostColorMode mode() const { return m_mode; }

    std::vector<HostChannel>& channels() { return m_channels; }
    const std::vector<HostChannel>& channels() const { return m_channels; }
    std::int32_t count() const { return static_cast<std::int32_t>(m_channels.size()); }

    HostChannel* byId(std::int32_t id);
    // 1-based position; null out of range.
    HostChannel* byIndex(std::int64_t index);
    HostChannel* byName(const std::u16string& name);
    HostChannel* byComponent(DescriptorEnumID component);
    // The 1-based position of the entry, 0 when there is none.
    std::int32_t indexOf(std::int32_t id) const;

    // A new alpha channel at the end; returns its id. An empty name takes the
    // first "Alpha N" that no channel has.
    std::int32_t addAlpha(const std::u16string& name, bool visible = true);
    void remove(std::int32_t id);

    // Target channels, in panel order.
    const std::vector<std::int32_t>& targets() const { return m_targets; }
    void target(std::int32_t id, bool extend);
    void untarget(std::int32_t id);
    void targetComponents();

    std::map<std::int32_t, HostLayerMask>& masks() { return m_masks; }
    const std::map<std::int32_t, HostLayerMask>& masks() const { return m_masks; }
    // The layer whose mask is the current channel (after it was made or
    // selected); 0 while the target channels are those of targets().
    std::int32_t targetMaskLayer = 0;

private:
    HostColorMode m_mode = HostColorMode::Rgb;
    std::vector<HostChannel> m_channels;
    std::vector<std::int32_t> m_targets;
    std::map<std::int32_t, HostLayerMask> m_masks;
    std::int32_t m_nextId = 1;
};
