#include "base/values/ConnectionCycles.h"

#include <algorithm>

namespace graphcycles {

namespace {

// The nodes of the links numbered 0 .. count - 1: by their distance from the
// lowest id where the ids run nearly without gaps (as every writer numbers
// them), else by their place among the sorted ids.
class DenseNodes
{
public:
    explicit DenseNodes(const std::vector<NodeLink>& links)
    {
        std::uint32_t lowest = links.front().from;
        std::uint32_t highest = lowest;
        for (const NodeLink& link : links) {
            lowest = std::min({lowest, link.from, link.to});
            highest = std::max({highest, link.from, link.to});
        }
        m_lowest = lowest;
        const std::uint64_t span = std::uint64_t(highest) - lowest + 1;
        if (span <= 4 * std::uint64_t(links.size()) + 64) {
            m_count = static_cast<std::size_t>(span);
            return;
        }
        m_sorted.reserve(links.size() * 2);
        for (const NodeLink& link : links) {
            m_sorted.push_back(link.from);
            m_sorted.push_back(link.to);
        }
        std::sort(m_sorted.begin(), m_sorted.end());
        m_sorted.erase(std::unique(m_sorted.begin(), m_sorted.end()), m_sorted.end());
        m_count = m_sorted.size();
    }
    std::size_t count() const { return m_count; }
    std::size_t of(std::uint32_t id) const
    {
        if (m_sorted.empty())
            return id - m_lowest;
        return static_cast<std::size_t>(std::lower_bound(m_sorted.begin(), m_sorted.end(), id) - m_sorted.begin());
    }

private:
    std::uint32_t m_lowest = 0;
    std::size_t m_count = 0;
    std::vector<std::uint32_t> m_sorted;
};

} // namespace

std::vector<std::size_t> cycleClosingLinks(const std::vector<NodeLink>& links)
{
    std::vector<std::size_t> closing;
    if (links.empty())
        return closing;
    const DenseNodes nodes(links);
    const std::size_t count = nodes.count();
    // Node numbers and link places fit 32 bits: ids are 32-bit, and the span
    // of dense numbering is bounded by the link count.
    std::vector<std::uint32_t> from(links.size()), to(links.size());
    // The links by output node in one array: the targets of node n stand in
    // [firstOut[n], firstOut[n + 1]).
    std::vector<std::uint32_t> firstOut(count + 1, 0);
    std::vector<std::uint32_t> incoming(count, 0);
    for (std::size_t i = 0; i < links.size(); ++i) {
        from[i] = static_cast<std::uint32_t>(nodes.of(links[i].from));
        to[i] = static_cast<std::uint32_t>(nodes.of(links[i].to));
        ++firstOut[from[i] + 1];
        ++incoming[to[i]];
    }
    for (std::size_t n = 0; n < count; ++n)
        firstOut[n + 1] += firstOut[n];
    std::vector<std::uint32_t> targets(links.size());
    {
        std::vector<std::uint32_t> filled(firstOut.begin(), firstOut.end() - 1);
        for (std::size_t i = 0; i < links.size(); ++i)
            targets[filled[from[i]]++] = to[i];
    }
    // Nodes are taken off while nothing feeds them; what stays is on a cycle
    // or fed from one. A link with an end taken off is on no cycle.
    std::vector<std::uint32_t> ready;
    for (std::size_t n = 0; n < count; ++n)
        if (incoming[n] == 0)
            ready.push_back(static_cast<std::uint32_t>(n));
    std::size_t left = count;
    while (!ready.empty()) {
        const std::uint32_t n = ready.back();
        ready.pop_back();
        --left;
        for (std::uint32_t t = firstOut[n]; t < firstOut[n + 1]; ++t)
            if (--incoming[targets[t]] == 0)
                ready.push_back(targets[t]);
    }
    if (left == 0)
        return closing;

    // Among the nodes left (still fed), the links in file order, each kept
    // unless its input end already leads back to its output end along the
    // links kept before it.
    std::vector<std::vector<std::uint32_t>> kept(count);
    std::vector<std::size_t> seen(count, 0);
    std::size_t walk = 0;
    std::vector<std::uint32_t> stack;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (incoming[from[i]] == 0 || incoming[to[i]] == 0)
            continue;
        bool closes = from[i] == to[i];
        if (!closes) {
            ++walk;
            stack.assign(1, to[i]);
            seen[to[i]] = walk;
            while (!stack.empty() && !closes) {
                const std::uint32_t n = stack.back();
                stack.pop_back();
                for (const std::uint32_t next : kept[n]) {
                    if (next == from[i]) {
                        closes = true;
                        break;
                    }
                    if (seen[next] != walk) {
                        seen[next] = walk;
                        stack.push_back(next);
                    }
                }
            }
        }
        if (closes)
            closing.push_back(i);
        else
            kept[from[i]].push_back(to[i]);
    }
    return closing;
}

} // namespace graphcycles
