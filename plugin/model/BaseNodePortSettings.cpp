/*
 * Converts one port description to and from its JSON and binary records, and builds a settings
 * object from a record whose type is not known beforehand. The common fields are handled here, and
 * the virtual default hooks add the typed part; their results are ignored, so a hook that returns
 * false does not fail the record. TypesRegistry translates between the two numberings in use: the
 * file type stored in a record and the port type id that a class reports. The free read functions
 * look up the file type first, have the registry create the matching object, and let that object
 * read the record from its start.
 */
#include "plugin/model/BaseNodePortSettings.h"

#include <exception>

#include "base/catalogue/ParameterSettingsKeys.h"
#include "base/catalogue/TypeIds.h"

#include "plugin/model/JsonMembers.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

// The parameter type of the editor's List records.
constexpr std::int32_t kListFileType = static_cast<std::int32_t>(NeutralParameterType::List);

// The name is copied into the allocator, so the document does not depend on the caller's buffer.
// AddMember does not look for a member of the same name: appending a name twice leaves two
// members.
void appendMember(rapidjson::Value& object, const char* name, rapidjson::Value value, JsonAllocator& allocator)
{
    object.AddMember(rapidjson::Value(name, allocator), value, allocator);
}

} // namespace

BaseNodePortSettings::BaseNodePortSettings(std::string id, bool checkable, bool checked)
    : m_id(std::move(id))
    , m_checkable(checkable)
    , m_checked(checked)
{}

bool BaseNodePortSettings::loadDefaultFromJson(std::int32_t, const rapidjson::Value&)
{
    return true;
}

bool BaseNodePortSettings::saveDefaultToJson(std::int32_t, rapidjson::Value&, JsonAllocator&) const
{
    return true;
}

// Consumes no bytes. A class whose binary record carries a default has to override this, or the
// reader stays in front of those bytes and whatever is read next starts too early.
bool BaseNodePortSettings::loadDefaultFromBinData(std::int32_t, ByteArrayReader&, std::uint32_t)
{
    return true;
}

bool BaseNodePortSettings::saveDefaultToBinData(std::int32_t, ByteVector&, std::uint32_t) const
{
    return true;
}

void BaseNodePortSettings::setDefaultValue(const ValueHolder&) {}

bool BaseNodePortSettings::saveToJson(rapidjson::Value& value, JsonAllocator& allocator) const
{
    // An object passed in keeps the members it has; anything else becomes an empty object, even
    // when the save then fails for want of a file type.
    if (!value.IsObject())
        value.SetObject();
    const std::vector<std::int32_t>& fileTypes = TypesRegistry::instance()->fileTypesOfPortType(typeId());
    if (fileTypes.empty())
        return false;
    // Several file types can belong to one port type. A record that was read under the second of
    // them is therefore written back under the first.
    const std::int32_t fileType = fileTypes.front();
    appendMember(value, settingsKey::Type, rapidjson::Value(fileType), allocator);
    appendMember(value, settingsKey::Id, rapidjson::Value(m_id.c_str(), allocator), allocator);
    appendMember(value, settingsKey::Checkable, rapidjson::Value(m_checkable), allocator);
    // A checked state on a port that is not checkable is not stored: checkable false with checked
    // true comes back as false and false, and equals() then tells the two apart.
    if (m_checkable)
        appendMember(value, settingsKey::Checked, rapidjson::Value(m_checked), allocator);
    if (hasDefaultValue())
        saveDefaultToJson(fileType, value, allocator);
    return true;
}

bool BaseNodePortSettings::loadFromJson(const rapidjson::Value& value)
{
    if (!value.IsObject())
        return false;
    const rapidjson::Value* type = jsonMember(value, settingsKey::Type);
    if (!type || !type->IsInt())
        return false;
    const std::int32_t fileType = type->GetInt();
    // The port types are compared, not the file types, so a record loads under any file type that
    // the registry maps to this class's type.
    if (TypesRegistry::instance()->typeIdForFileType(fileType) != typeId())
        return false;
    const rapidjson::Value* id = jsonMember(value, settingsKey::Id);
    if (!id || !id->IsString())
        return false;
    bool checkable = false;
    bool checked = false;
    // A record without "checkable" loads as neither checkable nor checked; a "checked" member is
    // then not looked at.
    if (const rapidjson::Value* checkableMember = jsonMember(value, settingsKey::Checkable)) {
        if (!checkableMember->IsBool())
            return false;
        checkable = checkableMember->GetBool();
        if (checkable) {
            const rapidjson::Value* checkedMember = jsonMember(value, settingsKey::Checked);
            if (!checkedMember || !checkedMember->IsBool())
                return false;
            checked = checkedMember->GetBool();
        }
    }
    // The last check that can return false is above. Keep new checks there: from here on the
    // object changes, and a later refusal would leave it half loaded.
    if (hasDefaultValue())
        loadDefaultFromJson(fileType, value);
    if (fileType == kListFileType)
        m_listItems = listItemValuesFromJson(value);
    m_id.assign(id->GetString(), id->GetStringLength());
    m_checkable = checkable;
    m_checked = checked;
    return true;
}

// The binary record has no member names, so the order of these writes is the format and must match
// the reads in loadFromBinData. A port "mask" that is not checkable takes 4 + 4 + (4 + 4) + 4 + 4
// + 1 = 25 bytes before its default; a checkable one takes 26.
bool BaseNodePortSettings::saveToBinData(ByteVector& out, std::uint32_t version) const
{
    const std::vector<std::int32_t>& fileTypes = TypesRegistry::instance()->fileTypesOfPortType(typeId());
    if (fileTypes.empty())
        return false;
    const std::int32_t fileType = fileTypes.front();
    writeBinaryInt32(out, fileType);
    // This zero and the two empty strings below hold the places of the index, caption and tool
    // tip; without them the reader would take later fields for these.
    writeBinaryInt32(out, 0);
    writeBinaryString(out, m_id);
    writeBinaryString(out, std::string());
    writeBinaryString(out, std::string());
    writeBinaryBool(out, m_checkable);
    if (m_checkable)
        writeBinaryBool(out, m_checked);
    if (hasDefaultValue())
        saveDefaultToBinData(fileType, out, version);
    return true;
}

// An exception from a read ends as false. By then fileType may be set, the reader has moved, and
// the id and flags may already be the record's, so after false the object should be dropped, as
// readPortSettingsFromBinData does.
bool BaseNodePortSettings::loadFromBinData(ByteArrayReader& reader, std::int32_t& fileType, std::uint32_t version)
{
    try {
        fileType = reader.read<std::int32_t>();
        if (TypesRegistry::instance()->typeIdForFileType(fileType) != typeId())
            return false;
        // The index is read just to step over it; the caption and tool tip below are likewise read
        // and then dropped.
        reader.read<std::int32_t>();
        std::string id;
        std::string caption;
        std::string tooltip;
        if (!reader.readString(id) || !reader.readString(caption) || !reader.readString(tooltip))
            return false;
        const bool checkable = reader.readBool();
        // The second byte exists only after a true first one. Reading it regardless would shift
        // everything that follows by one byte.
        const bool checked = checkable ? reader.readBool() : false;
        m_id = std::move(id);
        m_checkable = checkable;
        m_checked = checked;
        if (fileType == kListFileType)
            m_listItems = listItemValuesFromBinData(reader);
        if (hasDefaultValue())
            loadDefaultFromBinData(fileType, reader, version);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The List item values are not compared either, so two List inputs with different items can be
// equal here.
bool BaseNodePortSettings::equals(const BaseNodePortSettings& other) const
{
    return typeId() == other.typeId() && m_id == other.m_id && m_checkable == other.m_checkable &&
           m_checked == other.m_checked;
}

std::int32_t readJsonPortType(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return kNoPortTypeId;
    const rapidjson::Value* type = jsonMember(object, settingsKey::Type);
    // This 0 goes through the registry lookup like any other file type. A record without "type"
    // still gives no settings in readPortSettingsFromJson, because loadFromJson refuses it.
    if (!type)
        return 0;
    return type->IsInt() ? type->GetInt() : kNoPortTypeId;
}

PortSettingsPtr readPortSettingsFromJson(const rapidjson::Value& record)
{
    const auto registry = TypesRegistry::instance();
    const std::int32_t portType = registry->typeIdForFileType(readJsonPortType(record));
    if (portType == kNoPortTypeId)
        return nullptr;
    // The empty id is a placeholder that loadFromJson replaces with the record's own.
    PortSettingsPtr settings = registry->createPortSettings(portType, std::string());
    if (!settings || !settings->loadFromJson(record))
        return nullptr;
    return settings;
}

PortSettingsPtr readPortSettingsFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    const auto registry = TypesRegistry::instance();
    // Peeked, not read: loadFromBinData expects the file type as its first field and reads it
    // again.
    const std::int32_t portType = registry->typeIdForFileType(reader.peekInt32());
    if (portType == kNoPortTypeId)
        return nullptr;
    PortSettingsPtr settings = registry->createPortSettings(portType, std::string());
    std::int32_t fileType = 0;
    if (!settings || !settings->loadFromBinData(reader, fileType, version))
        return nullptr;
    return settings;
}

} // namespace plugin
