#include "plugin/resources/PluginResources.h"

#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t fourCharCode(const char (&code)[5])
{
    return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16) |
           (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}

constexpr std::uint32_t kVendorPhotoshop = fourCharCode("8BIM");
constexpr std::uint32_t kVendorAdobe = fourCharCode("ADBE");
constexpr std::uint32_t kPropertyKind = fourCharCode("kind");
constexpr std::uint32_t kPropertyName = fourCharCode("name");
constexpr std::uint32_t kPropertyCategory = fourCharCode("catg");
constexpr std::uint32_t kPropertyVersion = fourCharCode("vers");
constexpr std::uint32_t kPropertyComponent = fourCharCode("cmpt");
constexpr std::uint32_t kPropertyWindows64Code = fourCharCode("8664");
constexpr std::uint32_t kPropertyHasTerminology = fourCharCode("hstm");
constexpr std::uint32_t kPropertyPersistent = fourCharCode("prst");
constexpr std::uint32_t kPropertyAcpM = fourCharCode("AcpM");
constexpr std::uint32_t kKindAutomation = fourCharCode("8LIZ");
constexpr std::uint32_t kTypeNull = fourCharCode("null");
constexpr std::uint32_t kTypeImageReference = fourCharCode("#ImR");
constexpr std::uint32_t kKeyFile = fourCharCode("File");
constexpr std::uint32_t kKeyParameters = fourCharCode("prmS");
constexpr std::uint32_t kTypePath = fourCharCode("Pth ");
constexpr std::uint32_t kTypeText = fourCharCode("TEXT");

constexpr std::int16_t kResourceVersion = 1;
constexpr std::int32_t kListVersion = 0;
constexpr std::int32_t kPropertyCount = 9;
constexpr std::int32_t kPropertyId = 0;
constexpr std::int32_t kPluginVersion = 0x00010000; // 1.0
constexpr std::int32_t kComponentNumber = 0x00190100;
constexpr std::int16_t kDirectParameterFlags = std::int16_t(0xB000);
constexpr std::int16_t kParameterFlags = std::int16_t(0x8000);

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
    fourCharCode("BwLk"),   fourCharCode("BwEv"), kLauncherResourceId, "BrindlewickPSPluginMain",
    "Plugins creation tool"};
const PluginNames kRunner{
    "Brindlewick Runner...",     "**Hidden**",         "Brindlewick Runner", "AutoPluginRunner",
    fourCharCode("BWRn"),        fourCharCode("BWRe"), kRunnerResourceId,    "BrindlewickPSPluginRunner",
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
    list.property(kVendorPhotoshop, kPropertyKind, ResourceWriter().code(kKindAutomation))
        .property(kVendorPhotoshop, kPropertyName, ResourceWriter().pascal(names.name))
        .property(kVendorPhotoshop, kPropertyCategory, ResourceWriter().pascal(names.category))
        .property(kVendorPhotoshop, kPropertyVersion, ResourceWriter().int32(kPluginVersion))
        .property(kVendorPhotoshop, kPropertyComponent,
                  ResourceWriter().int32(kComponentNumber).cString(names.component))
        .property(kVendorPhotoshop, kPropertyWindows64Code, ResourceWriter().cString(names.entry))
        .property(kVendorPhotoshop, kPropertyHasTerminology,
                  ResourceWriter()
                      .int32(0)
                      .code(names.eventClass)
                      .code(names.eventId)
                      .int16(names.terminologyId)
                      .cString(names.terminologyName))
        .property(kVendorPhotoshop, kPropertyPersistent, ResourceWriter().int32(1))
        .property(kVendorAdobe, kPropertyAcpM, ResourceWriter().int32(1));
    return list.bytes();
}

std::vector<std::uint8_t> scriptingTerminology(AutomationPlugin plugin)
{
    const PluginNames& names = namesOf(plugin);
    ResourceWriter aete;
    aete.int16(1).byte(1).byte(0).int16(0).int16(0).int16(1);
    aete.pascal("Brindlewick Software")
        .pascal(names.suiteDescription)
        .code(names.eventClass)
        .int16(1)
        .int16(1)
        .int16(1);
    aete.pascal("Brindlewick")
        .pascal("No comment")
        .code(names.eventClass)
        .code(names.eventId)
        .code(kTypeNull)
        .pascal("")
        .int16(0)
        .code(kTypeImageReference)
        .pascal("")
        .int16(kDirectParameterFlags)
        .int16(2);
    aete.pascal("file").code(kKeyFile).code(kTypePath).pascal("Action's file name").int16(kParameterFlags);
    aete.pascal("parameters")
        .code(kKeyParameters)
        .code(kTypeText)
        .pascal("Action's parameters serialized in JSON format")
        .int16(kParameterFlags);
    aete.int16(0).int16(0).int16(0);
    return aete.bytes();
}
