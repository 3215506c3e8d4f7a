#include "model/types/ValueForms.h"

#include "base/values/GradientFiniteNumbers.h"
#include "base/values/LittleEndianReader.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/Utf8Text.h"
#include "model/types/QtJsonBridge.h"

#include <QIODevice>
#include <QJsonValue>
#include <QtGlobal>

#include <vector>

namespace {

void appendBytes(QByteArray& out, const std::vector<uint8_t>& bytes)
{
    out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Stream sizes of one stop: a colour stop is int32 type, QColor (one colour-model
// byte and five uint16), float64 location, int32 midpoint; an opacity stop
// three fields of 8, 8 and 4 bytes.
constexpr qint64 kStreamColorStopSize = 4 + 11 + 8 + 4;
constexpr qint64 kStreamOpacityStopSize = 8 + 8 + 4;

// Reads a stop count and checks that the bytes left can hold that many
// stops; a larger count marks the stream corrupt.
bool readStreamCount(QDataStream& in, qint64& count, qint64 stopSize)
{
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    const QIODevice* device = in.device();
    const qint64 left = device && !device->isSequential() ? device->bytesAvailable() : -1;
    if (count < 0 || (left >= 0 && count > left / stopSize)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace

void gradientToJson(const GradientData& gradient, QJsonObject& json)
{
    NeutralJson neutral = NeutralJson::makeObject();
    gradient.serialize(neutral);
    insertMembers(neutral, json);
}

bool gradientFromJson(const QJsonObject& json, GradientData& gradient)
{
    return gradient.deserialize(toNeutralJson(json));
}

void appendGradientBinary(QByteArray& out, const GradientData& gradient)
{
    std::vector<uint8_t> bytes;
    if (!gradient.saveToBinData(bytes)) {
        // The shared class refuses to hold more stops than the 16-bit counts
        // carry, so this cannot happen; should it, write an empty gradient so
        // that the record around it stays readable.
        qWarning("Gradient with more stops than its binary form holds; written without stops");
        bytes.clear();
        GradientData empty;
        empty.setSmoothness(gradient.smoothness());
        empty.saveToBinData(bytes);
    }
    appendBytes(out, bytes);
}

void readGradientBinary(BinaryStreamReader& in, GradientData& gradient)
{
    in.readBorrowed<LittleEndianReader>(
        [&](LittleEndianReader& reader) { gradient.readBinDataAsStored(reader); });
}

void actionSelectorToJson(const ActionSelector& action, QJsonObject& json)
{
    NeutralJson neutral = NeutralJson::makeObject();
    action.serialize(neutral);
    insertMembers(neutral, json);
}

ActionSelector actionSelectorFromJson(const QJsonObject& json)
{
    ActionSelector action;
    action.deserialize(toNeutralJson(json));
    return action;
}

void appendActionSelectorBinary(QByteArray& out, const ActionSelector& action)
{
    std::vector<uint8_t> bytes;
    action.saveToBinData(bytes);
    appendBytes(out, bytes);
}

void readActionSelectorBinary(BinaryStreamReader& in, ActionSelector& action)
{
    in.readBorrowed<LittleEndianReader>([&](LittleEndianReader& reader) { action.loadFromBinData(reader); });
}

QColor toQColor(const Color& color)
{
    return QColor(qBound(0, color.red(), 255), qBound(0, color.green(), 255), qBound(0, color.blue(), 255),
                  qBound(0, color.alpha(), 255));
}

Color toColor(const QColor& color)
{
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;
    color.getRgb(&r, &g, &b, &a);
    return Color(RgbaChannels{r, g, b, a});
}

QDataStream& operator<<(QDataStream& out, const GradientData& gradient)
{
    out << gradient.smoothness();
    out << static_cast<qint64>(gradient.colorPoints().size());
    for (const ColorPointPtr& stop : gradient.colorPoints())
        out << static_cast<qint32>(stop->type) << toQColor(stop->color) << stop->location
            << static_cast<qint32>(stop->midpoint);
    out << static_cast<qint64>(gradient.opacityPoints().size());
    for (const OpacityPointPtr& stop : gradient.opacityPoints())
        out << stop->opacity << stop->location << static_cast<qint32>(stop->midpoint);
    return out;
}

QDataStream& operator>>(QDataStream& in, GradientData& gradient)
{
    GradientData read;
    double smoothness = 100.0;
    in >> smoothness;
    read.setSmoothness(smoothness);
    qint64 count = 0;
    if (in.status() == QDataStream::Ok && readStreamCount(in, count, kStreamColorStopSize)) {
        for (qint64 i = 0; i < count; ++i) {
            qint32 type = 0;
            QColor color;
            double location = 0;
            qint32 midpoint = 0;
            in >> type >> color >> location >> midpoint;
            if (in.status() != QDataStream::Ok)
                break;
            read.addColorPoint(type, Color(color.red(), color.green(), color.blue()), location, midpoint);
        }
    }
    if (in.status() == QDataStream::Ok && readStreamCount(in, count, kStreamOpacityStopSize)) {
        for (qint64 i = 0; i < count; ++i) {
            double opacity = 0;
            double location = 0;
            qint32 midpoint = 0;
            in >> opacity >> location >> midpoint;
            if (in.status() != QDataStream::Ok)
                break;
            read.addOpacityPoint(opacity, location, midpoint);
        }
    }
    replaceNonFiniteNumbers(read);
    gradient = std::move(read);
    return in;
}

QDataStream& operator<<(QDataStream& out, const ActionSelector& action)
{
    return out << utf8ToQString(action.actionSetName) << utf8ToQString(action.actionName)
               << static_cast<qint32>(action.actionSetIndex) << static_cast<qint32>(action.actionIndex);
}

QDataStream& operator>>(QDataStream& in, ActionSelector& action)
{
    QString setName;
    QString name;
    qint32 setIndex = 0;
    qint32 index = 0;
    in >> setName >> name >> setIndex >> index;
    action = ActionSelector(setName.toStdString(), name.toStdString(), setIndex, index);
    return in;
}
