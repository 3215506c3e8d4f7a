#include "platform/memhost/HostApplication.h"

#include "platform/memhost/HostActionSets.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr DescriptorKeyID kKeyFontStyle = kKeyFontStyleName;

class ApplicationResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost&, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        if (container || (e.form != kFormEnumerated && e.form != kFormClass))
            return kHostErrNoSuchElement;
        out.elementClass = kClassApplication;
        return noErr;
    }
    OSErr properties(MemHost& host, const ResolvedElement&, HostDescriptor& out) override
    {
        if (!host.application().answersGet)
            return kHostErrNoSuchElement;
        out = host.application().properties;
        out.put(kKeyDocumentCount, HostValue::integer32(static_cast<std::int32_t>(host.documents().documents().size())));
        return noErr;
    }
};

} // namespace

void setHostFonts(MemHost& host, const std::vector<HostFont>& fonts)
{
    auto guard = host.lock();
    HostList families;
    HostList styles;
    HostList postScriptNames;
    for (const HostFont& font : fonts) {
        families.items.push_back(HostValue::string(font.family));
        styles.items.push_back(HostValue::string(font.style));
        postScriptNames.items.push_back(HostValue::string(font.postScriptName));
    }
    HostDescriptor list;
    list.put(host.stringId(kIdFontFamilyName), HostValue::listValue(families));
    list.put(kKeyFontStyle, HostValue::listValue(styles));
    list.put(host.stringId(kIdFontPostScriptName), HostValue::listValue(postScriptNames));
    const DescriptorKeyID key = host.stringId(kIdFontList);
    host.application().properties.put(key, HostValue::objectValue(key, list));
}

void addHostPresets(MemHost& host, DescriptorClassID presetClass, const std::vector<std::u16string>& names)
{
    auto guard = host.lock();
    const DescriptorKeyID key = host.stringId(kIdPresetManager);
    HostList manager;
    if (const HostValue* existing = host.application().properties.find(key); existing && existing->list)
        manager = *existing->list;
    HostList nameList;
    for (const std::u16string& name : names)
        nameList.items.push_back(HostValue::string(name));
    HostDescriptor entry;
    entry.put(kKeyName, HostValue::listValue(nameList));
    manager.items.push_back(HostValue::objectValue(presetClass, entry));
    host.application().properties.put(key, HostValue::listValue(manager));
}

void registerApplicationResolvers(MemHost& host)
{
    host.registerResolver(kClassApplication, std::make_unique<ApplicationResolver>());
    registerActionSets(host);
}
