/*
 * Fills font, action set and preset lists by asking Photoshop for descriptors and walking the
 * lists inside them, then hands out copies. Public methods lock m_mutex and only then call a
 * private filler, which takes no lock itself; the mutex is not recursive, so a filler must not
 * call a public method. Font and preset fillers return at once when their list holds something,
 * while the action sets are rebuilt on each request. The plain getters ignore a failed fill and
 * return what the list holds; the std::optional forms turn it into nullopt.
 */
#include "plugin/engine/PhotoshopInformationLists.h"

#include <algorithm>

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace plugin {

namespace {

// The text of a ZString, which is released in every case. A length of 0 or
// 1 (the terminator alone) is the empty text without a copy.
bool readZString(ASZString text, std::u16string& out)
{
    const ZStringSuite* zstrings = GetZStringSuite();
    std::size_t units = 0;
    bool read = false;
    if (zstrings->LengthAsUnicodeCString(text, &units) == noErr) {
        if (units <= 1) {
            out.clear();
            read = true;
        } else {
            std::vector<UTF16Unit> buffer(units, 0);
            if (zstrings->AsUnicodeCString(text, buffer.data(), buffer.size()) == noErr) {
                // The last unit is the terminator and is left out: for "Arial" units is 6 and 5 of
                // them are copied.
                out.assign(buffer.begin(), buffer.end() - 1);
                read = true;
            }
        }
    }
    // No branch above returns early, so the text is released exactly once; a new early return
    // would leak it.
    zstrings->Release(text);
    return read;
}

// The text obtained here passes to readZString, which releases it, so callers own nothing. On
// false, out keeps the value it had.
bool listText(PIActionList list, std::uint32_t index, std::u16string& out)
{
    ASZString text = nullptr;
    if (GetActionListSuite()->GetZString(list, index, &text) != noErr || !text)
        return false;
    return readZString(text, out);
}

bool descriptorText(PIActionDescriptor descriptor, DescriptorKeyID key, std::u16string& out)
{
    ASZString text = nullptr;
    if (GetActionDescriptorSuite()->GetZString(descriptor, key, &text) != noErr || !text)
        return false;
    return readZString(text, out);
}

// Gets the application's property named by stringId: the result of Get,
// holding the key, into result; false when a step fails or the key is absent.
bool getApplicationProperty(const char* stringId, DescriptorKeyID& key, Auto_PIActionDescriptor& result)
{
    if (StringIDToTypeID(stringId, key) != noErr)
        return false;
    // An action reference is built from the inside out: first the property, then the application
    // that holds it. Naming the property makes Get fetch that one value and not the application's
    // whole descriptor.
    Auto_PIActionReference reference;
    if (reference.putProperty(kClassProperty, key) != noErr ||
        reference.putEnumerated(kClassApplication, kEnumTypeOrdinal, kEnumTarget) != noErr)
        return false;
    if (GetActionControlSuite()->Get(&result.handle, reference.get()) != noErr || !result.handle)
        return false;
    // An answer without the key counts as a failure, so callers can read the key from result
    // without testing for it again.
    bool has = false;
    return GetActionDescriptorSuite()->HasKey(result.handle, key, &has) == noErr && has;
}

// The handle goes into the caller's wrapper even when counting then fails; count may be used only
// after true.
bool takeList(PIActionDescriptor descriptor, DescriptorKeyID key, Auto_PIActionList& list,
              std::uint32_t& count)
{
    return GetActionDescriptorSuite()->GetList(descriptor, key, &list.handle) == noErr && list.handle &&
           GetActionListSuite()->GetCount(list.handle, &count) == noErr;
}

} // namespace

bool PhotoshopInformationLists::getFontList()
{
    // The list itself is the mark of having been read, so an empty font list is asked for again on
    // every call.
    if (!m_fontList.empty())
        return true;
    m_fontsByFullName.clear();
    DescriptorKeyID fontListKey = 0;
    Auto_PIActionDescriptor property(false);
    if (!getApplicationProperty("fontList", fontListKey, property))
        return false;
    Auto_PIActionDescriptor fonts(false);
    DescriptorClassID fontsClass = 0;
    if (GetActionDescriptorSuite()->GetObject(property.handle, fontListKey, &fontsClass, &fonts.handle) !=
            noErr ||
        !fonts.handle)
        return false;
    DescriptorKeyID familyKey = 0;
    DescriptorKeyID postScriptKey = 0;
    if (StringIDToTypeID("fontFamilyName", familyKey) != noErr ||
        StringIDToTypeID("fontPostScriptName", postScriptKey) != noErr)
        return false;
    Auto_PIActionList families(false);
    Auto_PIActionList styles(false);
    Auto_PIActionList postScriptNames(false);
    std::uint32_t familyCount = 0;
    std::uint32_t styleCount = 0;
    std::uint32_t postScriptCount = 0;
    if (!takeList(fonts.handle, familyKey, families, familyCount) ||
        !takeList(fonts.handle, kKeyFontStyleName, styles, styleCount) ||
        !takeList(fonts.handle, postScriptKey, postScriptNames, postScriptCount))
        return false;
    // The three lists run in parallel, one position for each font face. With 300, 300 and 298
    // entries only the first 298 are used, so no index passes the end of the shortest list.
    const std::uint32_t count = std::min({familyCount, styleCount, postScriptCount});
    std::vector<FontInfo> found;
    std::map<std::u16string, std::size_t> familyIndex;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::u16string family;
        std::u16string style;
        std::u16string postScript;
        // A face with an unreadable text is dropped whole. The others stay matched because all
        // three texts are read at the same i.
        if (!listText(families.handle, i, family) || !listText(styles.handle, i, style) ||
            !listText(postScriptNames.handle, i, postScript))
            continue;
        // found.size() is the place a new family would take; emplace leaves a known family's index
        // alone. Faces of Arial, Times, Arial get 0, 1, 0, so the third joins the first family
        // although they are not neighbours.
        const auto known = familyIndex.emplace(family, found.size());
        if (known.second)
            found.push_back(FontInfo{family, {}});
        found[known.first->second].styles.push_back(FontStyleEntry{style, postScript});
    }
    // The list is built aside and moved in only here, so each failure above leaves m_fontList
    // empty and the next call tries again.
    m_fontList = std::move(found);
    for (std::size_t f = 0; f < m_fontList.size(); ++f) {
        const FontInfo& font = m_fontList[f];
        // Family "Arial" at 0 with "Bold" as its second style is stored as "Arial Bold" with {0,
        // 1}. When two faces give the same full name, the later one overwrites the earlier.
        for (std::size_t s = 0; s < font.styles.size(); ++s)
            m_fontsByFullName[font.familyName + u" " + font.styles[s].styleName] = {
                static_cast<std::int32_t>(f), static_cast<std::int32_t>(s)};
    }
    return true;
}

void PhotoshopInformationLists::getActionSets()
{
    m_actionSetList.clear();
    const ActionControlSuite* control = GetActionControlSuite();
    // Action set indexes start at 1 and no count is asked for: the walk ends at the first index
    // Photoshop gives no set for, keeping the sets found so far.
    for (std::uint32_t i = 1;; ++i) {
        Auto_PIActionDescriptor set(false);
        {
            Auto_PIActionReference reference;
            if (reference.putIndex(kClassActionSet, i) != noErr ||
                control->Get(&set.handle, reference.get()) != noErr || !set.handle)
                return;
        }
        ActionSetInfo info;
        std::int32_t actionCount = 0;
        // A set whose name or action count cannot be read is left out and the walk goes on with
        // the next index.
        if (!descriptorText(set.handle, kKeyName, info.name) ||
            GetActionDescriptorSuite()->GetInteger(set.handle, kKeyActionCount, &actionCount) != noErr)
            continue;
        for (std::int32_t j = 1; j <= actionCount; ++j) {
            Auto_PIActionReference reference;
            Auto_PIActionDescriptor action(false);
            std::u16string name;
            // Again from the inside out: action j, then the set i that holds it. An unreadable
            // action is skipped, so a name's position in info.actions can be lower than j - 1.
            if (reference.putIndex(kClassAction, static_cast<std::uint32_t>(j)) == noErr &&
                reference.putIndex(kClassActionSet, i) == noErr &&
                control->Get(&action.handle, reference.get()) == noErr && action.handle &&
                descriptorText(action.handle, kKeyName, name))
                info.actions.push_back(name);
        }
        m_actionSetList.push_back(std::move(info));
    }
}

bool PhotoshopInformationLists::presets(DescriptorClassID presetClass, std::vector<std::u16string>& list)
{
    // Only emptiness tells whether the names were read, so a given list must be passed with the
    // same presetClass each time.
    if (!list.empty())
        return true;
    DescriptorKeyID managerKey = 0;
    Auto_PIActionDescriptor property(false);
    Auto_PIActionList manager(false);
    std::uint32_t count = 0;
    if (!getApplicationProperty("presetManager", managerKey, property) ||
        !takeList(property.handle, managerKey, manager, count))
        return false;
    const ActionListSuite* lists = GetActionListSuite();
    for (std::uint32_t i = 0; i < count; ++i) {
        DescriptorTypeID type = 0;
        // Names are added only in the innermost loop, after the last step that can return false. A
        // failure therefore leaves the list empty, to be read again on the next call.
        if (lists->GetType(manager.handle, i, &type) != noErr)
            return false;
        if (type != kTypeObject)
            continue;
        DescriptorClassID entryClass = 0;
        Auto_PIActionDescriptor entry(false);
        if (lists->GetObject(manager.handle, i, &entryClass, &entry.handle) != noErr)
            return false;
        if (entryClass != presetClass)
            continue;
        Auto_PIActionList names(false);
        std::uint32_t nameCount = 0;
        if (!takeList(entry.handle, kKeyName, names, nameCount))
            return false;
        // A name that is not text or cannot be read is dropped without failing the whole read.
        for (std::uint32_t n = 0; n < nameCount; ++n) {
            DescriptorTypeID nameType = 0;
            std::u16string name;
            if (lists->GetType(names.handle, n, &nameType) == noErr && nameType == kTypeText &&
                listText(names.handle, n, name))
                list.push_back(name);
        }
        // Only the first entry of the class is read.
        return true;
    }
    // The manager holds no entry of the class: it has none of them.
    return true;
}

// An empty result can mean a failed read as well as no fonts; readFonts tells the two apart.
std::vector<FontInfo> PhotoshopInformationLists::fonts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    getFontList();
    // The returned copy is made before the lock is released, as locals are destroyed after the
    // return value is built.
    return m_fontList;
}

std::vector<ActionSetInfo> PhotoshopInformationLists::actionSets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    getActionSets();
    return m_actionSetList;
}

// Once names were read they are kept, so a preset added in Photoshop later does not appear here.
std::vector<std::u16string> PhotoshopInformationLists::contourPresets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    presets(kClassContourPreset, m_contourPresetNames);
    return m_contourPresetNames;
}

std::vector<std::u16string> PhotoshopInformationLists::patternPresets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    presets(kClassPatternPreset, m_patternPresetNames);
    return m_patternPresetNames;
}

std::vector<std::u16string> PhotoshopInformationLists::gradientPresets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    presets(kClassGradientPreset, m_gradientPresetNames);
    return m_gradientPresetNames;
}

// nullopt means Photoshop could not give the fonts; an empty vector means it gave a list from
// which no face was read.
std::optional<std::vector<FontInfo>> PhotoshopInformationLists::readFonts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!getFontList())
        return std::nullopt;
    return m_fontList;
}

std::optional<std::vector<std::u16string>> PhotoshopInformationLists::readContourPresets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!presets(kClassContourPreset, m_contourPresetNames))
        return std::nullopt;
    return m_contourPresetNames;
}

std::optional<std::vector<std::u16string>> PhotoshopInformationLists::readPatternPresets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!presets(kClassPatternPreset, m_patternPresetNames))
        return std::nullopt;
    return m_patternPresetNames;
}

// Fills the font list on first need. -1 is also the answer when that fill fails.
std::int32_t PhotoshopInformationLists::fontFamilyIndex(const std::u16string& fullName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    getFontList();
    const auto found = m_fontsByFullName.find(fullName);
    return found == m_fontsByFullName.end() ? -1 : found->second.first;
}

// The index counts within the family that fontFamilyIndex gives for the same name; both numbers
// come from one map entry.
std::int32_t PhotoshopInformationLists::fontStyleIndex(const std::u16string& fullName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    getFontList();
    const auto found = m_fontsByFullName.find(fullName);
    return found == m_fontsByFullName.end() ? -1 : found->second.second;
}

} // namespace plugin
