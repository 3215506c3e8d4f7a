#include "model/customnodes/run/CustomNodeCycles.h"

#include <QCoreApplication>

#include <map>
#include <vector>

#include "files/actions/BinaryNodesFileNew.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/customnodes/run/CustomNodeModel.h"

namespace {

// The definitions of the custom nodes among nodes, in node order.
std::vector<const CustomNodeInfo*> definitionsOf(const NodesMap& nodes)
{
    std::vector<const CustomNodeInfo*> found;
    for (const auto& node : nodes)
        if (const auto* custom = dynamic_cast<const CustomNodeModel*>(node.get()))
            if (custom->customNodeInfo())
                found.push_back(custom->customNodeInfo().data());
    return found;
}

std::vector<const CustomNodeInfo*> innerDefinitions(const CustomNodeInfo& definition,
                                                    const CustomNodesMap& definitions)
{
    if (definition.algorithm.isEmpty())
        return {};
    NodesMap nodes;
    BinaryNodesFileNew reader;
    QObject::connect(&reader, &BaseNodesFile::nodesLoaded,
                     [&](NodesMap& read, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) { nodes = read; });
    if (!reader.loadAlgorithm(definition.algorithm, definitions, false, false, false,
                              {InputsModel::kIdentifier, OutputsModel::kIdentifier}))
        return {};
    return definitionsOf(nodes);
}

} // namespace

QString selfReachingCustomNode(const NodesMap& nodes, const CustomNodesMap& definitions)
{
    // Depth first over the definitions, with a stack of its own (a chain of
    // nested definitions can be long): one met again while still on the
    // path reaches itself.
    enum class State
    {
        OnPath,
        Done,
    };
    std::map<const CustomNodeInfo*, State> states;
    struct Frame
    {
        const CustomNodeInfo* definition;
        std::vector<const CustomNodeInfo*> inner;
        std::size_t next = 0;
    };
    for (const CustomNodeInfo* root : definitionsOf(nodes)) {
        if (states.count(root))
            continue;
        std::vector<Frame> path;
        states[root] = State::OnPath;
        path.push_back({root, innerDefinitions(*root, definitions)});
        while (!path.empty()) {
            Frame& top = path.back();
            if (top.next == top.inner.size()) {
                states[top.definition] = State::Done;
                path.pop_back();
                continue;
            }
            const CustomNodeInfo* inner = top.inner[top.next++];
            const auto seen = states.find(inner);
            if (seen != states.end()) {
                if (seen->second == State::OnPath)
                    return inner->caption.isEmpty() ? inner->name : inner->caption;
                continue;
            }
            states[inner] = State::OnPath;
            path.push_back({inner, innerDefinitions(*inner, definitions)});
        }
    }
    return {};
}

QString selfReachingCustomNodeText(const QString& name)
{
    return QCoreApplication::translate("CustomNodeCycles",
                                       "The custom node \"%1\" contains itself, through its own graph or its "
                                       "libraries: it can never finish a run.")
        .arg(name);
}
