#pragma once
// One played command as a builder test expects it: the event, the dialog
// option and the descriptor as text (platform/memhost/HostDescriptorText.h).
#include <functional>
#include <string>

#include "platform/memhost/HostDescriptorText.h"
#include "tests/photoshop/core/HostTestSupport.h"

struct BuilderCase
{
    const char* name;
    std::function<OSErr(NodeInterface*)> build;
    // The event as a four-character code, or as a text id when code is 0.
    DescriptorEventID code;
    const char* stringIdEvent;
    PIDialogPlayOptions options;
    const char* descriptor;
};

// Plays every case asynchronously (so that the dialog option reaches the
// host) and checks the one recorded event and the one report of 0.
inline void expectPlays(MemHost& host, const BuilderCase* begin, const BuilderCase* end)
{
    playAsynchronously = true;
    host.setAsyncMode(AsyncMode::Immediate);
    for (const BuilderCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        host.clearPlays();
        RecordingNode node;
        EXPECT_EQ(c->build(&node), noErr);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        const std::vector<PlayRecord> plays = host.plays();
        ASSERT_EQ(plays.size(), 1u);
        const DescriptorEventID event = c->code ? c->code : host.stringId(c->stringIdEvent);
        EXPECT_EQ(plays[0].event, event);
        EXPECT_EQ(plays[0].options, c->options);
        EXPECT_TRUE(plays[0].hasDescriptor);
        EXPECT_EQ(descriptorText(plays[0].descriptor, &host), c->descriptor);
    }
    playAsynchronously = false;
}
