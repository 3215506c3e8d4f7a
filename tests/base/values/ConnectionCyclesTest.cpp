/*
 * Checks the search for links that would close a cycle in a directed graph, where links are taken
 * in order and an offending one is left out. Hand-written cases pin down the rule, then random
 * graphs compare the result with a slow but plain reference that runs a reachability search for
 * each link.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "base/values/ConnectionCycles.h"

using graphcycles::cycleClosingLinks;
using graphcycles::NodeLink;

namespace {

// Whether to is reached from from along the links.
bool reaches(const std::vector<NodeLink>& links, std::uint32_t from, std::uint32_t to)
{
    std::vector<std::uint32_t> stack{from};
    std::vector<std::uint32_t> seen{from};
    while (!stack.empty()) {
        const std::uint32_t node = stack.back();
        stack.pop_back();
        // Tested before any link is followed, so a node reaches itself even without links. That is
        // what makes a link from a node to itself count as closing a cycle.
        if (node == to)
            return true;
        for (const NodeLink& link : links)
            if (link.from == node && std::find(seen.begin(), seen.end(), link.to) == seen.end()) {
                // Marked when pushed, not when popped, so a node with several incoming links
                // enters the stack once and the search ends even on cyclic input.
                seen.push_back(link.to);
                stack.push_back(link.to);
            }
    }
    return false;
}

// The rule spelled out: each link in turn is dropped when its input end
// already leads back to its output end along the links kept.
std::vector<std::size_t> referenceClosing(const std::vector<NodeLink>& links)
{
    std::vector<NodeLink> kept;
    std::vector<std::size_t> closing;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Only kept links are searched, so a dropped link can't cause later ones to be dropped.
        // With 3→1, 1→2, 2→3 the last link asks whether 3 leads to 2; it does through 1, so index
        // 2 is reported.
        if (reaches(kept, links[i].to, links[i].from))
            closing.push_back(i);
        else
            kept.push_back(links[i]);
    }
    return closing;
}

} // namespace

TEST(ConnectionCycles, DropsTheLinksThatCloseACycleInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<NodeLink> links;
        std::vector<std::size_t> closing;
    };
    // Two routes to the same node, as in the chain case, are no cycle. The ids 0 and 4294967295
    // are ordinary nodes, so neither can be reserved as a marker.
    const Case cases[] = {
        {"none", {}, {}},
        {"a chain", {{1, 2}, {2, 3}, {1, 3}}, {}},
        {"a node to itself", {{4, 4}}, {0}},
        {"the link that closes the ring", {{1, 2}, {2, 3}, {3, 1}, {3, 4}}, {2}},
        {"the earlier link stays", {{3, 1}, {1, 2}, {2, 3}}, {2}},
        {"two rings", {{1, 2}, {2, 1}, {5, 6}, {6, 5}, {2, 5}}, {1, 3}},
        {"ids far apart", {{7, 4000000000u}, {4000000000u, 90000}, {90000, 7}, {4294967294u, 4294967294u}}, {2, 3}},
        {"ids at both ends", {{0, 4294967295u}, {4294967295u, 0}}, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cycleClosingLinks(c.links), c.closing) << c.name;
}

// Random graphs, dense and with ids far apart, against the rule spelled out.
TEST(ConnectionCycles, AgreesWithTheRuleOnRandomGraphs)
{
    // The fixed seed repeats the same graphs on each run, so a reported round number can be looked
    // up again.
    std::mt19937 random(29);
    for (int round = 0; round < 2000; ++round) {
        const std::uint32_t nodes = 1 + random() % 8;
        // Odd rounds spread the ids out; the largest is 7 × 100000007 = 700000049, which still
        // fits in 32 bits.
        const std::uint32_t stride = round % 2 == 0 ? 1 : 100000007u;
        // Up to 11 links among at most 8 nodes make self links, repeated links and rings frequent.
        std::vector<NodeLink> links(random() % 12);
        for (NodeLink& link : links)
            link = {static_cast<std::uint32_t>(random() % nodes * stride),
                    static_cast<std::uint32_t>(random() % nodes * stride)};
        ASSERT_EQ(cycleClosingLinks(links), referenceClosing(links)) << "round " << round;
    }
}
