#pragma once
// One value of one port at run time: a node input's constant, a variable's
// value, an action or custom-node parameter's value. Made from port settings
// (shared with their owner) and read and written in the value forms of node
// records and variables.
//
// JSON: {"type": port type id, "checked": flag (checkable ports only),
// "value": ...}. Binary: uint8 checked (when the caller asks), int32 type id,
// the value. The typed classes never throw from their four forms: they write
// one line "Error in <Class>::<operation>: <text>" to the standard error
// stream and give false.
#include <cstdint>
#include <memory>
#include <string>

#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/model/BaseNodePortSettings.h"
#include "plugin/model/NodeModelTypes.h"

namespace plugin {

// The withChecked argument of the binary forms for the blocks that hold the
// port's checked byte.
constexpr bool kWithCheckedByte = true;

class BaseNodePortData
{
public:
    explicit BaseNodePortData(PortSettingsPtr settings);
    virtual ~BaseNodePortData() = default;

    virtual std::int32_t typeId() const = 0;
    // Takes the other's value (not its checked flag); false for another type.
    virtual bool assignValue(const BaseNodePortData& other) = 0;
    // Writes "type" and, for a checkable port, "checked" (a non-object
    // becomes one); the typed classes add "value".
    virtual bool saveToJson(rapidjson::Value& value, JsonAllocator& allocator) const;
    // byId: value is the parent object and the port's own member (named by
    // its id) is read; absent or null gives false without a message. A
    // checkable port takes "checked" too when the object has it.
    virtual bool loadFromJson(const rapidjson::Value& value, bool byId) = 0;
    virtual bool saveToBinData(ByteVector& out, bool withChecked) const;
    // Reads the checked byte when asked and the type; another type gives
    // false with the reader after it. Throws the reader's errors.
    virtual bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version, bool withChecked);
    // Takes a holder of the value's own type; another type throws
    // std::bad_any_cast and leaves the value.
    virtual void setValue(const ValueHolder& value) = 0;
    virtual ValueHolder value() const = 0;
    // Same type and equal values; the checked flag is not compared.
    virtual bool equals(const BaseNodePortData& other) const = 0;

    const std::string& id() const { return m_settings->id(); }
    // Port data made without settings (a bare value) is never checkable.
    bool isCheckable() const { return m_settings && m_settings->isCheckable(); }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    // The settings the data was made around. Data made with settings of its
    // own (in one block with them) hands out a pointer that keeps the data,
    // and so the settings, alive.
    virtual PortSettingsPtr settings() const { return m_settings; }

    // The member of object named by the settings' id; null when there is
    // none (or no settings).
    const rapidjson::Value* findJsonValue(const rapidjson::Value& object) const;

protected:
    // The settings without a count of their own, for the typed classes'
    // construction.
    const BaseNodePortSettings* settingsObject() const { return m_settings.get(); }

private:
    PortSettingsPtr m_settings;
    bool m_checked = false;
};

using PortDataPtr = std::shared_ptr<BaseNodePortData>;

} // namespace plugin
