/*
 * Resolves references to the application, its action sets and their actions, reads their
 * properties, and fills the font and preset lists among the application's properties. An element
 * stays a plain number between resolving and reading: an action set's resolver packs positions
 * into the element value, and properties unpacks and checks them again. The two setup functions
 * take the host's lock and store ordinary descriptor values, which ApplicationResolver later
 * returns with the rest.
 */
#include "platform/memhost/HostApplication.h"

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
        // The application is the outermost element, so it is refused inside a container, and it
        // has no index, name or identifier form here.
        if (container || (e.form != kFormEnumerated && e.form != kFormClass))
            return kHostErrNoSuchElement;
        out.elementClass = kClassApplication;
        return noErr;
    }
    OSErr properties(MemHost& host, const ResolvedElement&, HostDescriptor& out) override
    {
        // Only reading fails when this is switched off; resolving the application still succeeds.
        if (!host.application().answersGet)
            return kHostErrNoSuchElement;
        out = host.application().properties;
        // Added to the copy on each read, so the number follows the host's document list and is
        // not kept in the stored properties.
        out.put(kKeyDocumentCount, HostValue::integer32(static_cast<std::int32_t>(host.documents().documents().size())));
        return noErr;
    }
};

// Element value: the set's 0-based position in the high half, the action's
// 1-based index (0 for the set itself) in the low half.
class ActionSetResolver : public ElementResolver
{
public:
    // One class serves both levels: true resolves actions inside a set, false the sets themselves.
    explicit ActionSetResolver(bool action)
        : m_action(action)
    {}

    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        const std::vector<HostActionSet>& sets = host.application().actionSets;
        if (e.form != kFormIndex || e.index == 0)
            return kHostErrNoSuchElement;
        if (!m_action) {
            if (container || e.index > sets.size())
                return kHostErrNoSuchElement;
            out.elementClass = kClassActionSet;
            // The second set gives 1 in the high half and leaves the low half 0, which marks the
            // set itself.
            out.value = static_cast<std::int64_t>(e.index - 1) << 32;
            return noErr;
        }
        if (!container || container->elementClass != kClassActionSet)
            return kHostErrNoSuchElement;
        const std::size_t set = static_cast<std::size_t>(container->value >> 32);
        if (set >= sets.size() || e.index > sets[set].actions.size())
            return kHostErrNoSuchElement;
        out.elementClass = kClassAction;
        // The container's low half is 0, so the action's index can simply be merged in: action 3
        // of the second set becomes 0x100000003.
        out.value = container->value | e.index;
        return noErr;
    }
    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        const std::vector<HostActionSet>& sets = host.application().actionSets;
        const std::size_t set = static_cast<std::size_t>(element.value >> 32);
        const std::size_t action = static_cast<std::size_t>(element.value & 0xFFFFFFFF);
        // The sets may have changed since the element was resolved, so both halves are checked
        // again before use.
        if (set >= sets.size())
            return kHostErrNoSuchElement;
        const HostActionSet& entry = sets[set];
        if (!m_action) {
            if (entry.name)
                out.put(kKeyName, HostValue::string(*entry.name));
            if (entry.hasCount)
                out.put(kKeyActionCount, HostValue::integer32(static_cast<std::int32_t>(entry.actions.size())));
            out.put(kKeyItemIndex, HostValue::integer32(static_cast<std::int32_t>(set + 1)));
            return noErr;
        }
        if (action == 0 || action > entry.actions.size())
            return kHostErrNoSuchElement;
        // A nameless action still answers its index; just the name key is left out.
        if (entry.actions[action - 1])
            out.put(kKeyName, HostValue::string(*entry.actions[action - 1]));
        out.put(kKeyItemIndex, HostValue::integer32(static_cast<std::int32_t>(action)));
        return noErr;
    }

private:
    bool m_action;
};

} // namespace

void setHostFonts(MemHost& host, const std::vector<HostFont>& fonts)
{
    auto guard = host.lock();
    HostList families;
    HostList styles;
    HostList postScriptNames;
    // The three lists stay parallel: entry n of each belongs to the same font, and a family with
    // several styles is repeated once per style.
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
    // The same identifier serves as the property's key and as the class of the object stored under
    // it.
    host.application().properties.put(key, HostValue::objectValue(key, list));
}

void addHostPresets(MemHost& host, DescriptorClassID presetClass, const std::vector<std::u16string>& names)
{
    auto guard = host.lock();
    const DescriptorKeyID key = host.stringId(kIdPresetManager);
    HostList manager;
    // The list is copied, extended and stored again. A second call for the same class adds another
    // entry and does not merge the names; a missing or non-list value starts an empty list.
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
    host.registerResolver(kClassActionSet, std::make_unique<ActionSetResolver>(false));
    host.registerResolver(kClassAction, std::make_unique<ActionSetResolver>(true));
}
