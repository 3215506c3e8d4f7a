#pragma once
// A pure node: value inputs and outputs and a compute callback; never
// executed, its outputs are computed when a downstream node pulls them.
#include <functional>
#include <memory>
#include <string>

#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

// Computes output port of the node into value with a result setter and
// reports the lifetime of the result; false when it cannot.
using ComputeCallback =
    std::function<bool(BaseNodeDataModel& node, PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)>;

class NonSequenceNodeDataModel : public BaseNodeDataModel
{
public:
    NonSequenceNodeDataModel(ComputeCallback computeCallback, std::u16string caption, std::string typeId);

    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    std::string name() const override { return m_type->typeId; }
    std::u16string caption() const override { return m_type->caption; }
    NodeModelPtr clone() const override;

    // The sequence form without the has-checked part.
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    // What every node of the type has alike; made once by the type's first
    // model and shared by the nodes cloned from it.
    struct TypeParts
    {
        std::string typeId;
        std::u16string caption;
        ComputeCallback computeCallback;
    };

public:
    NonSequenceNodeDataModel(CloneKey, std::shared_ptr<const TypeParts> type);

private:
    std::shared_ptr<const TypeParts> m_type;
};

} // namespace plugin
