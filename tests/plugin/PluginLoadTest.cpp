#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/link/support/LinkTestSupport.h"

namespace {

TEST(PluginLoad, SharedLibraryLoadsWithoutQtAndExportsItsAbiVersion)
{
    // Never unloaded: the thread-sanitizer run skips checks inside ZeroMQ,
    // which the plug-in brings in, and refuses to see a skipped library go.
    void* plugin = dlopen(BW_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(plugin, nullptr) << dlerror();
    EXPECT_NE(dlsym(plugin, "BrindlewickPluginAbiVersion"), nullptr);
    // No Qt library may be pulled in by the plug-in.
    EXPECT_EQ(dlopen("libQt6Core.so.6", RTLD_NOW | RTLD_NOLOAD), nullptr);
    dlclose(plugin);
}

TEST(PluginLoad, PshostLoadsThePlugin)
{
    // The plug-in's start-up binds its servers: on test ports of this test's
    // own, never the real ones a running editor or another test may hold.
    setenv("BRINDLEWICK_PORT_OFFSET", std::to_string(linktest::freePortOffset()).c_str(), 1);
    const std::string command = std::string("\"") + BW_PSHOST_EXE + "\" \"" + BW_PLUGIN_PATH + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string bad = std::string("\"") + BW_PSHOST_EXE + "\" /nonexistent/plugin.so 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
    unsetenv("BRINDLEWICK_PORT_OFFSET");
}

} // namespace
