// Every getter output linked into the setter input of the same option
// (tests/catalogue/getters/OptionPairWalk.h), played by a real pshost from one
// action file: in its log, each setter linked from the getter plays the event
// it played with the value set.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/catalogue/getters/OptionPairWalk.h"
#include "tests/e2e/EndToEndFixture.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace optionPairWalkEndToEndTest {

// The events of pshost's log, each its line without the play's number and
// the descriptor lines under it.
std::vector<WalkEvent> loggedEvents(const QString& log)
{
    std::vector<WalkEvent> events;
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("play "))) {
            events.push_back(line.section(QLatin1Char(' '), 2).toStdString() + "\n");
        } else if (line.startsWith(QStringLiteral("  ")) && !events.empty()) {
            events.back() += line.mid(2).toStdString() + "\n";
        }
    }
    return events;
}

} // namespace optionPairWalkEndToEndTest

using namespace optionPairWalkEndToEndTest;

TEST_F(EndToEndTest, EveryGetterOutputLinkedIntoItsSetterPlaysTheSameInPsHost)
{
    ensureParameterTypes();
    const PairWalk& walk = pairWalk();
    ASSERT_FALSE(walk.pairs.empty());
    const QString fixture = writeDocumentFixture(kPairWalkDocument);
    const QString action = writePairWalkAction(user.path("walk.bwf"), walk.pairs);
    const QString log = user.path("walk.log");
    PsHostProcess alone(user, {"--fixture", fixture, "--play", action, "--log", log});
    // Thousands of plays: far more time than a quiet machine needs, for a
    // loaded one.
    ASSERT_TRUE(alone.waitForExit(600000)) << alone.errorText().toStdString();
    EXPECT_EQ(alone.process().exitCode(), 0) << alone.errorText().toStdString();
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::string faults;
    for (const std::string& fault : pairWalkFaults(walk.pairs, loggedEvents(QString::fromUtf8(file.readAll()))))
        faults += fault + "\n";
    EXPECT_EQ(faults, "");
}
