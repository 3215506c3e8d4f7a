#pragma once
// The typed port settings: one template over the value traits, and the
// classes by name. Sequence and Search settings have no default.
#include <memory>
#include <string>

#include "plugin/model/BaseNodePortSettings.h"
#include "plugin/model/PortValueTraits.h"

namespace plugin {

template<class Traits> class TypedNodePortSettings : public BaseNodePortSettings
{
public:
    using Default = typename Traits::Default;

    explicit TypedNodePortSettings(std::string id)
        : BaseNodePortSettings(std::move(id))
        , m_default(Traits::zeroDefault())
    {}
    TypedNodePortSettings(std::string id, Default value, bool checkable = false, bool checked = false)
        : BaseNodePortSettings(std::move(id), checkable, checked)
        , m_default(std::move(value))
    {}

    bool loadDefaultFromJson(std::int32_t fileType, const rapidjson::Value& object) override
    {
        Default value = m_default;
        if (!Traits::loadDefaultJson(fileType, object, value))
            return false;
        m_default = std::move(value);
        return true;
    }
    bool saveDefaultToJson(std::int32_t fileType, rapidjson::Value& object, JsonAllocator& allocator) const override
    {
        return Traits::saveDefaultJson(fileType, object, allocator, m_default);
    }
    bool loadDefaultFromBinData(std::int32_t fileType, ByteArrayReader& reader, std::uint32_t) override
    {
        Default value = m_default;
        if (!Traits::loadDefaultBin(fileType, reader, value))
            return false;
        m_default = std::move(value);
        return true;
    }
    bool saveDefaultToBinData(std::int32_t fileType, ByteVector& out, std::uint32_t) const override
    {
        return Traits::saveDefaultBin(fileType, out, m_default);
    }

    std::int32_t typeId() const override { return static_cast<std::int32_t>(Traits::type); }
    bool hasDefaultValue() const override { return true; }
    ValueHolder defaultValue() const override { return m_default; }
    void setDefaultValue(const ValueHolder& value) override { m_default = std::any_cast<const Default&>(value); }

    const Default& typedDefault() const { return m_default; }

    std::shared_ptr<BaseNodePortSettings> clone() const override
    {
        return std::make_shared<TypedNodePortSettings>(*this);
    }

private:
    Default m_default;
};

// Settings without a default: Sequence and Search.
template<NodePortType Type> class UntypedNodePortSettings : public BaseNodePortSettings
{
public:
    explicit UntypedNodePortSettings(std::string id, bool checkable = false, bool checked = false)
        : BaseNodePortSettings(std::move(id), checkable, checked)
    {}
    std::int32_t typeId() const override { return static_cast<std::int32_t>(Type); }
    std::shared_ptr<BaseNodePortSettings> clone() const override
    {
        return std::make_shared<UntypedNodePortSettings>(*this);
    }
};

using BooleanNodePortSettings = TypedNodePortSettings<BooleanPortTraits>;
using IntegerNodePortSettings = TypedNodePortSettings<IntegerPortTraits>;
using DecimalNodePortSettings = TypedNodePortSettings<DecimalPortTraits>;
using StringNodePortSettings = TypedNodePortSettings<StringPortTraits>;
using ColorNodePortSettings = TypedNodePortSettings<ColorPortTraits>;
using GradientNodePortSettings = TypedNodePortSettings<GradientPortTraits>;
using ActionNodePortSettings = TypedNodePortSettings<ActionPortTraits>;
using SearchNodePortSettings = UntypedNodePortSettings<NodePortType::Search>;
using SequenceNodePortSettings = UntypedNodePortSettings<NodePortType::Sequence>;

} // namespace plugin
