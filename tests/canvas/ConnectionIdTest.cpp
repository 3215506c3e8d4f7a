/*
 * Pins the hashes of connection ids, single ids and pairs to fixed 64-bit values, then checks
 * equality and the use of connection ids as table keys. The free functions, std::hash, qHash and
 * the hash functors must agree on the same values, so a change to the byte order or the combine
 * step shows up here.
 */
#include "canvas/ConnectionId.h"

#include <QtCore/QHash>

#include <gtest/gtest.h>

using namespace QtNodes;

namespace {

// Expected values worked out by hand from the published FNV-1a parameters and
// the combine step (seed ^= h + 0x9e3779b9 + (seed << 6) + (seed >> 2)).
struct HashCase
{
    ConnectionId id;
    std::uint64_t expected;
};

TEST(CanvasConnectionIdHash, MatchesFixedFormula)
{
    // The second and third ids hold the same numbers in reverse and must hash apart, since the
    // order of the fields enters the combine step.
    const HashCase cases[] = {
        {{0, 0, 1, 0}, 0x552903ef66d5c768ULL},
        {{1, 2, 3, 4}, 0xaf1d53439ef3743bULL},
        {{4, 3, 2, 1}, 0xf408707528cfb593ULL},
        {{InvalidNodeId, InvalidPortIndex, InvalidNodeId, InvalidPortIndex}, 0xf9229e649cf8b52cULL},
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(hashConnectionId(c.id), c.expected)
            << c.id.outNodeId << "," << c.id.outPortIndex << "," << c.id.inNodeId << "," << c.id.inPortIndex;
        // The cast keeps the check valid where size_t has 32 bits: just the lower half is then
        // expected.
        EXPECT_EQ(std::hash<ConnectionId>()(c.id), static_cast<std::size_t>(c.expected));
        EXPECT_EQ(ConnectionIdHash()(c.id), static_cast<std::size_t>(c.expected));
        // QHash tables use the same fixed value whatever the seed.
        EXPECT_EQ(qHash(c.id, 12345), static_cast<size_t>(c.expected));
    }
}

TEST(CanvasConnectionIdHash, SingleIdsAndPairs)
{
    EXPECT_EQ(hashId(0), 0x4d25767f9dce13f5ULL);
    // Bytes are taken little-endian: 04 03 02 01.
    EXPECT_EQ(hashId(0x01020304), 0xb345225e3644edb5ULL);
    EXPECT_EQ(hashId(0xFFFFFFFF), 0x994f76653e2a3951ULL);
    EXPECT_EQ(hashIdPair(1, 2), 0xae32d55fb016934aULL);
    EXPECT_EQ(NodePortHash()(NodePort{1, 2}), static_cast<std::size_t>(0xae32d55fb016934aULL));
    EXPECT_EQ(IdHash()(0x01020304), static_cast<std::size_t>(0xb345225e3644edb5ULL));
}

TEST(CanvasConnectionIdEquality, ComparesAllFourFields)
{
    const ConnectionId base{1, 2, 3, 4};
    // Each variant changes one field, so an operator that skips a field would call one of them
    // equal.
    const ConnectionId variants[] = {{9, 2, 3, 4}, {1, 9, 3, 4}, {1, 2, 9, 4}, {1, 2, 3, 9}};
    EXPECT_TRUE(base == (ConnectionId{1, 2, 3, 4}));
    for (const ConnectionId& v : variants) {
        EXPECT_FALSE(base == v);
        EXPECT_TRUE(base != v);
    }
    const ConnectionId fresh;
    EXPECT_EQ(fresh.outNodeId, InvalidNodeId);
    EXPECT_EQ(fresh.inPortIndex, InvalidPortIndex);
}

TEST(CanvasConnectionIdHash, WorksAsTableKey)
{
    QHash<ConnectionId, int> table;
    ConnectionIdSet set;
    for (std::uint32_t i = 0; i < 50; ++i) {
        table.insert(ConnectionId{i, 0, i + 1, 0}, static_cast<int>(i));
        set.insert(ConnectionId{i, 0, i + 1, 0});
    }
    EXPECT_EQ(table.value(ConnectionId{7, 0, 8, 0}, -1), 7);
    // Differs from the stored entry for 7 in the in node alone, so the lookup must give the
    // default -1.
    EXPECT_EQ(table.value(ConnectionId{7, 0, 9, 0}, -1), -1);
    EXPECT_EQ(set.count(ConnectionId{49, 0, 50, 0}), 1U);
    EXPECT_EQ(set.count(ConnectionId{50, 0, 51, 0}), 0U);
}

} // namespace
