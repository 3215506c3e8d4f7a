#pragma once
// The description of one port of a plug-in node, one action parameter, or one
// input or output of a custom node: its id, whether it is checkable and
// checked, and (in the typed classes) a default of its type. Read from and
// written to the parameter-settings records of the editor's files.
//
// JSON record: "type" (the file type: the parameter type id), "id",
// "checkable", "checked" (only when checkable), one typed default member.
// Binary record: int32 file type, int32 index, id, caption and tool tip
// (uint32 byte count + UTF-8), uint8 checkable, uint8 checked (only when
// checkable), the typed default. The plug-in writes index 0 and empty caption
// and tool tip, and always the first file type of its port type.
#include <cstdint>
#include <memory>
#include <string>

#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/model/ListItemValues.h"
#include "plugin/model/NodeModelTypes.h"

namespace plugin {

class BaseNodePortSettings
{
public:
    explicit BaseNodePortSettings(std::string id, bool checkable = false, bool checked = false);
    virtual ~BaseNodePortSettings() = default;

    // The typed default in each form; the base reads and writes nothing.
    virtual bool loadDefaultFromJson(std::int32_t fileType, const rapidjson::Value& object);
    virtual bool saveDefaultToJson(std::int32_t fileType, rapidjson::Value& object, JsonAllocator& allocator) const;
    virtual bool loadDefaultFromBinData(std::int32_t fileType, ByteArrayReader& reader, std::uint32_t version);
    virtual bool saveDefaultToBinData(std::int32_t fileType, ByteVector& out, std::uint32_t version) const;

    // The port (value) type id.
    virtual std::int32_t typeId() const = 0;

    const std::string& id() const { return m_id; }
    void setId(const std::string& id) { m_id = id; }
    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

    virtual bool hasDefaultValue() const { return false; }
    // A copy of the default (a String default holds UTF-8 std::string); an
    // empty holder without a default.
    virtual ValueHolder defaultValue() const { return ValueHolder(); }
    // Takes a holder of the default's own type; another type throws
    // std::bad_any_cast and leaves the default.
    virtual void setDefaultValue(const ValueHolder& value);

    bool saveToJson(rapidjson::Value& value, JsonAllocator& allocator) const;
    // False (nothing changed) for a non-object, a missing or non-integer
    // "type", a file type of another port type, a missing or non-string "id",
    // a non-boolean "checkable", or a checkable record without a boolean
    // "checked". A default that cannot be read leaves the default.
    bool loadFromJson(const rapidjson::Value& value);
    bool saveToBinData(ByteVector& out, std::uint32_t version) const;
    // fileType receives the record's file type. Short data gives false
    // without a message.
    bool loadFromBinData(ByteArrayReader& reader, std::int32_t& fileType, std::uint32_t version);

    // A List input's item values by position; null for any other input.
    // Settings made from a List declaration or read from a List record
    // (file type 4) carry them, and an Integer linked into the input is a
    // position among them.
    const ListItemValues& listItemValues() const { return m_listItems; }
    void setListItemValues(ListItemValues values) { m_listItems = std::move(values); }

    // Same type, id, checkable and checked; defaults are not compared.
    bool equals(const BaseNodePortSettings& other) const;

    // A copy in one block with its shared count.
    virtual std::shared_ptr<BaseNodePortSettings> clone() const = 0;

private:
    std::string m_id;
    ListItemValues m_listItems;
    bool m_checkable = false;
    bool m_checked = false;
};

using PortSettingsPtr = std::shared_ptr<BaseNodePortSettings>;

// The integer "type" of a JSON record: 0 when absent, kNoPortTypeId when it
// is not an integer.
std::int32_t readJsonPortType(const rapidjson::Value& object);

// A settings record whose type is not known beforehand (action parameters,
// custom-node inputs): null when its file type is not registered or the
// record does not load. The binary form moves the reader as the load did.
PortSettingsPtr readPortSettingsFromJson(const rapidjson::Value& record);
PortSettingsPtr readPortSettingsFromBinData(ByteArrayReader& reader, std::uint32_t version);

} // namespace plugin
