#pragma once
// "LoopLayers" and "LoopGroupLayers": counted loops over the layer ids of the
// active document (all, selected, or inside one group), the list taken on the
// first arrival of a pass. Each pass gives the layer's id and its layer index
// (item index, less 1 when the document has a background).
#include <vector>

#include "catalogue/flow/LayerLoopCursor.h"
#include "plugin/model/flow/BaseLoopNode.h"

namespace plugin {

class BaseLayerLoopNode : public BaseForLoopNode
{
public:
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    void resetLoopState() override;
    void invalidateInputCaches() override;

protected:
    // Inputs after "sequence": the first and fourth vary by node type.
    void addPorts(const std::string& firstId, NodePortType firstType, const std::string& fourthId,
                  bool fourthDefault);
    OSErr loopStep() override;
    // Fills the list from the five parameters read; the host's result.
    virtual OSErr collect(std::vector<std::int32_t>& ids, std::int32_t first, std::int32_t order,
                          std::int32_t type, bool fourth) = 0;
    // Parameter fallbacks of the node type: the first and the fourth.
    virtual std::int32_t firstFallback() const = 0;
    virtual bool fourthFallback() const = 0;

private:
    // The list of the pass and the current layer, walked as the editor's
    // layer loops walk it.
    LayerLoopCursor m_cursor;
};

class LoopLayersNodeModel : public BaseLayerLoopNode
{
public:
    LoopLayersNodeModel();
    std::string name() const override { return "LoopLayers"; }
    std::u16string caption() const override { return u"Loop Layers"; }
    NodeModelPtr clone() const override { return cloneAs<LoopLayersNodeModel>(); }

protected:
    OSErr collect(std::vector<std::int32_t>& ids, std::int32_t selected, std::int32_t order, std::int32_t type,
                  bool topLayers) override;
    std::int32_t firstFallback() const override { return 0; }
    bool fourthFallback() const override { return false; }
};

class LoopGroupLayersNodeModel : public BaseLayerLoopNode
{
public:
    LoopGroupLayersNodeModel();
    std::string name() const override { return "LoopGroupLayers"; }
    std::u16string caption() const override { return u"Loop Group Layers"; }
    NodeModelPtr clone() const override { return cloneAs<LoopGroupLayersNodeModel>(); }

protected:
    OSErr collect(std::vector<std::int32_t>& ids, std::int32_t groupId, std::int32_t order, std::int32_t type,
                  bool subgroups) override;
    std::int32_t firstFallback() const override { return 0; }
    bool fourthFallback() const override { return true; }
};

} // namespace plugin
