#include "canvas/ConnectionStyle.h"

#include "canvas/StyleJson.h"
#include "canvas/StyleSet.h"

#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

const QString SectionName = QStringLiteral("ConnectionStyle");

struct ColorKey
{
    const char* key;
    QColor ConnectionStyle::*field;
};

const ColorKey ColorKeys[] = {
    {"ConstructionColor", &ConnectionStyle::ConstructionColor},
    {"NormalColor", &ConnectionStyle::NormalColor},
    {"SelectedColor", &ConnectionStyle::SelectedColor},
    {"SelectedHaloColor", &ConnectionStyle::SelectedHaloColor},
    {"HoveredColor", &ConnectionStyle::HoveredColor},
};

struct FloatKey
{
    const char* key;
    float ConnectionStyle::*field;
};

const FloatKey FloatKeys[] = {
    {"LineWidth", &ConnectionStyle::LineWidth},
    {"ConstructionLineWidth", &ConnectionStyle::ConstructionLineWidth},
    {"PointDiameter", &ConnectionStyle::PointDiameter},
};

const QString DataColorsKey = QStringLiteral("UseDataDefinedColors");

bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

} // namespace

ConnectionStyle::ConnectionStyle()
{
    ensureResources();
    loadFromFile(defaultStylePath());
}

void ConnectionStyle::setConnectionStyle(const QString& jsonText)
{
    ConnectionStyle style;
    style.loadFromText(jsonText);
    style.makeDefault();
}

void ConnectionStyle::loadJson(const QJsonDocument& document)
{
    const QJsonObject obj = StyleJson::section(document, SectionName);
    for (const ColorKey& c : ColorKeys)
        StyleJson::readOptionalColor(obj, QString::fromLatin1(c.key), this->*c.field);
    for (const FloatKey& f : FloatKeys) {
        const QJsonValue value = obj.value(QString::fromLatin1(f.key));
        if (!isAbsent(value))
            this->*f.field = static_cast<float>(value.toDouble());
    }
    const QJsonValue dataColors = obj.value(DataColorsKey);
    if (!isAbsent(dataColors))
        UseDataDefinedColors = dataColors.toBool();
}

QJsonDocument ConnectionStyle::toJson() const
{
    QJsonObject obj;
    for (const ColorKey& c : ColorKeys)
        obj.insert(QString::fromLatin1(c.key), StyleJson::rgbName(this->*c.field));
    for (const FloatKey& f : FloatKeys)
        obj.insert(QString::fromLatin1(f.key), static_cast<double>(this->*f.field));
    obj.insert(DataColorsKey, UseDataDefinedColors);
    QJsonObject root;
    root.insert(SectionName, obj);
    return QJsonDocument(root);
}

void ConnectionStyle::makeDefault() const
{
    ConnectionStyle& set = StyleSet::connectionStyle();
    for (const ColorKey& c : ColorKeys)
        set.*c.field = this->*c.field;
    for (const FloatKey& f : FloatKeys)
        set.*f.field = this->*f.field;
    set.UseDataDefinedColors = UseDataDefinedColors;
}

} // namespace QtNodes
