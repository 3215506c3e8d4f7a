// The pickers' lists over the link: a failed fetch is not asked again while
// the link state stays what it was, and is asked again once it changes.
#include "editor/main/LinkPhotoshopListsProvider.h"
#include "link/core/PluginLinkState.h"
#include "link/curve/LinkPorts.h"
#include "tests/link/peer/FakePluginPeer.h"
#include "tests/link/support/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(LinkPhotoshopListsProvider, AFailureIsNotAskedAgainUntilTheLinkStateChanges)
{
    QTemporaryDir dir;
    const int offset = linktest::freePortOffset();
    const LinkKeys keys = linktest::testKeys();
    // A tenth of the 2 s reply time-out.
    auto editor = linktest::makeSession(LinkSide::Editor, keys, offset, 10);
    auto plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
    linktest::FakeReplyServer silent(*plugin, kInformationPort, [](const QByteArray&) { return std::nullopt; });
    LinkPhotoshopListsProvider provider(
        std::make_shared<PhotoshopInfoClient>(*editor, dir.filePath("CachedPhotoshopInfo.json")));

    PluginLinkState.store(kPluginLinkClosed);
    QList<FontFamilyInfo> fonts;
    EXPECT_FALSE(provider.fetchFonts(fonts));
    EXPECT_FALSE(provider.fetchFonts(fonts));
    QList<ActionSetInfoClass> sets;
    EXPECT_FALSE(provider.fetchActionSets(sets));
    // One request per list while closed: each would have blocked for the
    // reply's time-out.
    EXPECT_TRUE(silent.waitForRequests(2, 1000));
    EXPECT_EQ(silent.requests().size(), 2u);

    // The plug-in has started: ask again, each time while connected.
    PluginLinkState.store(kPluginLinkConnected);
    EXPECT_FALSE(provider.fetchFonts(fonts));
    EXPECT_FALSE(provider.fetchFonts(fonts));
    EXPECT_EQ(silent.requests().size(), 4u);
    PluginLinkState.store(kPluginLinkClosed);
}

} // namespace
