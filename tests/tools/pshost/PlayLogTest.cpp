// pshost's log of played events: written as the plays come, each play once,
// and dropped from the host once written, so a host that serves for long
// neither grows nor copies what it already wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/memhost/MemHost.h"
#include "tools/pshost/PlayLog.h"

namespace {

const ActionControlSuite* controlSuite(MemHost& host)
{
    const void* suite = nullptr;
    EXPECT_EQ(host.basicSuite()->AcquireSuite(kActionControlSuiteName, kActionControlSuiteVersion, &suite), noErr);
    return static_cast<const ActionControlSuite*>(suite);
}

void noCompletion(std::int32_t, OSErr, PIActionDescriptor, void*, std::int32_t, void*) {}

void play(MemHost& host, DescriptorEventID event)
{
    // Recorded whatever the event does.
    (void)controlSuite(host)->Play(nullptr, event, nullptr, kDialogSilent);
}

std::string written(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file))
        text += buffer;
    return text;
}

TEST(PlayLog, WritesEachPlayOnceInOrderAndKeepsNoneOfThemInTheHost)
{
    MemHost host;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    PlayLog log(host, file);
    play(host, fourCharCode("Mk  "));
    play(host, fourCharCode("Dlt "));
    log.flush();
    // Written plays are no longer held: memory stays flat however long the
    // host serves.
    EXPECT_TRUE(host.plays().empty());
    log.flush();

    host.setAsyncMode(AsyncMode::Queued);
    std::int32_t request = 0;
    ASSERT_EQ(controlSuite(host)->AsyncPlay(host.pluginRef(), fourCharCode("move"), nullptr, kDialogSilent,
                                            noCompletion, nullptr, &request),
              noErr);
    play(host, fourCharCode("Cls "));
    // A pending play holds back the ones after it until it is executed.
    log.flush();
    EXPECT_EQ(host.plays().size(), 2u);
    host.deliverPending();
    log.line("a line of its own");
    log.flush();
    EXPECT_TRUE(host.plays().empty());

    const std::string text = written(file);
    const std::string expected[] = {"play 1 'Mk  ' dialog 2 synchronous result", "play 2 'Dlt ' dialog 2",
                                    "a line of its own", "play 3 'move' dialog 2 asynchronous result 0",
                                    "play 4 'Cls ' dialog 2 synchronous"};
    std::size_t at = 0;
    for (const std::string& part : expected) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << text;
        at = found + part.size();
    }
    EXPECT_EQ(text.find("play 5"), std::string::npos) << text;
    std::fclose(file);
}

TEST(PlayLog, WritesAPendingPlayAtTheEndWhenAsked)
{
    MemHost host;
    host.setAsyncMode(AsyncMode::Never);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    PlayLog log(host, file);
    std::int32_t request = 0;
    ASSERT_EQ(controlSuite(host)->AsyncPlay(host.pluginRef(), fourCharCode("move"), nullptr, kDialogSilent,
                                            noCompletion, nullptr, &request),
              noErr);
    log.flush();
    EXPECT_EQ(written(file).find("play 1"), std::string::npos);
    log.flush(true);
    EXPECT_NE(written(file).find("play 1 'move' dialog 2 asynchronous pending"), std::string::npos);
    std::fclose(file);
}

} // namespace
