#include <gtest/gtest.h>

#include <string>

#include "plugin/resources/PluginResources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Expected bytes written by hand from the layout: hex pieces and quoted text.
class Expected
{
public:
    Expected& hex(const std::string& text)
    {
        std::string digits;
        for (char c : text)
            if (c != ' ')
                digits += c;
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
            m_bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
        return *this;
    }
    Expected& text(const std::string& text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    Expected& pascal(const std::string& value)
    {
        m_bytes.push_back(static_cast<std::uint8_t>(value.size()));
        return text(value);
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

std::string dump(const Bytes& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
        out += (i % 16 == 15) ? '\n' : ' ';
    }
    return out;
}

TEST(PluginResources, LauncherPropertyList)
{
    Expected e;
    e.hex("0100 00000000 09000000");
    e.hex("4D494238 646E696B 00000000 04000000 5A494C38");                           // kind 8LIZ
    e.hex("4D494238 656D616E 00000000 0F000000").pascal("Brindlewick...").hex("00"); // name
    e.hex("4D494238 67746163 00000000 0C000000").pascal("Brindlewick");              // catg
    e.hex("4D494238 73726576 00000000 04000000 00000100");                           // vers 1.0
    e.hex("4D494238 74706D63 00000000 10000000 00011900").text("Brindlewick").hex("00");
    e.hex("4D494238 34363638 00000000 0F000000").text("AutoPluginMain").hex("00 00");
    e.hex("4D494238 6D747368 00000000 26000000 00000000 6B4C7742 76457742 803E")
        .text("BrindlewickPSPluginMain")
        .hex("00 0000");
    e.hex("4D494238 74737270 00000000 04000000 01000000"); // prst
    e.hex("45424441 4D706341 00000000 04000000 01000000"); // ADBE AcpM
    EXPECT_EQ(dump(pluginPropertyList(AutomationPlugin::Launcher)), dump(e.bytes()));
}

TEST(PluginResources, RunnerPropertyListIsHidden)
{
    Expected e;
    e.hex("0100 00000000 09000000");
    e.hex("4D494238 646E696B 00000000 04000000 5A494C38");
    e.hex("4D494238 656D616E 00000000 16000000").pascal("Brindlewick Runner...").hex("0000");
    e.hex("4D494238 67746163 00000000 0B000000").pascal("**Hidden**").hex("00");
    e.hex("4D494238 73726576 00000000 04000000 00000100");
    e.hex("4D494238 74706D63 00000000 17000000 00011900").text("Brindlewick Runner").hex("00 00");
    e.hex("4D494238 34363638 00000000 11000000").text("AutoPluginRunner").hex("00 000000");
    e.hex("4D494238 6D747368 00000000 28000000 00000000 6E525742 65525742 813E")
        .text("BrindlewickPSPluginRunner")
        .hex("00");
    e.hex("4D494238 74737270 00000000 04000000 01000000");
    e.hex("45424441 4D706341 00000000 04000000 01000000");
    EXPECT_EQ(dump(pluginPropertyList(AutomationPlugin::Runner)), dump(e.bytes()));
}

TEST(PluginResources, TerminologiesNameTheFileAndParameterKeys)
{
    for (AutomationPlugin plugin : {AutomationPlugin::Launcher, AutomationPlugin::Runner}) {
        const bool launcher = plugin == AutomationPlugin::Launcher;
        const char* eventClass = launcher ? "6B4C7742" : "6E525742"; // 'BwLk' / 'BWRn'
        Expected e;
        e.hex("0100 01 00 0000 0000 0100");
        e.pascal("Brindlewick Software")
            .pascal(launcher ? "Plugins creation tool" : "Brindlewick actions runner")
            .hex(eventClass)
            .hex("0100 0100 0100");
        e.pascal("Brindlewick").pascal("No comment").hex(eventClass).hex(launcher ? "76457742" : "65525742");
        e.hex("6C6C756E 00 0000 526D4923 00 00B0 0200"); // reply 'null', direct '#ImR', 2 parameters
        e.pascal("file").hex("656C6946 20687450").pascal("Action's file name").hex("0080");
        e.pascal("parameters")
            .hex("536D7270 54584554")
            .pascal("Action's parameters serialized in JSON format")
            .hex("0080");
        e.hex("0000 0000 0000");
        EXPECT_EQ(dump(scriptingTerminology(plugin)), dump(e.bytes())) << launcher;
    }
}

} // namespace
