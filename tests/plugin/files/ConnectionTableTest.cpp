// The connection table and its port sets answer as a std::map of std::sets
// would: the same entries in the same order after any run of files, lookups,
// erasures, copies and moves, whether a set keeps its points inline or in a
// block of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "plugin/files/actions/BaseNodesFile.h"

namespace {

using plugin::ConnectionTable;
using plugin::PortPoint;
using plugin::PortSet;
using Reference = std::map<PortPoint, std::set<PortPoint>>;

void expectSame(const ConnectionTable& table, const Reference& reference)
{
    ASSERT_EQ(table.size(), reference.size());
    auto expected = reference.begin();
    for (const auto& [port, targets] : table) {
        EXPECT_EQ(port, expected->first);
        ASSERT_EQ(targets.size(), expected->second.size());
        EXPECT_TRUE(std::equal(targets.begin(), targets.end(), expected->second.begin()));
        ++expected;
    }
}

} // namespace

TEST(ConnectionTableTest, AnswersAsAMapOfSetsThroughAnyRunOfChanges)
{
    // Few ports and few points, so that the same ones come back, sets grow
    // past what they keep inline and shrink again.
    for (const std::uint32_t spread : {2u, 5u, 40u}) {
        std::mt19937 random(spread);
        const auto point = [&] {
            return PortPoint{std::uint32_t(random() % spread), std::uint32_t(random() % 3)};
        };
        ConnectionTable table;
        Reference reference;
        for (int step = 0; step < 4000; ++step) {
            const PortPoint port = point();
            const PortPoint target = point();
            switch (random() % 8) {
            case 0:
            case 1:
            case 2: {
                const bool added = table[port].insert(target).second;
                EXPECT_EQ(added, reference[port].insert(target).second);
                break;
            }
            case 3:
                EXPECT_EQ(table.erase(port), reference.erase(port));
                break;
            case 4: {
                const auto found = table.find(port);
                ASSERT_EQ(found != table.end(), reference.count(port) == 1);
                if (found != table.end()) {
                    EXPECT_EQ(found->second.erase(target), reference[port].erase(target));
                    EXPECT_EQ(found->second.count(target), 0u);
                }
                break;
            }
            case 5: {
                const ConnectionTable copy = table;
                EXPECT_EQ(copy, table);
                ConnectionTable moved = std::move(table);
                table = copy;
                EXPECT_EQ(moved, copy);
                break;
            }
            case 6:
                EXPECT_EQ(table.count(port), reference.count(port));
                if (reference.count(port))
                    EXPECT_EQ(table.at(port).count(target), reference.at(port).count(target));
                else
                    EXPECT_THROW(table.at(port), std::out_of_range);
                break;
            default: {
                // A set copied, moved and assigned over keeps its own points.
                PortSet copy = table[port];
                reference[port];
                copy.insert(target);
                PortSet moved = std::move(copy);
                EXPECT_TRUE(copy.empty());
                EXPECT_EQ(moved.count(target), 1u);
                copy = moved;
                EXPECT_EQ(copy, moved);
                break;
            }
            }
        }
        expectSame(table, reference);
    }
}

TEST(ConnectionTableTest, ListsFileTheFirstEntryOfAPortInOrder)
{
    const ConnectionTable table = {
        {{7, 1}, {{9, 0}, {2, 1}, {9, 0}}}, {{3, 0}, {{5, 0}}}, {{7, 1}, {{1, 1}}}, {{3, 2}, {}}};
    expectSame(table, {{{3, 0}, {{5, 0}}}, {{3, 2}, {}}, {{7, 1}, {{2, 1}, {9, 0}}}});
    EXPECT_EQ(table.rbegin()->second.begin()->nodeId, 2u);
}

// A graph's connections are filed each once into both tables, in order,
// whatever order they were gathered in: as written (by output), turned
// round, shuffled, and in order but for a few that stand far from their
// place.
TEST(ConnectionTableTest, GatheredConnectionsAreFiledInOrderWhateverOrderTheyCameIn)
{
    std::vector<std::pair<PortPoint, PortPoint>> written;
    for (std::uint32_t node = 1; node <= 400; ++node) {
        written.push_back({{node, 0}, {node + 1, 0}});
        if (node % 4 == 0)
            written.push_back({{node, 0}, {node + 2, 1}});
        if (node % 50 == 0)
            written.push_back({{node, 1}, {node * 2, 2}}); // far ahead, but closing no cycle
    }
    written.push_back(written[17]);
    std::mt19937 random(7);
    std::vector<std::vector<std::pair<PortPoint, PortPoint>>> orders(4, written);
    std::reverse(orders[1].begin(), orders[1].end());
    std::shuffle(orders[2].begin(), orders[2].end(), random);
    for (std::size_t k = 0; k < 5; ++k)
        std::swap(orders[3][random() % orders[3].size()], orders[3][random() % orders[3].size()]);
    Reference outToIn;
    Reference inToOut;
    for (const auto& [from, to] : written) {
        outToIn[from].insert(to);
        inToOut[to].insert(from);
    }
    for (const auto& order : orders) {
        plugin::GraphTables tables;
        for (const auto& [from, to] : order)
            tables.connect(from, to);
        ConnectionTable filedOutToIn;
        ConnectionTable filedInToOut;
        std::vector<std::string> warnings;
        EXPECT_TRUE(tables.fileConnections(filedOutToIn, filedInToOut, warnings).empty());
        EXPECT_TRUE(warnings.empty());
        expectSame(filedOutToIn, outToIn);
        expectSame(filedInToOut, inToOut);
    }
}
