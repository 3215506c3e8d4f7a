#pragma once
// A pure node with a variable number of operands of one value type after its
// fixed inputs (sums, concatenations): the operands are made from one template
// and named by position ("str1", "str2", ...); their forms store them apart
// from the fixed inputs. Operand k is input port fixed count + k.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

class VariableParamsCountNodeModel;
// The id of the operand at a position.
using OperandNameCallback =
    std::function<std::string(const VariableParamsCountNodeModel& node, std::int32_t position)>;
// The id of the operand at a position, whatever the node: the type asks it
// once for each of the operands its nodes start with and keeps the answers.
struct OperandIdsByPosition
{
    std::function<std::string(std::int32_t position)> idAt;
};

class VariableParamsCountNodeModel : public BaseNodeDataModel
{
public:
    VariableParamsCountNodeModel(std::u16string caption, std::string typeId, ComputeCallback computeCallback,
                                 OperandNameCallback operandNameCallback);
    VariableParamsCountNodeModel(std::u16string caption, std::string typeId, ComputeCallback computeCallback,
                                 OperandIdsByPosition operandIds);

    virtual void addOperand(std::int32_t position);
    void setOperandTemplate(PortSettingsPtr settings) { m_operandTemplate = std::move(settings); }
    void setInitialOperandCount(std::int32_t count) { m_initialOperandCount = count; }
    // Made while the type is described, before its nodes are cloned; the
    // nodes share the table.
    void addAlias(const std::string& oldId, const std::string& operandId)
    {
        if (!m_aliases)
            m_aliases = std::make_shared<std::map<std::string, std::string>>();
        (*m_aliases)[oldId] = operandId;
    }
    std::size_t operandCount() const { return m_operands.size(); }
    unsigned fixedInputCount() const { return static_cast<unsigned>(m_inputs.size()); }
    const PortDataPtr& operandData(std::size_t operand) const { return m_operands.at(operand).data; }
    bool getOperandValue(std::uint32_t operand, ValueHolder& value, NodeOutputCacheLifetime& lifetime);
    // Shrinks or grows the operands to count (the readers).
    void resizeOperands(std::size_t count);

    template<class T> bool getVariableInput(std::uint32_t operand, T& out, NodeOutputCacheLifetime& lifetime)
    {
        ValueHolder value;
        NodeOutputCacheLifetime read = KeepUntilReset;
        if (!getOperandValue(operand, value, read))
            return false;
        raiseLifetime(lifetime, read);
        out = std::any_cast<const T&>(value);
        return true;
    }

    unsigned portCount(PortType kind) const override;
    PortSettingsPtr portSettings(PortType kind, PortIndex index) const override;
    std::int32_t portValueType(PortType kind, PortIndex index) const override;
    std::string portName(PortType kind, PortIndex index) const override;
    bool connectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort) override;
    bool disconnectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort) override;
    bool getInputValue(PortIndex index, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    void invalidateInputCaches() override;
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    std::string name() const override { return m_type->typeId; }
    std::u16string caption() const override { return m_type->caption; }
    NodeModelPtr clone() const override;
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    // The input names a node cloned from a model starts with (the fixed
    // inputs, then the initial operands): made by a clone, shared by the later
    // ones while the model's fixed inputs, template and initial count are
    // those they were made from. With ids by position, also the initial
    // operands' ids, which the later clones take instead of asking again.
    struct FreshNames
    {
        PortNameIndex fixedNames;
        PortSettingsPtr operandTemplate;
        std::int32_t initialOperandCount = 0;
        PortNameIndex names;
        std::vector<std::string> operandIds;
        // What makes the operands' data from the template.
        TypesRegistry::OwnSettingsFactory makeOperand = nullptr;
    };

    // What every node of the type has alike; made once by the type's first
    // model and shared by the nodes cloned from it, with the names its last
    // clone started with.
    struct TypeParts
    {
        TypeParts(std::u16string caption, std::string typeId, ComputeCallback computeCallback,
                  OperandNameCallback operandNameCallback, OperandIdsByPosition operandIds)
            : caption(std::move(caption))
            , typeId(std::move(typeId))
            , computeCallback(std::move(computeCallback))
            , operandNameCallback(std::move(operandNameCallback))
            , operandIdAt(std::move(operandIds.idAt))
        {}

        std::u16string caption;
        std::string typeId;
        ComputeCallback computeCallback;
        // One of the two names the operands, or neither (empty ids).
        OperandNameCallback operandNameCallback;
        std::function<std::string(std::int32_t position)> operandIdAt;
        mutable std::mutex freshNamesMutex;
        mutable std::shared_ptr<const FreshNames> freshNames;
    };

public:
    VariableParamsCountNodeModel(CloneKey, std::shared_ptr<const TypeParts> type);

private:
    std::string operandName(std::int32_t position) const;
    bool hasOperandNames() const { return m_type->operandNameCallback || m_type->operandIdAt; }
    // The operand's data around a copy of the template under id, made by
    // make when it can be (the template's factory).
    PortDataPtr makeOperandData(const std::string& id, TypesRegistry::OwnSettingsFactory make) const;
    PortDataPtr makeOperandData(const std::string& id) const;
    // Adds an operand of the template under id after the others.
    void appendOperand(const std::string& id);
    // Each operand's member of a JSON object of operands, by position (null
    // for an operand the object lacks).
    std::vector<const rapidjson::Value*> operandMembers(const rapidjson::Value& object) const;
    // The kept names, when they are the ones a clone of this model starts with.
    std::shared_ptr<const FreshNames> freshNames() const;
    void keepFreshNames(const PortNameIndex& names, std::vector<std::string> operandIds) const;

    std::int32_t m_initialOperandCount = 1;
    std::shared_ptr<const TypeParts> m_type;
    std::shared_ptr<std::map<std::string, std::string>> m_aliases;
    std::map<const BaseNodeDataModel*, std::int32_t> m_operandStepOfSource;
    PortSettingsPtr m_operandTemplate;
    // An operand's value and its link, in one table, inside the node while
    // there are no more than most operand nodes start with.
    struct Operand
    {
        PortDataPtr data;
        PortLink link;
    };
    InlineVector<Operand, 2> m_operands;
};

} // namespace plugin
