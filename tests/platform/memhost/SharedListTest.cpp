// The list a document and its history states share: a copy keeps what it
// held whatever the other does, across chunk edges, and an edit copies only
// what it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>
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

namespace {

// The items bytesApartFrom counts as held apart: those its callback is given.
std::set<const int*> countedItems(const List& mine, const List* other)
{
    std::set<const int*> items;
    mine.bytesApartFrom(other, [&](const int& item, const int*) {
        items.insert(&item);
        return std::size_t(0);
    });
    return items;
}

// The same found the plain way: each item that other holds nowhere in the
// chunk at its place or the chunks beside it.
std::set<const int*> itemsHeldApart(const List& mine, const List* other)
{
    std::set<const int*> items;
    for (std::size_t at = 0; at < mine.size(); ++at) {
        const std::size_t c = at / List::kChunk;
        bool held = false;
        if (other) {
            const std::size_t from = c == 0 ? 0 : (c - 1) * List::kChunk;
            const std::size_t to = std::min(other->size(), (c + 2) * List::kChunk);
            for (std::size_t theirs = from; theirs < to && !held; ++theirs)
                held = &(*other)[theirs] == &mine[at];
        }
        if (!held)
            items.insert(&mine[at]);
    }
    return items;
}

} // namespace

// The items a list counts as held apart from another are those a plain
// search of the other's items does not find, whatever was changed: an item
// only one chunk holds (new or edited) is counted without a search, one that
// other chunks hold too is looked for, also while a third list shares them
// as an older history state does.
TEST(SharedList, WhatACopyHoldsApartIsWhatAPlainSearchFinds)
{
    const int n = static_cast<int>(List::kChunk) * 3 + 9;
    const struct
    {
        const char* name;
        void (*change)(List&);
    } cases[] = {
        {"nothing", [](List&) {}},
        {"an edit", [](List& l) { l.edit(70) = -1; }},
        {"two edits in one chunk", [](List& l) { l.edit(1) = -1; l.edit(2) = -2; }},
        {"an insert at the bottom", [](List& l) { l.insert(l.begin(), -1); }},
        {"an insert at a chunk's edge, then an edit", [](List& l) {
             l.insert(l.begin() + List::kChunk, -1);
             l.edit(List::kChunk + 1) = -2;
         }},
        {"a push on top", [](List& l) { l.push_back(-1); }},
        {"an erase", [](List& l) { l.erase(l.begin() + 5); }},
        {"an erase of a range", [](List& l) { l.erase(l.begin() + 3, l.begin() + 140); }},
        {"the odd ones erased", [](List& l) { l.eraseIf([](int i) { return i % 2 != 0; }); }},
        {"an item pushed and erased", [](List& l) {
             l.push_back(-1);
             l.erase(l.end() - 1);
         }},
    };
    for (const auto& c : cases) {
        const std::vector<int> all = upTo(n);
        const List original(all.begin(), all.end());
        for (const bool withOlder : {false, true}) {
            std::optional<List> older;
            if (withOlder)
                older = original;
            List copy = original;
            c.change(copy);
            const std::string name = std::string(c.name) + (withOlder ? ", an older copy kept" : "");
            EXPECT_EQ(countedItems(copy, &original), itemsHeldApart(copy, &original)) << name;
            EXPECT_EQ(countedItems(original, &copy), itemsHeldApart(original, &copy)) << name;
            EXPECT_EQ(countedItems(copy, nullptr).size(), copy.size()) << name;
        }
    }
}
