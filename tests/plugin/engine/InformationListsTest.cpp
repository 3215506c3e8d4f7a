/*
 * Checks how fonts, action sets and presets are read from the in-memory host, and which of these
 * lists are kept. Each test fills the host's application properties or action sets, asks the
 * shared lists object, and compares the answer as one flat string. Fonts and presets are kept once
 * they are filled, while an empty answer is read again; action sets are read at each call. After
 * each test the fixture demands that no descriptor, list, reference or string of the host is still
 * alive.
 */
#include <gtest/gtest.h>

#include <thread>

#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "plugin/engine/PhotoshopInformationLists.h"
#include "plugin/files/bytes/Utf16Text.h"

using namespace plugin;

namespace {

class InformationListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host must exist before the two globals are set from it, since the code under test
        // reaches the host through them.
        host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
    }
    void TearDown() override
    {
        // Cached suites are released while the host that gave them still exists, then leaks are
        // counted, and the globals are cleared last so that none points at a host that is gone.
        ReleaseCachedSuites();
        EXPECT_EQ(host->liveDescriptors(), 0u);
        EXPECT_EQ(host->liveLists(), 0u);
        EXPECT_EQ(host->liveReferences(), 0u);
        EXPECT_EQ(host->liveZStrings(), 0u);
        host.reset();
        basicSuite = nullptr;
        pluginRef = nullptr;
    }

    // "fontList" with three lists of any lengths.
    void setFontLists(const std::vector<std::u16string>& families, const std::vector<std::u16string>& styles,
                      const std::vector<std::u16string>& postScript)
    {
        // Entry i of each list belongs to the same font. The lists are built apart from one
        // another, so a test can give them different lengths.
        const auto list = [](const std::vector<std::u16string>& texts) {
            HostList out;
            for (const std::u16string& text : texts)
                out.items.push_back(HostValue::string(text));
            return HostValue::listValue(out);
        };
        HostDescriptor fonts;
        fonts.put(host->stringId("fontFamilyName"), list(families));
        fonts.put(kKeyFontStyleName, list(styles));
        fonts.put(host->stringId("fontPostScriptName"), list(postScript));
        const DescriptorKeyID key = host->stringId("fontList");
        host->application().properties.put(key, HostValue::objectValue(key, fonts));
    }

    // Puts order and grouping into one string: family Arial with styles Regular and Italic reads
    // "Arial: Regular/Arial-R Italic/Arial-I;".
    static std::string describe(const std::vector<FontInfo>& fonts)
    {
        std::string out;
        for (const FontInfo& font : fonts) {
            out += toUtf8(font.familyName) + ":";
            for (const FontStyleEntry& style : font.styles)
                out += " " + toUtf8(style.styleName) + "/" + toUtf8(style.postScriptName);
            out += ";";
        }
        return out;
    }
    static std::string describe(const std::vector<ActionSetInfo>& sets)
    {
        std::string out;
        for (const ActionSetInfo& set : sets) {
            out += toUtf8(set.name) + "[";
            for (const std::u16string& action : set.actions)
                out += toUtf8(action) + ",";
            out += "]";
        }
        return out;
    }
    // The comma after each name keeps an empty list, "", apart from a list with one empty name,
    // ",".
    static std::string describe(const std::vector<std::u16string>& names)
    {
        std::string out;
        for (const std::u16string& name : names)
            out += toUtf8(name) + ",";
        return out;
    }

    std::unique_ptr<MemHost> host;
    PhotoshopInformationLists lists;
};

} // namespace

TEST_F(InformationListsTest, FontFamiliesComeFromTheShortestOfTheThreeLists)
{
    // The lengths are 4, 3 and 5, so three entries count: Courier has no style and Extra no
    // family. Entries 0 and 2 are both Arial and share one family at the place where Arial first
    // appeared.
    setFontLists({u"Arial", u"Times", u"Arial", u"Courier"}, {u"Regular", u"Bold", u"Italic"},
                 {u"Arial-R", u"Times-B", u"Arial-I", u"Courier-R", u"Extra"});
    EXPECT_EQ(describe(lists.fonts()), "Arial: Regular/Arial-R Italic/Arial-I;Times: Bold/Times-B;");
    const struct
    {
        const char16_t* name;
        std::int32_t family;
        // A full name is family, space, style, matched by exact case. "Arial Italic" is style 1 of
        // family 0; a family alone, a dropped entry or other case gives -1 for both indexes.
        std::int32_t style;
    } lookups[] = {
        {u"Arial Italic", 0, 1},      {u"Times Bold", 1, 0},     {u"Arial", -1, -1},
        {u"Courier Regular", -1, -1}, {u"arial italic", -1, -1},
    };
    for (const auto& l : lookups) {
        EXPECT_EQ(lists.fontFamilyIndex(l.name), l.family) << toUtf8(l.name);
        EXPECT_EQ(lists.fontStyleIndex(l.name), l.style) << toUtf8(l.name);
    }
}

TEST_F(InformationListsTest, TheLaterOfTwoEqualFullNamesWinsAndAnUnreadableEntryIsPassedOver)
{
    setFontLists({u"Arial", u"Gone", u"Arial"}, {u"Bold", u"X", u"Bold"}, {u"First", u"G", u"Second"});
    // The second entry's family text cannot be read.
    host->injectFault(HostFault::on(HostCall::ListGetZString, kHostErrInjected, 4));
    // The first entry takes three text reads, so the fourth is the family of "Gone". That entry
    // drops out whole, while the entry after it is still read.
    EXPECT_EQ(describe(lists.fonts()), "Arial: Bold/First Bold/Second;");
    // Both styles have the full name "Arial Bold"; index 1 is the one with PostScript name
    // "Second".
    EXPECT_EQ(lists.fontStyleIndex(u"Arial Bold"), 1);
}

TEST_F(InformationListsTest, AFilledFontListIsKeptAndAnEmptyOneIsReadAgain)
{
    // This first read finds no fonts. Had the empty result been kept, the fonts set next would not
    // show up.
    EXPECT_TRUE(lists.fonts().empty());
    setFontLists({u"Arial"}, {u"Bold"}, {u"Arial-B"});
    EXPECT_EQ(describe(lists.fonts()), "Arial: Bold/Arial-B;");
    // Taken after the list is filled, so the equal count at the end shows that neither the second
    // listing nor the lookup went back to the host for a property.
    const int gets = host->callCount(HostCall::ControlGet);
    setFontLists({u"Times"}, {u"Roman"}, {u"Times-R"});
    EXPECT_EQ(describe(lists.fonts()), "Arial: Bold/Arial-B;");
    EXPECT_EQ(lists.fontFamilyIndex(u"Times Roman"), -1);
    EXPECT_EQ(host->callCount(HostCall::ControlGet), gets);
}

TEST_F(InformationListsTest, ActionSetsPassOverUnreadableSetsAndActionsAndAreReadEachTime)
{
    // A reference into the host's own data, so the erase further down changes what the next read
    // finds.
    std::vector<HostActionSet>& sets = host->application().actionSets;
    // The missing action name is passed over and its neighbours stay. A set without a readable
    // name is left out with its actions, as is "Uncounted", whereas a set that simply has no
    // actions remains as "Empty[]".
    sets.push_back({u"Default", true, {u"Vignette", std::nullopt, u"Frame"}, 0, {}});
    sets.push_back({std::nullopt, true, {u"Hidden"}, 0, {}});
    sets.push_back({u"Empty", true, {}, 0, {}});
    sets.push_back({u"Uncounted", false, {u"A"}, 0, {}});
    sets.push_back({u"Last", true, {u"Z"}, 0, {}});
    EXPECT_EQ(describe(lists.actionSets()), "Default[Vignette,Frame,]Empty[]Last[Z,]");
    sets.erase(sets.begin());
    EXPECT_EQ(describe(lists.actionSets()), "Empty[]Last[Z,]");
}

TEST_F(InformationListsTest, PresetsComeFromTheFirstEntryOfTheirClassOnly)
{
    const DescriptorKeyID manager = host->stringId("presetManager");
    HostList entries;
    // An entry that is no object must be stepped over, not end the search for the preset class.
    entries.items.push_back(HostValue::string(u"not an object"));
    const auto entry = [](std::vector<HostValue> names) {
        HostList list;
        list.items = std::move(names);
        HostDescriptor descriptor;
        descriptor.put(kKeyName, HostValue::listValue(list));
        return descriptor;
    };
    // The integer between the two names is skipped, which leaves "Blue,Red,". The second gradient
    // entry, "Later", adds nothing, because the search stops at the first entry of the class.
    entries.items.push_back(HostValue::objectValue(
        kClassGradientPreset,
        entry({HostValue::string(u"Blue"), HostValue::integer32(4), HostValue::string(u"Red")})));
    entries.items.push_back(
        HostValue::objectValue(kClassPatternPreset, entry({HostValue::string(u"Bubbles")})));
    entries.items.push_back(
        HostValue::objectValue(kClassGradientPreset, entry({HostValue::string(u"Later")})));
    host->application().properties.put(manager, HostValue::listValue(entries));

    EXPECT_EQ(describe(lists.gradientPresets()), "Blue,Red,");
    EXPECT_EQ(describe(lists.gradientPresets()), "Blue,Red,") << "a filled list is not read twice";
    EXPECT_EQ(describe(lists.patternPresets()), "Bubbles,");
    EXPECT_TRUE(lists.contourPresets().empty());
    addHostPresets(*host, kClassContourPreset, {u"Cone"});
    EXPECT_EQ(describe(lists.contourPresets()), "Cone,") << "an empty list is read again";
}

TEST_F(InformationListsTest, ThreadsThatReadAtOnceSeeWholeListsFilledOnce)
{
    // The host is filled before any thread starts, so the readers compete over the lists object
    // and not over the test's own setup.
    setHostFonts(*host, {{u"Arial", u"Bold", u"Arial-B"}, {u"Arial", u"Regular", u"Arial-R"}});
    addHostPresets(*host, kClassGradientPreset, {u"Blue", u"Red"});
    host->application().actionSets.push_back({u"Default", true, {u"Vignette"}, 0, {}});
    std::vector<std::thread> readers;
    // Mismatches are counted across 4 threads of 25 rounds each and checked once after the join. A
    // half-filled list, or one filled twice, would give another string and be counted.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                if (describe(lists.gradientPresets()) != "Blue,Red,")
                    ++wrong;
                if (describe(lists.actionSets()) != "Default[Vignette,]")
                    ++wrong;
                if (describe(lists.fonts()) != "Arial: Bold/Arial-B Regular/Arial-R;")
                    ++wrong;
            }
        });
    }
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(wrong, 0);
}
