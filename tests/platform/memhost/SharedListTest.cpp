// The list a document and its history states share: a copy keeps what it
// held whatever the other does, across chunk edges, and an edit copies only
// what it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/memhost/SharedList.h"

namespace {

using List = SharedList<int>;

std::vector<int> itemsOf(const List& list)
{
    return std::vector<int>(list.begin(), list.end());
}

std::vector<int> upTo(int n)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

} // namespace

TEST(SharedList, ACopyKeepsItsItemsWhateverTheOtherDoes)
{
    const int n = static_cast<int>(List::kChunk) * 3 + 5;
    const struct
    {
        const char* name;
        void (*change)(List&);
        std::vector<int> (*expected)(std::vector<int>);
    } cases[] = {
        {"edit in the middle", [](List& l) { l.edit(40) = -1; },
         [](std::vector<int> v) { v[40] = -1; return v; }},
        {"insert at the bottom", [](List& l) { l.insert(l.begin(), -1); },
         [](std::vector<int> v) { v.insert(v.begin(), -1); return v; }},
        {"insert at a chunk's edge", [](List& l) { l.insert(l.begin() + List::kChunk, -1); },
         [](std::vector<int> v) { v.insert(v.begin() + List::kChunk, -1); return v; }},
        {"push on top", [](List& l) { l.push_back(-1); },
         [](std::vector<int> v) { v.push_back(-1); return v; }},
        {"erase a range", [](List& l) { l.erase(l.begin() + 3, l.begin() + 70); },
         [](std::vector<int> v) { v.erase(v.begin() + 3, v.begin() + 70); return v; }},
        {"erase the odd ones", [](List& l) { l.eraseIf([](int i) { return i % 2 != 0; }); },
         [](std::vector<int> v) {
             v.erase(std::remove_if(v.begin(), v.end(), [](int i) { return i % 2 != 0; }), v.end());
             return v;
         }},
        {"clear", [](List& l) { l.clear(); }, [](std::vector<int>) { return std::vector<int>(); }},
    };
    for (const auto& c : cases) {
        const std::vector<int> all = upTo(n);
        List list(all.begin(), all.end());
        const List kept = list;
        c.change(list);
        EXPECT_EQ(itemsOf(list), c.expected(all)) << c.name;
        EXPECT_EQ(itemsOf(kept), all) << c.name;
        if (!list.empty()) {
            EXPECT_EQ(list.back(), c.expected(all).back()) << c.name;
        }
    }
}

// An edit of a copy leaves every item of the other chunks shared: the copy
// holds apart only the chunk it changed and that one item.
TEST(SharedList, AnEditHoldsApartOnlyItsChunkAndItem)
{
    const std::vector<int> all = upTo(static_cast<int>(List::kChunk) * 4);
    const List first(all.begin(), all.end());
    List second = first;
    const auto counted = [](const int&, const int*) { return std::size_t(4000); };
    const std::size_t pointers = second.bytesApartFrom(&first, counted);
    EXPECT_LT(pointers, 4000u) << "a copy shares every chunk";
    second.edit(List::kChunk + 2) = 7;
    const std::size_t edited = second.bytesApartFrom(&first, counted);
    EXPECT_GE(edited - pointers, 4000u);
    EXPECT_LT(edited - pointers, 8000u) << "one item of its own";
    EXPECT_EQ(first[List::kChunk + 2], static_cast<int>(List::kChunk) + 2);
    // A second edit of the same item copies nothing more.
    second.edit(List::kChunk + 2) = 8;
    EXPECT_EQ(second.bytesApartFrom(&first, counted), edited);
}
