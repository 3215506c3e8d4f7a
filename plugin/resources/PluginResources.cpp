#include "plugin/resources/PluginResources.h"

#include <string>

#include "platform/photoshop/DescriptorCodes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int16_t kResourceVersion = 1;
constexpr std::int32_t kListVersion = 0;
constexpr std::int32_t kPropertyCount = 9;
constexpr std::int32_t kPropertyId = 0;
constexpr std::int32_t kPluginVersion = 0x00010000; // 1.0
constexpr std::int32_t kComponentNumber = 0x00190100;
// The version that opens the 'hstm' property, and the value of a property
// that is switched on ('prst', 'AcpM').
constexpr std::int32_t kHasTerminologyVersion = 0;
constexpr std::int32_t kPropertyOn = 1;
constexpr std::int16_t kDirectParameterFlags = std::int16_t(0xB000);
constexpr std::int16_t kParameterFlags = std::int16_t(0x8000);

// The terminology's header, its one suite and its one event.
constexpr std::int16_t kTerminologyFormat = 1;
constexpr std::uint8_t kTerminologyMajorVersion = 1;
constexpr std::uint8_t kTerminologyMinorVersion = 0;
constexpr std::int16_t kTerminologyLanguage = 0;
constexpr std::int16_t kTerminologyScript = 0;
constexpr std::int16_t kSuiteCount = 1;
constexpr std::int16_t kSuiteLevel = 1;
constexpr std::int16_t kSuiteVersion = 1;
constexpr std::int16_t kEventCount = 1;
constexpr std::int16_t kReplyFlags = 0;
constexpr std::int16_t kEventParameterCount = 2;
// The suite's class, comparison-operator and enumeration counts.
constexpr std::int16_t kNoEntries = 0;

struct PluginNames
{
    const char* name;
    const char* category;
    const char* component;
    const char* entry;
    std::uint32_t eventClass;
    std::uint32_t eventId;
    std::int16_t terminologyId;
    const char* terminologyName;
    const char* suiteDescription;
};

const PluginNames kLauncher{
    "Brindlewick...",       "Brindlewick",        "Brindlewick",       "AutoPluginMain",
    kEventClassLauncher,    kEventLauncher,       kLauncherResourceId, "BrindlewickPSPluginMain",
    "Plugins creation tool"};
const PluginNames kRunner{
    "Brindlewick Runner...",     "**Hidden**",         "Brindlewick Runner", "AutoPluginRunner",
    kEventClassRunner,           kEventRunner,         kRunnerResourceId,    "BrindlewickPSPluginRunner",
    "Brindlewick actions runner"};

const PluginNames& namesOf(AutomationPlugin plugin)
{
    return plugin == AutomationPlugin::Launcher ? kLauncher : kRunner;
}

class ResourceWriter
{
public:
    ResourceWriter& int16(std::int16_t value) { return little(std::uint16_t(value), 2); }
    ResourceWriter& int32(std::int32_t value) { return little(std::uint32_t(value), 4); }
    ResourceWriter& code(std::uint32_t value) { return little(value, 4); }
    ResourceWriter& byte(std::uint8_t value)
    {
        m_bytes.push_back(value);
        return *this;
    }
    // A length byte, then the characters.
    ResourceWriter& pascal(const std::string& text)
    {
        byte(static_cast<std::uint8_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The characters, then a zero byte.
    ResourceWriter& cString(const std::string& text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return byte(0);
    }
    ResourceWriter& raw(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // One property: vendor, key, id 0, the data's length, the data padded
    // with zero bytes to a multiple of 4.
    ResourceWriter& property(std::uint32_t vendor, std::uint32_t key, const ResourceWriter& data)
    {
        code(vendor).code(key).int32(kPropertyId).int32(static_cast<std::int32_t>(data.m_bytes.size()));
        raw(data.m_bytes);
        for (std::size_t padded = data.m_bytes.size(); padded % 4 != 0; ++padded)
            byte(0);
        return *this;
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    ResourceWriter& little(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }

    Bytes m_bytes;
};

} // namespace

std::vector<std::uint8_t> pluginPropertyList(AutomationPlugin plugin)
{
    const PluginNames& names = namesOf(plugin);
    ResourceWriter list;
    list.int16(kResourceVersion).int32(kListVersion).int32(kPropertyCount);
    list.property(kPropertyVendorPhotoshop, kPropertyKind, ResourceWriter().code(kPluginKindAutomation))
        .property(kPropertyVendorPhotoshop, kPropertyName, ResourceWriter().pascal(names.name))
        .property(kPropertyVendorPhotoshop, kPropertyCategory, ResourceWriter().pascal(names.category))
        .property(kPropertyVendorPhotoshop, kPropertyVersion, ResourceWriter().int32(kPluginVersion))
        .property(kPropertyVendorPhotoshop, kPropertyComponent,
                  ResourceWriter().int32(kComponentNumber).cString(names.component))
        .property(kPropertyVendorPhotoshop, kPropertyWindows64Code, ResourceWriter().cString(names.entry))
        .property(kPropertyVendorPhotoshop, kPropertyHasTerminology,
                  ResourceWriter()
                      .int32(kHasTerminologyVersion)
                      .code(names.eventClass)
                      .code(names.eventId)
                      .int16(names.terminologyId)
                      .cString(names.terminologyName))
        .property(kPropertyVendorPhotoshop, kPropertyPersistent, ResourceWriter().int32(kPropertyOn))
        .property(kPropertyVendorAdobe, kPropertyAcpM, ResourceWriter().int32(kPropertyOn));
    return list.bytes();
}

std::vector<std::uint8_t> scriptingTerminology(AutomationPlugin plugin)
{
    const PluginNames& names = namesOf(plugin);
    ResourceWriter aete;
    aete.int16(kTerminologyFormat)
        .byte(kTerminologyMajorVersion)
        .byte(kTerminologyMinorVersion)
        .int16(kTerminologyLanguage)
        .int16(kTerminologyScript)
        .int16(kSuiteCount);
    aete.pascal("Brindlewick Software")
        .pascal(names.suiteDescription)
        .code(names.eventClass)
        .int16(kSuiteLevel)
        .int16(kSuiteVersion)
        .int16(kEventCount);
    aete.pascal("Brindlewick")
        .pascal("No comment")
        .code(names.eventClass)
        .code(names.eventId)
        .code(kTypeNull)
        .pascal("")
        .int16(kReplyFlags)
        .code(kTypeImageReference)
        .pascal("")
        .int16(kDirectParameterFlags)
        .int16(kEventParameterCount);
    aete.pascal("file").code(kKeyActionFile).code(kTypePath).pascal("Action's file name").int16(kParameterFlags);
    aete.pascal("parameters")
        .code(kKeyActionParameters)
        .code(kTypeText)
        .pascal("Action's parameters serialized in JSON format")
        .int16(kParameterFlags);
    aete.int16(kNoEntries).int16(kNoEntries).int16(kNoEntries);
    return aete.bytes();
}
