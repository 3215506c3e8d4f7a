#pragma once
// The type data of a parameter settings class as a table of fields. Each
// class lists its fields once, in the order of the binary and stream forms:
// the JSON key, the codec of the value in the three forms, and the format
// version from which the binary and stream forms carry it. The base class
// walks the table for saving, loading, copying and comparing.
#include <QByteArray>
#include <QDataStream>
#include <QJsonValue>
#include <QString>

#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

class BaseNodeParameterSettings;
class BinaryStreamReader;

// What a JSON codec made of a member that is there.
enum class JsonTaken
{
    No,      // not of the field's form: handled as an absent member
    Yes,     // read into the field
    Damaged, // of the field's form but unreadable: the whole type data is refused
};

// What a JSON read does with a field whose member is absent or not taken.
// The type data counts as read when some field was taken, or when the table
// has no Keep field: data that leaves every kept field as it was carries
// nothing of the type.
enum class JsonAbsent
{
    Keep,   // the field keeps its value
    Reset,  // the field takes the empty value of its kind
    Refuse, // the type data is refused
};

struct SettingsFieldOptions
{
    JsonAbsent absent = JsonAbsent::Keep;
    // The binary and stream readers read the field only from data of a later
    // format version; older data leaves it as it was.
    int lastVersionWithout = INT_MIN;
    // A binary read stores the field only once the next field that is not
    // held was read too (or the fields ended), so a read cut short between
    // them changes neither.
    bool heldWithNext = false;
};

// One field, its operations on the settings object that owns it.
struct SettingsField
{
    const char* key = nullptr;
    SettingsFieldOptions options;
    void (*appendBinary)(QByteArray& out, const BaseNodeParameterSettings& settings) = nullptr;
    // Short data throws std::runtime_error (see ParameterBinaryForm).
    void (*readBinary)(BinaryStreamReader& in, BaseNodeParameterSettings& settings) = nullptr;
    void (*writeStream)(QDataStream& out, const BaseNodeParameterSettings& settings) = nullptr;
    // False refuses the stream data.
    bool (*readStream)(QDataStream& in, BaseNodeParameterSettings& settings) = nullptr;
    QJsonValue (*toJson)(const BaseNodeParameterSettings& settings) = nullptr;
    JsonTaken (*fromJson)(const QJsonValue& value, BaseNodeParameterSettings& settings) = nullptr;
    void (*reset)(BaseNodeParameterSettings& settings) = nullptr;
    void (*copy)(BaseNodeParameterSettings& to, const BaseNodeParameterSettings& from) = nullptr;
    bool (*equal)(const BaseNodeParameterSettings& a, const BaseNodeParameterSettings& b) = nullptr;

    bool readFromVersion(int version) const { return version > options.lastVersionWithout; }
};

using SettingsFields = std::vector<SettingsField>;

// A field over the whole settings object. The codec names its Settings class
// and has, over that class: appendBinary, readBinary, writeStream, readStream
// (bool), toJson, fromJson (JsonTaken), reset, copy and equal.
template<class Codec> SettingsField settingsFieldOf(const char* key, SettingsFieldOptions options = {})
{
    using S = typename Codec::Settings;
    SettingsField f;
    f.key = key;
    f.options = options;
    f.appendBinary = [](QByteArray& out, const BaseNodeParameterSettings& s) {
        Codec::appendBinary(out, static_cast<const S&>(s));
    };
    f.readBinary = [](BinaryStreamReader& in, BaseNodeParameterSettings& s) {
        Codec::readBinary(in, static_cast<S&>(s));
    };
    f.writeStream = [](QDataStream& out, const BaseNodeParameterSettings& s) {
        Codec::writeStream(out, static_cast<const S&>(s));
    };
    f.readStream = [](QDataStream& in, BaseNodeParameterSettings& s) {
        return Codec::readStream(in, static_cast<S&>(s));
    };
    f.toJson = [](const BaseNodeParameterSettings& s) { return Codec::toJson(static_cast<const S&>(s)); };
    f.fromJson = [](const QJsonValue& value, BaseNodeParameterSettings& s) {
        return Codec::fromJson(value, static_cast<S&>(s));
    };
    f.reset = [](BaseNodeParameterSettings& s) { Codec::reset(static_cast<S&>(s)); };
    f.copy = [](BaseNodeParameterSettings& to, const BaseNodeParameterSettings& from) {
        Codec::copy(static_cast<S&>(to), static_cast<const S&>(from));
    };
    f.equal = [](const BaseNodeParameterSettings& a, const BaseNodeParameterSettings& b) {
        return Codec::equal(static_cast<const S&>(a), static_cast<const S&>(b));
    };
    return f;
}

template<typename MemberPointer> struct SettingsMember;
template<typename S, typename V> struct SettingsMember<V S::*>
{
    using Settings = S;
    using Value = V;
};

// A whole-object codec made of a value codec and the member it reads and
// writes. The value codec has, over its Value: appendBinary, readBinary
// (into the value, which a short read leaves as the codec's own read does),
// writeStream, readStream (bool), toJson and fromJson
// (JsonTaken); copy, equality (==) and the reset value (Value{}) are the
// value's own.
template<class ValueCodec, auto Member> struct MemberCodec
{
    using Settings = typename SettingsMember<decltype(Member)>::Settings;
    using Value = typename SettingsMember<decltype(Member)>::Value;
    static_assert(std::is_same_v<Value, typename ValueCodec::Value>, "the codec reads another type");

    static void appendBinary(QByteArray& out, const Settings& s) { ValueCodec::appendBinary(out, s.*Member); }
    static void readBinary(BinaryStreamReader& in, Settings& s) { ValueCodec::readBinary(in, s.*Member); }
    static void writeStream(QDataStream& out, const Settings& s) { ValueCodec::writeStream(out, s.*Member); }
    static bool readStream(QDataStream& in, Settings& s) { return ValueCodec::readStream(in, s.*Member); }
    static QJsonValue toJson(const Settings& s) { return ValueCodec::toJson(s.*Member); }
    static JsonTaken fromJson(const QJsonValue& value, Settings& s) { return ValueCodec::fromJson(value, s.*Member); }
    static void reset(Settings& s) { s.*Member = Value{}; }
    static void copy(Settings& to, const Settings& from) { to.*Member = from.*Member; }
    static bool equal(const Settings& a, const Settings& b) { return a.*Member == b.*Member; }
};

// A field stored in one member of the settings class.
template<class ValueCodec, auto Member>
SettingsField settingsField(const char* key, SettingsFieldOptions options = {})
{
    return settingsFieldOf<MemberCodec<ValueCodec, Member>>(key, options);
}

// The value codecs the settings classes share. Binary forms are
// little-endian; texts are uint32-counted UTF-8.

// uint8 0/1; any JSON member reads (QJsonValue::toBool, false otherwise).
struct BoolSettingsCodec
{
    using Value = bool;
    static void appendBinary(QByteArray& out, bool value);
    static void readBinary(BinaryStreamReader& in, bool& value);
    static void writeStream(QDataStream& out, bool value) { out << value; }
    static bool readStream(QDataStream& in, bool& value)
    {
        in >> value;
        return true;
    }
    static QJsonValue toJson(bool value) { return QJsonValue(value); }
    static JsonTaken fromJson(const QJsonValue& value, bool& field);
};

// int32; a JSON number keeps its low 32 bits, as the stored forms do.
struct Int32SettingsCodec
{
    using Value = std::int32_t;
    static void appendBinary(QByteArray& out, std::int32_t value);
    static void readBinary(BinaryStreamReader& in, std::int32_t& value);
    static void writeStream(QDataStream& out, std::int32_t value) { out << qint32(value); }
    static bool readStream(QDataStream& in, std::int32_t& value);
    static QJsonValue toJson(std::int32_t value) { return QJsonValue(value); }
    static JsonTaken fromJson(const QJsonValue& value, std::int32_t& field);
};

// An int32 that names a choice: as Int32SettingsCodec, except that a JSON
// member that is not an int32 reads as 0.
struct ChoiceSettingsCodec : Int32SettingsCodec
{
    static JsonTaken fromJson(const QJsonValue& value, std::int32_t& field);
};

// binary64 in binary, double in the stream.
struct DoubleSettingsCodec
{
    using Value = double;
    static void appendBinary(QByteArray& out, double value);
    static void readBinary(BinaryStreamReader& in, double& value);
    static void writeStream(QDataStream& out, double value) { out << value; }
    static bool readStream(QDataStream& in, double& value)
    {
        in >> value;
        return true;
    }
    static QJsonValue toJson(double value) { return QJsonValue(value); }
    static JsonTaken fromJson(const QJsonValue& value, double& field);
};

// A text; a JSON member that is not a string reads as empty text.
struct TextSettingsCodec
{
    using Value = QString;
    static void appendBinary(QByteArray& out, const QString& value);
    static void readBinary(BinaryStreamReader& in, QString& value);
    static void writeStream(QDataStream& out, const QString& value) { out << value; }
    static bool readStream(QDataStream& in, QString& value)
    {
        in >> value;
        return true;
    }
    static QJsonValue toJson(const QString& value) { return QJsonValue(value); }
    static JsonTaken fromJson(const QJsonValue& value, QString& field);
};
