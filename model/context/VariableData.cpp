#include "model/context/VariableData.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/NodeForms.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/TypesRegistry.h"

namespace {

constexpr int kJsonTypeMissing = -1000;

} // namespace

VariableData::VariableData(NodePortType type)
{
    m_type = type;
    m_value.reset(TypesRegistry::instance()->createPortData(toInt(type)));
}

VariableData::~VariableData() = default;

void VariableData::setCaption(const QString& caption)
{
    const QString previous = m_caption;
    m_caption = caption;
    emit captionChanged(this, previous, caption);
}

void VariableData::setId(const QString& id)
{
    const QString previous = m_id;
    m_id = id;
    emit idChanged(this, previous, id);
}

void VariableData::setType(NodePortType type)
{
    emit typeChanged(this, m_type, type);
    m_type = type;
    m_value.reset();
    m_value.reset(TypesRegistry::instance()->createPortData(toInt(type)));
}

bool VariableData::hasEditorFor(int type)
{
    return TypesRegistry::instance()->hasPortDataEditor(type);
}

void VariableData::toJson(QJsonObject& json) const
{
    json.insert(QStringLiteral("caption"), m_caption);
    json.insert(QStringLiteral("type"), toInt(m_type));
    json.insert(QStringLiteral("id"), m_id);
    if (m_value)
        m_value->toJson(json);
}

void VariableData::writeBinary(QByteArray& out) const
{
    binary::appendInt32(out, toInt(m_type));
    binary::appendString(out, m_id);
    binary::appendString(out, m_caption);
    if (m_value)
        m_value->writeBinary(out);
}

void VariableData::writeToStream(QDataStream& out) const
{
    out << qint32(toInt(m_type));
    writeShortLatin1String(out, m_id);
    out << m_caption;
    if (m_value)
        m_value->write(out);
}

bool VariableData::fromJson(const QJsonObject& json)
{
    if (!json.contains(QStringLiteral("type")) || !json.contains(QStringLiteral("id")))
        return false;
    const QJsonValue typeValue = json.value(QStringLiteral("type"));
    const int type = typeValue.isDouble() ? typeValue.toInt(kJsonTypeMissing) : kJsonTypeMissing;
    if (!hasEditorFor(type))
        return false;
    setType(static_cast<NodePortType>(type));
    setId(json.value(QStringLiteral("id")).toString());
    const QJsonValue caption = json.value(QStringLiteral("caption"));
    setCaption(caption.isString() ? caption.toString() : QString());
    return m_value ? m_value->fromJson(json) : true;
}

bool VariableData::readFromStream(QDataStream& in)
{
    qint32 type = 0;
    QString id;
    QString caption;
    in >> type;
    readShortLatin1String(in, id);
    in >> caption;
    // A stream that ran short must not yield a record made of zeros.
    if (in.status() != QDataStream::Ok || !hasEditorFor(type))
        return false;
    setType(static_cast<NodePortType>(type));
    setId(id);
    setCaption(caption);
    if (m_value && !m_value->read(in))
        return false;
    return in.status() == QDataStream::Ok;
}

bool VariableData::readBinary(BinaryStreamReader& in)
{
    qint32 type = 0;
    in.readInt32(type);
    std::string id;
    std::string caption;
    if (!in.readString(id))
        BinaryStreamReader::throwStringError();
    if (!in.readString(caption))
        BinaryStreamReader::throwStringError();
    if (!hasEditorFor(type))
        return false;
    setType(static_cast<NodePortType>(type));
    setId(QString::fromStdString(id));
    setCaption(QString::fromStdString(caption));
    return m_value ? m_value->readBinary(in) : true;
}

bool VariableData::equals(const VariableData& other) const
{
    if (m_caption != other.m_caption || m_id != other.m_id || m_type != other.m_type)
        return false;
    if (!m_value || !other.m_value)
        return !m_value && !other.m_value;
    return m_value->equals(*other.m_value);
}
