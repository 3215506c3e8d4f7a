/*
 * Packs a script's path and its UTF-16 parameters into an action descriptor and checks that both
 * read back as UTF-8, and that a read which fails leaves the caller's string alone. Each test runs
 * against its own in-memory host, whose suite and plug-in pointers are set before the test and
 * cleared after it.
 */
#include <gtest/gtest.h>

#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"
#include "plugin/runner/ScriptParameters.h"

namespace {

class ScriptParametersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        basicSuite = host.basicSuite();
        pluginRef = host.pluginRef();
    }
    void TearDown() override
    {
        // Suites are given back through the basic suite, so this comes before that pointer is
        // cleared.
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
    }
    MemHost host;
};

TEST_F(ScriptParametersTest, TheStepsDescriptorCarriesFileAndParameters)
{
    const struct
    {
        std::string path;
        std::u16string parameters;
        std::string read;
    } cases[] = {
        {"/actions/Resize.bwf", u"{\"width\":10}", "{\"width\":10}"},
        {"/actions/\xC3\xA9t\xC3\xA9.bwf", u"{\"t\":\"\u00e9\"}", "{\"t\":\"\xC3\xA9\"}"},
        {"/a.bwf", u"", "unchanged"},
    };
    for (const auto& c : cases) {
        PIActionDescriptor descriptor = nullptr;
        ASSERT_EQ(makeScriptDescriptor(c.path, c.parameters, descriptor), noErr);
        std::string path;
        EXPECT_EQ(readScriptFile(descriptor, path), noErr);
        EXPECT_EQ(path, c.path);
        std::string parameters = "unchanged";
        // Empty parameters still read as noErr but leave the string untouched, hence "unchanged"
        // in the third case.
        EXPECT_EQ(readScriptParameters(descriptor, parameters), noErr);
        EXPECT_EQ(parameters, c.read);
        GetActionDescriptorSuite()->Free(descriptor);
    }
}

TEST_F(ScriptParametersTest, ADescriptorWithoutParametersLeavesTheTextAlone)
{
    PIActionDescriptor descriptor = nullptr;
    ASSERT_EQ(GetActionDescriptorSuite()->Make(&descriptor), noErr);
    std::string parameters = "kept";
    EXPECT_NE(readScriptParameters(descriptor, parameters), noErr);
    EXPECT_EQ(parameters, "kept");
    std::string path = "kept";
    EXPECT_NE(readScriptFile(descriptor, path), noErr);
    EXPECT_EQ(path, "kept");
    // The descriptor counts as live until it is freed, so the zero counts are taken after this.
    GetActionDescriptorSuite()->Free(descriptor);
    EXPECT_EQ(host.liveDescriptors(), 0u);
    EXPECT_EQ(host.liveZStrings(), 0u);
    EXPECT_EQ(host.liveHandles(), 0u);
}

} // namespace
