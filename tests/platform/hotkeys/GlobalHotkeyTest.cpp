// Global shortcuts through the test back end, which offscreen programs get:
// a registered combination pressed activates its hot key once, an
// unregistered or removed one nothing.
#include "platform/hotkeys/GlobalHotkey.h"
#include "platform/hotkeys/HotkeyBackend.h"
#include "platform/hotkeys/TestHotkeyBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GlobalHotkey, OffscreenProgramsGetTheTestBackend)
{
    // A pointer dynamic_cast gives null for an object of another type, so this checks the real
    // type behind the shared instance, which the later tests need in order to call trigger().
    EXPECT_NE(dynamic_cast<TestHotkeyBackend*>(&HotkeyBackend::instance()), nullptr);
}

TEST(GlobalHotkey, RegisteredCombinationActivatesOnlyItsHotkey)
{
    auto* backend = dynamic_cast<TestHotkeyBackend*>(&HotkeyBackend::instance());
    ASSERT_NE(backend, nullptr);
    GlobalHotkey first(QKeySequence(QStringLiteral("Ctrl+Alt+1")));
    GlobalHotkey second(QKeySequence(QStringLiteral("Ctrl+Alt+2")));
    int firstHits = 0;
    int secondHits = 0;
    QObject::connect(&first, &GlobalHotkey::activated, [&] { ++firstHits; });
    QObject::connect(&second, &GlobalHotkey::activated, [&] { ++secondHits; });

    // Building a hotkey with a combination does not yet register it: trigger() answers false until
    // setRegistered(true) has succeeded.
    EXPECT_FALSE(backend->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+1"))));
    EXPECT_EQ(firstHits, 0);
    ASSERT_TRUE(first.setRegistered(true));
    ASSERT_TRUE(second.setRegistered(true));
    EXPECT_TRUE(backend->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+1"))));
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(secondHits, 0);
    first.setRegistered(false);
    EXPECT_FALSE(backend->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+1"))));
    EXPECT_EQ(firstHits, 1);
}

TEST(GlobalHotkey, DestroyedHotkeyReleasesItsCombination)
{
    auto* backend = dynamic_cast<TestHotkeyBackend*>(&HotkeyBackend::instance());
    ASSERT_NE(backend, nullptr);
    // The back end is one instance shared by the tests in this process, so the count is compared
    // with its starting value instead of zero.
    const int before = backend->registeredCount();
    {
        GlobalHotkey hotkey(QKeySequence(QStringLiteral("Ctrl+Shift+F5")));
        ASSERT_TRUE(hotkey.setRegistered(true));
        EXPECT_TRUE(backend->isRegistered(QKeySequence(QStringLiteral("Ctrl+Shift+F5"))));
    }
    // The inner scope has ended without setRegistered(false), so the destructor alone must have
    // given the combination back.
    EXPECT_FALSE(backend->isRegistered(QKeySequence(QStringLiteral("Ctrl+Shift+F5"))));
    EXPECT_EQ(backend->registeredCount(), before);
    // The braces matter: with parentheses this line would declare a function. An empty sequence
    // cannot be registered.
    GlobalHotkey empty{QKeySequence()};
    EXPECT_FALSE(empty.setRegistered(true));
}

} // namespace
