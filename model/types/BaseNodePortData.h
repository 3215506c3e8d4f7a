#pragma once

#include "canvas/NodeData.h"
#include "model/types/NodePortType.h"

#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <rapidjson/fwd.h>

class JsonTextWriter;

class BinaryStreamReader;

template<typename T> class TypedNodePortData;

// Holds one value of one value type and moves it between every form the
// editor uses: node data along connections, QVariant for widgets, and the
// JSON, little-endian binary and QDataStream forms of files, libraries,
// clipboard and undo records. Made with the type's default value by the
// registry's port data factory.
//
// Values are read and written through the typed templates getValue,
// setValue and valueFromNodeData. The value class must be one of the value
// types (bool, int32_t, double, QString, QColor, GradientData,
// ActionSelector, Searcher); any other class does not compile. Asking a port
// data for a value class other than its own is a programming error and
// throws std::logic_error.
class BaseNodePortData
{
public:
    virtual ~BaseNodePortData();

    // The NodePortType of the class.
    virtual int typeId() const = 0;
    NodePortType portType() const { return static_cast<NodePortType>(typeId()); }

    // Copies other's value when both have the same type; false otherwise,
    // nothing changed.
    virtual bool copyValueFrom(const BaseNodePortData& other) = 0;

    // The binary and stream forms start with the type id as int32; readers
    // answer false, having read just the id, when it is not this type's.
    virtual void writeBinary(QByteArray& out) const;
    virtual void write(QDataStream& out) const;
    virtual bool readBinary(BinaryStreamReader& in);
    virtual bool read(QDataStream& in);
    // Adds "type" (replacing one that is there) and "value" to the object.
    virtual void toJson(QJsonObject& json) const;
    // Whether writeJsonMembers writes what toJson adds to an empty object
    // (the value types): a writer of a large file is then spared Qt's object.
    virtual bool writesJsonText() const { return false; }
    // toJson's members as text, in the order of their names ("type", then
    // "value"); only where writesJsonText().
    virtual void writeJsonMembers(JsonTextWriter& writer) const;
    // Reads "value"; missing or mistyped members give the type's fallbacks.
    virtual bool fromJson(const QJsonObject& json) = 0;
    // Whether fromParsedJson reads a parsed object exactly as fromJson reads
    // Qt's conversion of it (the scalar types), so that a reader of a parse
    // need not convert it.
    virtual bool readsParsedJson() const { return false; }
    // fromJson of a parsed object; throws std::logic_error for a type that
    // does not read parsed objects.
    virtual bool fromParsedJson(const rapidjson::Value& json);

    // Stores the value carried by node data of this type; false for empty
    // data or data of another class.
    virtual bool setFromNodeData(const std::shared_ptr<QtNodes::NodeData>& data) = 0;
    // New node data holding a copy of the value.
    virtual std::shared_ptr<QtNodes::NodeData> toNodeData() const = 0;
    // out = the value carried by node data of this type; false otherwise.
    virtual bool nodeDataToVariant(QVariant& out, const std::shared_ptr<QtNodes::NodeData>& data) const = 0;
    virtual void setFromVariant(const QVariant& value) = 0;
    virtual void toVariant(QVariant& out) const = 0;
    QVariant variant() const
    {
        QVariant v;
        toVariant(v);
        return v;
    }

    // Same type and equal values.
    virtual bool equals(const BaseNodePortData& other) const = 0;

    template<typename T> bool getValue(T& out) const
    {
        out = typed<T>().value();
        return true;
    }

    template<typename T> bool setValue(const T& value)
    {
        typed<T>().assign(value);
        return true;
    }

    // Copies the value carried by node data of this port data's type into out;
    // false for empty data or data of another class (out unchanged).
    template<typename T> bool valueFromNodeData(const std::shared_ptr<QtNodes::NodeData>& data, T& out) const
    {
        return typed<T>().valueOf(data, out);
    }

protected:
    // The stream position after a type id that matched (shared first step).
    bool readTypeId(BinaryStreamReader& in) const;
    bool readTypeId(QDataStream& in) const;

private:
    template<typename T> const TypedNodePortData<T>& typed() const;
    template<typename T> TypedNodePortData<T>& typed();
    [[noreturn]] void throwWrongValueClass(const char* valueClass) const;
};

// The part of a port data that knows its value class; every port data with a
// value derives from exactly one of these.
template<typename T> class TypedNodePortData : public BaseNodePortData
{
public:
    virtual const T& value() const = 0;
    virtual void assign(const T& value) = 0;
    virtual bool valueOf(const std::shared_ptr<QtNodes::NodeData>& data, T& out) const = 0;
};

// The name of a value class in failure messages. Only the value classes have
// one, so the typed accessors compile for them and for nothing else.
template<typename T> struct PortValueName;

class QColor;
class QString;
class GradientData;
struct ActionSelector;
class Searcher;

#define BW_PORT_VALUE_NAME(Type, Name)                                                                       \
    template<> struct PortValueName<Type>                                                                    \
    {                                                                                                        \
        static constexpr const char* name = Name;                                                            \
    };
BW_PORT_VALUE_NAME(bool, "Boolean")
BW_PORT_VALUE_NAME(int32_t, "Integer")
BW_PORT_VALUE_NAME(double, "Decimal")
BW_PORT_VALUE_NAME(QString, "String")
BW_PORT_VALUE_NAME(QColor, "Color")
BW_PORT_VALUE_NAME(GradientData, "Gradient")
BW_PORT_VALUE_NAME(ActionSelector, "Action")
BW_PORT_VALUE_NAME(Searcher, "Search")
#undef BW_PORT_VALUE_NAME

template<typename T> const TypedNodePortData<T>& BaseNodePortData::typed() const
{
    const auto* typedData = dynamic_cast<const TypedNodePortData<T>*>(this);
    if (!typedData)
        throwWrongValueClass(PortValueName<T>::name);
    return *typedData;
}

template<typename T> TypedNodePortData<T>& BaseNodePortData::typed()
{
    return const_cast<TypedNodePortData<T>&>(static_cast<const BaseNodePortData*>(this)->typed<T>());
}
