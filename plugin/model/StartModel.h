#pragma once
// The entry point of every action: one sequence output "start", whose
// successor is the first node of a run.
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

constexpr char kStartNodeTypeId[] = "StartNode";
constexpr char kStartPortId[] = "start";

class StartModel : public BaseNodeDataModel
{
public:
    StartModel();

    unsigned outputCount() const override { return 1; }
    std::int32_t portValueType(PortType kind, PortIndex index) const override;
    std::string portName(PortType kind, PortIndex index) const override;
    std::int32_t portIndex(PortType kind, const std::string& id) const override;
    NodeModelPtr nextNode() const override { return m_outputLinks[0].node.lock(); }
    int nextNodeInPort() const override;
    NodeModelPtr nextNodeAt(PortIndex port) const override;
    int sequenceOutputCount() const override { return 1; }
    std::string name() const override { return kStartNodeTypeId; }
    std::u16string caption() const override { return u"Start"; }
    NodeModelPtr clone() const override { return std::make_shared<StartModel>(); }
    void createPortData() override {}
    bool loadFromBinData(ByteArrayReader&, std::uint32_t) override { return true; }
    bool saveToBinData(ByteVector&) const override { return true; }
};

} // namespace plugin
