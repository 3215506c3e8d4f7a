#pragma once
// The table runner of the builder tests: one played command per case, as the
// in-memory host recorded it, with the event, the dialog option and the
// descriptor as text (platform/memhost/HostDescriptorText.h).
#include <functional>
#include <string>
#include <vector>

#include "photoshop/core/DescriptorKey.h"
#include "platform/memhost/HostDescriptorText.h"
#include "tests/photoshop/core/HostTestSupport.h"

struct BuilderCase
{
    const char* name;
    std::function<OSErr(NodeInterface*)> build;
    // A four-character code or a text id.
    DescriptorKey event;
    PIDialogPlayOptions options;
    const char* descriptor;
};

// Plays every case asynchronously (so that the dialog option reaches the
// host) and checks the one recorded event and the one report of 0. before,
// when given, runs ahead of each case (to give it a fresh document, say).
inline void expectPlays(MemHost& host, const BuilderCase* begin, const BuilderCase* end,
                        const std::function<void()>& before = {})
{
    playAsynchronously = true;
    host.setAsyncMode(AsyncMode::Immediate);
    for (const BuilderCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        if (before)
            before();
        host.clearPlays();
        RecordingNode node;
        EXPECT_EQ(c->build(&node), noErr);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        const std::vector<PlayRecord> plays = host.plays();
        ASSERT_EQ(plays.size(), 1u);
        DescriptorEventID event = 0;
        ASSERT_EQ(c->event.resolve(event), noErr);
        EXPECT_EQ(plays[0].event, event);
        EXPECT_EQ(plays[0].options, c->options);
        EXPECT_TRUE(plays[0].hasDescriptor);
        EXPECT_EQ(descriptorText(plays[0].descriptor, &host), c->descriptor);
    }
    playAsynchronously = false;
}

// Without a host (the editor) every builder reports kErrBWer once, returns it
// and throws nothing.
inline void expectEveryBuilderReportsBWer(const std::vector<std::function<OSErr(NodeInterface*)>>& builds)
{
    for (std::size_t i = 0; i < builds.size(); ++i) {
        SCOPED_TRACE(i);
        RecordingNode node;
        OSErr result = noErr;
        EXPECT_NO_THROW(result = builds[i](&node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
