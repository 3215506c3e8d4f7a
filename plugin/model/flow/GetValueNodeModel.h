#pragma once
// "GetValue": a pure node whose output "result" gives a constant, the current
// value of one of the action's inputs, or of one of its variables (kind 0, 1,
// 2), looked up in the scene context on every read.
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

class GetValueNodeModel : public BaseNodeDataModel
{
public:
    enum Kind : std::int32_t
    {
        Constant = 0,
        ActionInput = 1,
        Variable = 2,
    };

    GetValueNodeModel();

    // Replaces the output when the value type changes, and always the
    // constant (which starts at the type's zero value).
    void setSource(std::int32_t valueType, std::int32_t kind, const std::string& name);
    std::int32_t kind() const { return m_kind; }
    std::int32_t valueType() const { return m_valueType; }
    const std::string& sourceName() const { return m_sourceName; }
    const PortDataPtr& constant() const { return m_constant; }

    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    void setSceneContext(BaseSceneContext* context) override { m_sceneContext = context; }
    std::string name() const override { return "GetValue"; }
    std::u16string caption() const override { return u"Get Value"; }
    NodeModelPtr clone() const override;
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    std::int32_t m_valueType = 0;
    std::int32_t m_fileType = 0;
    PortDataPtr m_constant;
    std::int32_t m_kind = Constant;
    std::string m_sourceName;
    BaseSceneContext* m_sceneContext = nullptr;
};

} // namespace plugin
