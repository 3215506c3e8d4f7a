#include "model/nodes/PortNameTable.h"

#include <gtest/gtest.h>

namespace {

PortNameTable tableOf(int count)
{
    PortNameTable table;
    for (int i = 0; i < count; ++i)
        table.append(QStringLiteral("port%1").arg(i));
    return table;
}

// Small tables are walked and large ones hashed: both must give the same
// answers, also right after every kind of change.
class PortNameTableSizes : public ::testing::TestWithParam<int>
{
};

TEST_P(PortNameTableSizes, LookupsFollowEveryChange)
{
    const int count = GetParam();
    PortNameTable table = tableOf(count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(table.indexOf(QStringLiteral("port%1").arg(i)), i);
    EXPECT_EQ(table.indexOf(QStringLiteral("missing")), -1);

    table.prepend(QStringLiteral("checkStatus"));
    EXPECT_EQ(table.indexOf(QStringLiteral("checkStatus")), 0);
    EXPECT_EQ(table.indexOf(QStringLiteral("port0")), 1);
    EXPECT_EQ(table.indexOf(QStringLiteral("port%1").arg(count - 1)), count);

    table.removeLast();
    EXPECT_EQ(table.indexOf(QStringLiteral("port%1").arg(count - 1)), -1);
    table.removeAt(1);
    EXPECT_EQ(table.indexOf(QStringLiteral("port0")), -1);
    EXPECT_EQ(table.indexOf(QStringLiteral("port1")), 1);

    // A name given twice answers with its last port.
    table.append(QStringLiteral("port1"));
    EXPECT_EQ(table.indexOf(QStringLiteral("port1")), table.size() - 1);

    table.clear();
    EXPECT_EQ(table.indexOf(QStringLiteral("port1")), -1);
    table.append(QStringLiteral("port1"));
    EXPECT_EQ(table.indexOf(QStringLiteral("port1")), 0);
}

INSTANTIATE_TEST_SUITE_P(WalkedAndHashed, PortNameTableSizes, ::testing::Values(3, 16, 17, 40));

TEST(PortNameTable, ACopyAnswersAsTheOriginalAndChangesAlone)
{
    PortNameTable original = tableOf(30);
    EXPECT_EQ(original.indexOf(QStringLiteral("port20")), 20);
    PortNameTable copy = original;
    copy.removeAt(0);
    EXPECT_EQ(copy.indexOf(QStringLiteral("port20")), 19);
    EXPECT_EQ(original.indexOf(QStringLiteral("port20")), 20);
    EXPECT_EQ(original.size(), 30);
}

} // namespace

namespace {

// A table shares the kept one's names only when they are the same, and each
// side changes alone afterwards: walked and hashed tables alike.
TEST_P(PortNameTableSizes, ASharedTableAnswersAsItsOwnAndChangesAlone)
{
    const int count = GetParam();
    PortNameTable kept;
    PortNameTable first = tableOf(count);
    first.shareWith(kept);
    EXPECT_TRUE(kept.sharesNamesWith(first));

    PortNameTable same = tableOf(count);
    EXPECT_EQ(same.indexOf(QStringLiteral("port1")), 1);
    same.shareWith(kept);
    EXPECT_TRUE(same.sharesNamesWith(kept));
    EXPECT_EQ(same.indexOf(QStringLiteral("port1")), 1);

    PortNameTable other = tableOf(count);
    other.append(QStringLiteral("extra"));
    other.shareWith(kept);
    EXPECT_FALSE(other.sharesNamesWith(kept));
    EXPECT_EQ(kept.size(), count);
    EXPECT_EQ(other.indexOf(QStringLiteral("extra")), count);

    first.removeAt(0);
    same.append(QStringLiteral("late"));
    EXPECT_EQ(first.indexOf(QStringLiteral("port1")), 0);
    EXPECT_EQ(same.indexOf(QStringLiteral("late")), count);
    EXPECT_EQ(same.indexOf(QStringLiteral("port0")), 0);
    EXPECT_EQ(kept.names(), tableOf(count).names());
    EXPECT_EQ(kept.indexOf(QStringLiteral("late")), -1);
    EXPECT_EQ(kept.indexOf(QStringLiteral("port0")), 0);
}

} // namespace

namespace {

// A table started from a kept one: following the kept names it shares their
// list; leaving them (another name, fewer names, any other change) it holds
// its own names alone, and the kept table never changes.
TEST_P(PortNameTableSizes, ATableStartedFromAKeptOneHoldsItsOwnNames)
{
    const int count = GetParam();
    PortNameTable kept;
    tableOf(count).shareWith(kept);
    const auto expectNames = [](const PortNameTable& table, const QStringList& names, const char* when) {
        ASSERT_EQ(table.size(), names.size()) << when;
        for (int i = 0; i < names.size(); ++i) {
            EXPECT_EQ(table.at(i), names.at(i)) << when;
            EXPECT_EQ(table.indexOf(names.at(i)), names.lastIndexOf(names.at(i))) << when;
        }
        EXPECT_EQ(table.names(), QList<QString>(names)) << when;
    };
    QStringList all;
    for (int i = 0; i < count; ++i)
        all.append(QStringLiteral("port%1").arg(i));

    PortNameTable following;
    following.startFrom(kept);
    EXPECT_TRUE(following.isEmpty());
    EXPECT_EQ(following.indexOf(QStringLiteral("port0")), -1);
    for (int i = 0; i < count; ++i)
        following.append(all.at(i));
    following.shareWith(kept);
    EXPECT_TRUE(following.sharesNamesWith(kept));
    expectNames(following, all, "following");

    PortNameTable leaving;
    leaving.startFrom(kept);
    leaving.append(all.at(0));
    leaving.append(QStringLiteral("other"));
    leaving.shareWith(kept);
    EXPECT_FALSE(leaving.sharesNamesWith(kept));
    expectNames(leaving, {all.at(0), QStringLiteral("other")}, "leaving");

    PortNameTable shorter;
    shorter.startFrom(kept);
    shorter.append(all.at(0));
    expectNames(shorter, {all.at(0)}, "shorter, started");
    shorter.shareWith(kept);
    expectNames(shorter, {all.at(0)}, "shorter");

    PortNameTable changed;
    changed.startFrom(kept);
    changed.append(all.at(0));
    changed.append(all.at(1));
    changed.prepend(QStringLiteral("checkStatus"));
    changed.removeAt(1);
    changed.append(all.at(1));
    expectNames(changed, {QStringLiteral("checkStatus"), all.at(1), all.at(1)}, "changed");

    // Names before the start must be the kept ones' first names.
    PortNameTable prefixed;
    prefixed.append(QStringLiteral("checkStatus"));
    prefixed.startFrom(kept);
    prefixed.append(all.at(0));
    expectNames(prefixed, {QStringLiteral("checkStatus"), all.at(0)}, "prefixed");

    expectNames(kept, all, "kept");
}

} // namespace
