#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

#include "model/types/NodePortType.h"

class BaseNodePortData;
class BinaryStreamReader;

// One variable of an action or custom node, or one output of a custom node:
// an id, a caption (shown for outputs only), a value type and a default value
// of that type. Held by QSharedPointer, without parent.
//
// Binary form (little-endian): int32 type, uint32 length and UTF-8 id,
// uint32 length and UTF-8 caption, then the value's binary form (which begins
// with the int32 type once more); nothing for the value when there is none.
// Stream form: int32 type, the id as a short Latin-1 string, the caption as
// QString, the value's stream form.
class VariableData : public QObject
{
    Q_OBJECT

public:
    explicit VariableData(NodePortType type);
    ~VariableData() override;

    const QString& caption() const { return m_caption; }
    const QString& id() const { return m_id; }
    NodePortType type() const { return m_type; }
    // Null only when the types registry has no value factory for the type.
    BaseNodePortData* value() const { return m_value.get(); }

    // Each setter announces also when nothing changes.
    void setCaption(const QString& caption);
    void setId(const QString& id);
    // Announces, stores the type and replaces the value by the type's default.
    void setType(NodePortType type);

    void toJson(QJsonObject& json) const;
    void writeBinary(QByteArray& out) const;
    void writeToStream(QDataStream& out) const;
    // False, record unchanged, for an object without "type" or "id" or with a
    // type the registry has no editor for; otherwise the value's answer.
    bool fromJson(const QJsonObject& json);
    // False for an unknown type (record unchanged, value bytes unread) or a
    // value that refuses its data. readBinary throws on truncated data.
    bool readFromStream(QDataStream& in);
    bool readBinary(BinaryStreamReader& in);

    // Caption, id and type equal (case-sensitive) and both values absent or
    // equal.
    bool equals(const VariableData& other) const;

signals:
    void captionChanged(VariableData* variable, QString old_id, QString new_id);
    void idChanged(VariableData* variable, QString old_id, QString new_id);
    void typeChanged(VariableData* variable, NodePortType old_type, NodePortType new_type);
    // Emitted by the variables list when it removes the entry holding the
    // record; never by the record itself.
    void removed(VariableData* variable);

private:
    static bool hasEditorFor(int type);

    QString m_caption;
    QString m_id = QStringLiteral("value");
    NodePortType m_type = NodePortType::Boolean;
    std::unique_ptr<BaseNodePortData> m_value;
};
