#pragma once
// The link of one port to the node on the other side, with the cache of the
// last value pulled through it (input links only).
#include <memory>

#include "plugin/model/NodeModelTypes.h"

namespace plugin {

class BaseNodeDataModel;

struct PortLink
{
    // The graph (or the custom node holding an inner graph) owns its nodes;
    // links only observe them, so linked nodes never keep each other alive.
    std::weak_ptr<BaseNodeDataModel> node;
    // Raw address of the linked node, for the step bookkeeping and the
    // "linked?" tests that need no lock of the weak pointer.
    BaseNodeDataModel* nodeAddress = nullptr;
    PortIndex port = kNoPortIndex;
    NodeOutputCacheLifetime lifetime = RecomputeAlways;
    ValueHolder cache;

    bool isLinked() const { return nodeAddress != nullptr; }
    void reset() { *this = PortLink(); }
    static PortLink to(const std::shared_ptr<BaseNodeDataModel>& node, PortIndex port)
    {
        PortLink link;
        link.node = node;
        link.nodeAddress = node.get();
        link.port = port;
        return link;
    }
};

} // namespace plugin
