#include <gtest/gtest.h>

#include <string>

#include "plugin/model/PortNameIndex.h"

using plugin::PortNameIndex;

namespace {

std::string idOf(int i)
{
    return "option_" + std::to_string(i);
}

// Fills count ids, id i at index 100 + i.
PortNameIndex filled(int count)
{
    PortNameIndex index;
    for (int i = 0; i < count; ++i)
        index.set(idOf(i), 100 + i);
    return index;
}

} // namespace

// Below, at and above the size from which the index hashes its ids: every
// id is found at its index after ids are replaced and erased across that size,
// and a copy keeps what it had while the original changes.
TEST(PortNameIndexTest, FindsEveryIdThroughReplacesAndErasesAtEverySize)
{
    for (const int count : {0, 1, 5, 31, 32, 33, 40, 200}) {
        SCOPED_TRACE(count);
        PortNameIndex index = filled(count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(index.find(idOf(i)), 100 + i);
        EXPECT_EQ(index.find("missing"), -1);

        const PortNameIndex copy = index;
        EXPECT_TRUE(copy.sharesTableWith(index));
        if (count > 0) {
            index.set(idOf(0), 7);
            EXPECT_EQ(index.find(idOf(0)), 7);
            EXPECT_EQ(copy.find(idOf(0)), 100);
            EXPECT_FALSE(copy.sharesTableWith(index));
        }
        // Erasing every other id from the front moves the rest down.
        for (int i = 0; i < count; i += 2)
            index.erase(idOf(i));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(index.find(idOf(i)), i % 2 == 0 ? -1 : 100 + i) << idOf(i);
        // Filed again, the erased ids come last and are found.
        for (int i = 0; i < count; i += 2)
            index.set(idOf(i), 500 + i);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(index.find(idOf(i)), i % 2 == 0 ? 500 + i : 100 + i) << idOf(i);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(copy.find(idOf(i)), 100 + i) << idOf(i);
    }
}

// Setting an id to the index it already has leaves a shared table shared.
TEST(PortNameIndexTest, AnUnchangedSetKeepsTheTableShared)
{
    for (const int count : {3, 64}) {
        SCOPED_TRACE(count);
        PortNameIndex index = filled(count);
        const PortNameIndex copy = index;
        index.set(idOf(count - 1), 100 + count - 1);
        EXPECT_TRUE(copy.sharesTableWith(index));
        index.erase("missing");
        EXPECT_TRUE(copy.sharesTableWith(index));
    }
}
