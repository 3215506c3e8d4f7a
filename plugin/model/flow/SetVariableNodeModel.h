#pragma once
// "SetVariable": stores the value of its input "var_value" into the variable
// of its value type and name in the scene context.
#include "plugin/model/BaseSequenceNodeDataModel.h"

namespace plugin {

class SetVariableNodeModel : public BaseSequenceNodeDataModel
{
public:
    SetVariableNodeModel();

    void setValueType(std::int32_t valueType);
    // Whether the scene context defines the variable; false without one.
    bool checkVariable();
    bool variableMissing() const { return m_variableMissing; }
    const std::string& variableName() const { return m_variableName; }

    bool execute(int inPort, bool flag) override;
    void setSceneContext(BaseSceneContext* context) override;
    std::int32_t portValueType(PortType kind, PortIndex index) const override;
    std::string name() const override { return "SetVariable"; }
    std::u16string caption() const override { return u"Set Variable"; }
    NodeModelPtr clone() const override;
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    bool m_variableMissing = true;
    std::int32_t m_fileType = 0;
    std::int32_t m_valueType = 0;
    std::string m_variableName;
    BaseSceneContext* m_sceneContext = nullptr;
};

} // namespace plugin
