#pragma once

#include "model/flow/BaseLayerLoopNode.h"

// Walks the layers inside one layer group: its direct children, or with In
// subgroups every layer and group nested in it. A Group ID that names no
// group gives an empty loop.
class LoopGroupLayersNodeModel : public BaseLayerLoopNode
{
    Q_OBJECT

public:
    explicit LoopGroupLayersNodeModel(bool withWidgets);

    QString caption() const override { return QStringLiteral("Loop Group Layers"); }
    QString name() const override { return QStringLiteral("LoopGroupLayers"); }
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

protected:
    bool readFirstEntryInputs() override;
    OSErr collectLayerIds(std::vector<std::int32_t>& ids) override;

private:
    std::int32_t m_groupId = 0;
    std::int32_t m_order = 0;
    std::int32_t m_layerType = 0;
    bool m_inSubgroups = true;
};

LoopGroupLayersNodeModel* Instantiate_LoopGroupLayersNode();
