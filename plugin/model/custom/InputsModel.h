#pragma once
// The Inputs and Outputs nodes of a custom node's inner graph: the Inputs
// node offers the custom node's inputs as its outputs (pulled from the outer
// graph through getOutData), the Outputs node takes the custom node's
// outputs as its inputs.
#include <functional>
#include <vector>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

constexpr char kInputsNodeTypeId[] = "InputsNode";
constexpr char kOutputsNodeTypeId[] = "OutputsNode";

using GetOutDataFunction =
    std::function<bool(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)>;

// The ports of both nodes: one kind answered from a PortInfo list.
class PortInfoNodeModel : public BaseNodeDataModel
{
public:
    explicit PortInfoNodeModel(PortType kind);

    void setPorts(const std::vector<PortInfo>& ports);
    const std::vector<PortInfo>& ports() const { return m_ports; }

    unsigned inputPortCount() const override;
    unsigned outputCount() const override;
    std::int32_t portValueType(PortType kind, PortIndex index) const override;
    std::string portName(PortType kind, PortIndex index) const override;
    std::int32_t portIndex(PortType kind, const std::string& id) const override;
    void createPortData() override {}
    bool loadFromJson(const rapidjson::Value&, std::uint32_t) override { return true; }
    rapidjson::Value saveToJson(JsonAllocator&) const override
    {
        return rapidjson::Value(rapidjson::kObjectType);
    }
    bool loadFromBinData(ByteArrayReader&, std::uint32_t) override { return true; }
    bool saveToBinData(ByteVector&) const override { return true; }

private:
    PortType m_kind;
    std::vector<PortInfo> m_ports;
};

class InputsModel : public PortInfoNodeModel
{
public:
    InputsModel()
        : PortInfoNodeModel(PortType::Out)
    {}
    void setGetOutData(GetOutDataFunction function) { m_getOutData = std::move(function); }
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    std::string name() const override { return kInputsNodeTypeId; }
    std::u16string caption() const override { return u"Inputs"; }
    NodeModelPtr clone() const override { return std::make_shared<InputsModel>(); }

private:
    GetOutDataFunction m_getOutData;
};

class OutputsModel : public PortInfoNodeModel
{
public:
    OutputsModel()
        : PortInfoNodeModel(PortType::In)
    {}
    std::string name() const override { return kOutputsNodeTypeId; }
    std::u16string caption() const override { return u"Outputs"; }
    NodeModelPtr clone() const override { return std::make_shared<OutputsModel>(); }
};

} // namespace plugin
