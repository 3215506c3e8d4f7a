#include "photoshop/core/LayerLists.h"

#include <algorithm>

#include "catalogue/core/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The text ids every collector converts before it starts.
struct SectionIds
{
    DescriptorKeyID section = 0;
    DescriptorKeyID parent = 0;
    DescriptorEnumTypeID sectionType = 0;
    DescriptorEnumID content = 0;
    DescriptorEnumID start = 0;
    DescriptorEnumID end = 0;

    OSErr convert(bool withEnd)
    {
        const struct
        {
            const char* id;
            std::uint32_t* out;
        } all[] = {{kIdLayerSection, &section},         {kIdParentLayerID, &parent},
                   {kIdLayerSectionType, &sectionType}, {kIdLayerSectionContent, &content},
                   {kIdLayerSectionStart, &start},      {kIdLayerSectionEnd, &end}};
        FirstError conversions;
        for (const auto& c : all) {
            if (c.out != &end || withEnd)
                conversions.resolve(c.id, *c.out);
        }
        return conversions.status();
    }

    bool passes(std::int32_t layerType, DescriptorEnumID value) const
    {
        if (layerType == kLayersOnly)
            return value == content;
        if (layerType == kGroupsOnly)
            return value == start;
        return true;
    }
};

// How one layer is read: by reference index or by identifier.
struct LayerAt
{
    bool byIndex;
    std::int32_t number;

    OSErr read(DescriptorKeyID key, void* out, std::uint32_t* extra) const
    {
        return byIndex ? GetPropertyByIndex(number, kClassLayer, key, out, extra)
                       : GetPropertyByID(number, kClassLayer, key, out, extra);
    }
    // The layer's section value, when its type is "layerSectionType".
    bool section(const SectionIds& ids, DescriptorEnumID& value) const
    {
        std::uint32_t type = 0;
        return read(ids.section, &value, &type) == noErr && type == ids.sectionType;
    }
    bool topLevel(const SectionIds& ids) const
    {
        std::int32_t parent = 0;
        return read(ids.parent, &parent, nullptr) == noErr && parent == -1;
    }
};

void finish(std::vector<std::int32_t>& list, std::size_t from, bool reverse)
{
    if (reverse)
        std::reverse(list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
}

} // namespace

OSErr PsCollectDocumentLayerIDs(std::vector<std::int32_t>& list, bool fromTop, std::int32_t layerType,
                                bool topLevelOnly)
{
    SectionIds ids;
    std::int32_t count = 0;
    if (OSErr e = FirstError()
                      .step([&] { return ids.convert(true); })
                      .step([&] {
                          return GetOptionalPropertyOfTarget(kClassDocument, kKeyLayerCount, &count, nullptr);
                      })
                      .status())
        return e;
    bool hasBackground = false;
    const std::int32_t firstIndex = (PsHasBackgroundLayer(hasBackground) == noErr && hasBackground) ? 0 : 1;
    const std::size_t from = list.size();
    for (std::int32_t index = firstIndex; index <= count; ++index) {
        const LayerAt layer{true, index};
        std::int32_t id = 0;
        if (layer.read(kKeyLayerId, &id, nullptr) != noErr)
            continue;
        if (topLevelOnly && !layer.topLevel(ids))
            continue;
        DescriptorEnumID value = 0;
        if (!layer.section(ids, value) || value == ids.end || !ids.passes(layerType, value))
            continue;
        list.push_back(id);
    }
    finish(list, from, fromTop);
    return noErr;
}

OSErr PsCollectTargetLayerIDs(std::vector<std::int32_t>& list, bool fromTop, std::int32_t layerType,
                              bool topLevelOnly)
{
    SectionIds ids;
    DescriptorKeyID targets = 0;
    Auto_PIActionList items(false);
    std::uint32_t count = 0;
    DescriptorReader reader;
    reader.step([&] { return ids.convert(false); })
        .resolve(kIdTargetLayersIDs, targets)
        .step([&] { return GetPropertyOfTarget(kClassDocument, targets, &items.handle, nullptr); })
        .getCount(items, count);
    if (!reader.ok())
        return reader.status();
    const std::size_t from = list.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        Auto_PIActionReference reference(false);
        std::uint32_t id = 0;
        if (GetActionListSuite()->GetReference(items.get(), i, &reference.handle) != noErr ||
            GetActionReferenceSuite()->GetIdentifier(reference.get(), &id) != noErr)
            continue;
        const LayerAt layer{false, static_cast<std::int32_t>(id)};
        if (topLevelOnly && !layer.topLevel(ids))
            continue;
        DescriptorEnumID value = 0;
        if (!layer.section(ids, value) || !ids.passes(layerType, value))
            continue;
        list.push_back(static_cast<std::int32_t>(id));
    }
    finish(list, from, fromTop);
    return noErr;
}

OSErr PsCollectGroupLayerIDs(std::vector<std::int32_t>& list, std::int32_t groupIdentifier, bool fromTop,
                             std::int32_t layerType, bool nested)
{
    SectionIds ids;
    std::int32_t itemIndex = 0;
    if (OSErr e = FirstError()
                      .step([&] { return ids.convert(true); })
                      .step([&] {
                          return groupIdentifier < 0
                                     ? GetOptionalPropertyOfTarget(kClassLayer, kKeyItemIndex, &itemIndex,
                                                                   nullptr)
                                     : GetOptionalPropertyByID(groupIdentifier, kClassLayer, kKeyItemIndex,
                                                               &itemIndex, nullptr);
                      })
                      .status())
        return e;
    std::int32_t index = int32::subtractHeld(itemIndex, 1);
    if (index <= 0)
        return noErr;
    DescriptorEnumID value = 0;
    if (!LayerAt{false, groupIdentifier}.section(ids, value) || value != ids.start)
        return kErrBWer;
    bool hasBackground = false;
    if (PsHasBackgroundLayer(hasBackground) == noErr && hasBackground)
        --index;
    const std::size_t from = list.size();
    for (; index >= 0; --index) {
        const LayerAt layer{true, index};
        std::int32_t parent = 0;
        if (layer.read(ids.parent, &parent, nullptr) != noErr || !layer.section(ids, value))
            continue;
        if (value == ids.end && parent == groupIdentifier)
            break; // the group's own end marker
        std::int32_t id = 0;
        if (layer.read(kKeyLayerId, &id, nullptr) != noErr)
            continue;
        if (!nested && parent != groupIdentifier)
            continue;
        if (value == ids.end || !ids.passes(layerType, value))
            continue;
        list.push_back(id);
    }
    finish(list, from, !fromTop);
    return noErr;
}
