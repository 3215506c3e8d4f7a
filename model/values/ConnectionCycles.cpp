#include "model/values/ConnectionCycles.h"

#include <algorithm>

namespace graphcycles {

namespace {

// The nodes of the links numbered 0 .. count - 1 in id order.
struct DenseNodes
{
    explicit DenseNodes(const std::vector<NodeLink>& links)
    {
        ids.reserve(links.size() * 2);
        for (const NodeLink& link : links) {
            ids.push_back(link.from);
            ids.push_back(link.to);
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    std::size_t of(std::uint32_t id) const
    {
        return static_cast<std::size_t>(std::lower_bound(ids.begin(), ids.end(), id) - ids.begin());
    }
    std::vector<std::uint32_t> ids;
};

} // namespace

std::vector<std::size_t> cycleClosingLinks(const std::vector<NodeLink>& links)
{
    std::vector<std::size_t> closing;
    if (links.empty())
        return closing;
    const DenseNodes nodes(links);
    const std::size_t count = nodes.ids.size();
    std::vector<std::size_t> from(links.size()), to(links.size());
    std::vector<std::vector<std::size_t>> out(count);
    std::vector<std::size_t> incoming(count, 0);
    for (std::size_t i = 0; i < links.size(); ++i) {
        from[i] = nodes.of(links[i].from);
        to[i] = nodes.of(links[i].to);
        out[from[i]].push_back(to[i]);
        ++incoming[to[i]];
    }
    // Nodes are taken off while nothing feeds them; what stays is on a cycle
    // or fed from one. A link with an end taken off is on no cycle.
    std::vector<std::size_t> ready;
    for (std::size_t n = 0; n < count; ++n)
        if (incoming[n] == 0)
            ready.push_back(n);
    std::vector<bool> takenOff(count, false);
    std::size_t left = count;
    while (!ready.empty()) {
        const std::size_t n = ready.back();
        ready.pop_back();
        takenOff[n] = true;
        --left;
        for (const std::size_t next : out[n])
            if (--incoming[next] == 0)
                ready.push_back(next);
    }
    if (left == 0)
        return closing;

    // Among the nodes left, the links in file order, each kept unless its
    // input end already leads back to its output end.
    std::vector<std::vector<std::size_t>> kept(count);
    std::vector<std::size_t> seen(count, 0);
    std::size_t walk = 0;
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (takenOff[from[i]] || takenOff[to[i]])
            continue;
        bool closes = from[i] == to[i];
        if (!closes) {
            ++walk;
            stack.assign(1, to[i]);
            seen[to[i]] = walk;
            while (!stack.empty() && !closes) {
                const std::size_t n = stack.back();
                stack.pop_back();
                for (const std::size_t next : kept[n]) {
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
