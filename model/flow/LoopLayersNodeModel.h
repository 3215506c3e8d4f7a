#pragma once

#include "model/flow/BaseLayerLoopNode.h"

// Walks the layers of the target document, or only its selected layers, with
// the Layers Type and Top Layers Only filters.
class LoopLayersNodeModel : public BaseLayerLoopNode
{
    Q_OBJECT

public:
    explicit LoopLayersNodeModel(bool withWidgets);

    QString caption() const override { return QStringLiteral("Loop Layers"); }
    QString name() const override { return QStringLiteral("LoopLayers"); }
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

protected:
    bool readFirstEntryInputs() override;
    OSErr collectLayerIds(std::vector<std::int32_t>& ids) override;

private:
    bool m_selectedOnly = false;
    std::int32_t m_order = 0;
    std::int32_t m_layerType = 0;
    bool m_topLayersOnly = false;
};

LoopLayersNodeModel* Instantiate_LoopLayersNode();
