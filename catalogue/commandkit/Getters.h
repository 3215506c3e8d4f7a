#pragma once
// The getters and tests that differ only in data: one row names the node
// type's stem and caption, the target forms it exists in, the words of its
// target's tool tip, its one output, its help around the
// target's name, and the query of one value. describeGetter makes the row's
// descriptions, one per form (or one without target input when the row has
// no forms: "GetLayersCount").
#include <functional>
#include <string>
#include <vector>

#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/core/NodeDescription.h"

// Reads one value of the object the target names into value (which holds the
// output type's empty value going in).
using GetterQuery = std::function<OSErr(const LayerTarget& target, NodeValue& value)>;

struct GetterRow
{
    std::string stem;
    std::string caption;
    std::vector<Target> targets;
    // The words of the target input's tool tip that name what the node
    // returns ("ID", "Visible status").
    std::string tooltipWords;
    OutputDeclaration output;
    // The help body: before + "<b>" + the target input's name + "</b>" +
    // after; without target, before alone.
    std::string helpBefore;
    std::string helpAfter;
    GetterQuery query;
};

std::vector<NodeDescription> describeGetter(const GetterRow& row);

// A query over a typed reader of the command core
// (readerQuery<std::int32_t>(PsGetLayerID)).
template<class T> GetterQuery readerQuery(OSErr (*read)(const LayerTarget&, T&))
{
    return [read](const LayerTarget& target, NodeValue& value) {
        T out = std::get<T>(value);
        const OSErr result = read(target, out);
        if (result == noErr)
            value = out;
        return result;
    };
}

// The six Decimal outputs of every bounds getter, in port order: "left",
// "top", "right", "bottom", "width", "height" (captions capitalised), each
// read by read.
void addBoundsOutputs(NodeDescription& description, const OutputQueryReader& read);
