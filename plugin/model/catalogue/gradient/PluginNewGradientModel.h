#pragma once
// The New Gradient node in the plug-in: a node of its own class whose
// gradient is node state, read from the forms the editor saves (JSON
// "parameters": {"gradient": {...}}, or the gradient's binary form alone). It
// has no inputs and one Gradient output, "gradient".
#include "base/values/GradientData.h"
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

class NewGradientModel : public BaseNodeDataModel
{
public:
    NewGradientModel();

    unsigned inputPortCount() const override { return 0; }
    std::string name() const override { return "NewGradient"; }
    std::u16string caption() const override { return u"New Gradient"; }
    // A clone starts with the default gradient, as in the editor.
    NodeModelPtr clone() const override;

    // A fresh copy of the gradient on every read.
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;

    // A node without a readable "parameters"/"gradient" object gets an empty
    // gradient (no stops, smoothness 100) and the load is false.
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

    const GradientData& gradient() const { return m_gradient; }

private:
    GradientData m_gradient;
};

NodeModelPtr Instantiate_NewGradientNode();

} // namespace plugin
