#pragma once
// "SelectByInteger", "SelectByString" and "SelectByBoolean": pure nodes that
// pass on one of their option inputs. The option type arrives in the file as
// a file type (the editor's parameter type id). Integer and string selects:
// inputs "index" (the key), "def_option", "option0", "option1", ...; the
// option whose key equals the key input, else "def_option". Boolean select:
// "selector", "option_true", "option_false".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

struct IntegerSelectTraits
{
    using Key = std::int32_t;
    static constexpr NodePortType keyType = NodePortType::Integer;
    static constexpr const char* typeId = "SelectByInteger";
    static constexpr const char16_t* caption = u"Select By Integer";
    static bool fromJson(const rapidjson::Value& json, Key& key);
    static rapidjson::Value toJson(const Key& key, JsonAllocator& allocator);
    static void readBinary(ByteArrayReader& reader, Key& key);
    static void writeBinary(ByteVector& out, const Key& key);
};

struct StringSelectTraits
{
    // Keys compare code unit by code unit.
    using Key = std::u16string;
    static constexpr NodePortType keyType = NodePortType::String;
    static constexpr const char* typeId = "SelectByString";
    static constexpr const char16_t* caption = u"Select By String";
    static bool fromJson(const rapidjson::Value& json, Key& key);
    static rapidjson::Value toJson(const Key& key, JsonAllocator& allocator);
    static void readBinary(ByteArrayReader& reader, Key& key);
    static void writeBinary(ByteVector& out, const Key& key);
};

// What both select families share: the option type and the "result" output.
class BaseSelectNodeModel : public BaseNodeDataModel
{
public:
    BaseSelectNodeModel();

    // Keeps only the first input and gives "result" the value type.
    void setTypes(std::int32_t fileType, std::int32_t valueType);
    std::int32_t fileType() const { return m_fileType; }
    std::int32_t valueType() const { return m_valueType; }

protected:
    // Appends an input of the option type (port data and link included).
    void appendOptionInput(const std::string& id);
    bool readChosen(PortIndex input, ValueHolder& value, NodeOutputCacheLifetime& lifetime,
                    NodeOutputCacheLifetime keyLifetime);

    std::int32_t m_fileType = 0;
    std::int32_t m_valueType = 0;
};

template<class Traits> class KeyedSelectNodeModel : public BaseSelectNodeModel
{
public:
    using Key = typename Traits::Key;

    KeyedSelectNodeModel();

    void setOptionCount(std::int32_t fileType, std::size_t count);
    std::size_t optionCount() const { return m_keys.size(); }
    void setKey(std::size_t option, Key key);

    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    std::string name() const override { return Traits::typeId; }
    std::u16string caption() const override { return Traits::caption; }
    NodeModelPtr clone() const override;
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    void addKeyInput();
    void addOption(std::size_t index);
    void resetKeyLookup() { m_keyLookup.reset(); }

    std::vector<Key> m_keys;
    mutable std::shared_ptr<std::map<Key, PortIndex>> m_keyLookup;
};

using IntegerSelectNodeModel = KeyedSelectNodeModel<IntegerSelectTraits>;
using StringSelectNodeModel = KeyedSelectNodeModel<StringSelectTraits>;
extern template class KeyedSelectNodeModel<IntegerSelectTraits>;
extern template class KeyedSelectNodeModel<StringSelectTraits>;

class BooleanSelectNodeModel : public BaseSelectNodeModel
{
public:
    BooleanSelectNodeModel();

    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    std::string name() const override { return "SelectByBoolean"; }
    std::u16string caption() const override { return u"Select By Boolean"; }
    NodeModelPtr clone() const override;
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    // Exactly "selector", "option_true", "option_false"; options fresh.
    void makeOptionInputs();
};

} // namespace plugin
