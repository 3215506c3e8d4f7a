/*
 * Loads, saves and publishes the connection style through two tables that pair a JSON key with a
 * field. Loading, saving and copying all walk these tables, so a new colour or float needs one
 * row, while UseDataDefinedColors is handled by hand in each of the three. Painters see a style
 * only after makeDefault has copied it into StyleSet.
 */
#include "canvas/ConnectionStyle.h"

#include "canvas/StyleJson.h"
#include "canvas/StyleSet.h"

#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

const QString kConnectionSection = QStringLiteral("ConnectionStyle");

const StyleJson::Member<ConnectionStyle, QColor> kConnectionColors[] = {
    {"ConstructionColor", &ConnectionStyle::ConstructionColor},
    {"NormalColor", &ConnectionStyle::NormalColor},
    {"SelectedColor", &ConnectionStyle::SelectedColor},
    {"SelectedHaloColor", &ConnectionStyle::SelectedHaloColor},
    {"HoveredColor", &ConnectionStyle::HoveredColor},
};

const StyleJson::Member<ConnectionStyle, float> kConnectionFloats[] = {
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
    // Construction loads the default style file first, so the text is laid over those defaults,
    // not over the style now in use.
    ConnectionStyle style;
    style.loadFromText(jsonText);
    style.makeDefault();
}

void ConnectionStyle::loadJson(const QJsonDocument& document)
{
    const QJsonObject obj = StyleJson::section(document, kConnectionSection);
    for (const auto& c : kConnectionColors)
        StyleJson::readOptionalColor(obj, QString::fromLatin1(c.key), this->*c.field);
    for (const auto& f : kConnectionFloats) {
        // A missing or null key keeps the field's value, but a present non-number becomes 0: "3"
        // in quotes gives a width of 0.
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
    for (const auto& c : kConnectionColors)
        obj.insert(QString::fromLatin1(c.key), StyleJson::rgbName(this->*c.field));
    for (const auto& f : kConnectionFloats)
        obj.insert(QString::fromLatin1(f.key), static_cast<double>(this->*f.field));
    obj.insert(DataColorsKey, UseDataDefinedColors);
    QJsonObject root;
    root.insert(kConnectionSection, obj);
    return QJsonDocument(root);
}

void ConnectionStyle::makeDefault() const
{
    // Writes into the shared object itself, so code holding a reference to it sees the new values;
    // no repaint is requested here.
    ConnectionStyle& set = StyleSet::connectionStyle();
    for (const auto& c : kConnectionColors)
        set.*c.field = this->*c.field;
    for (const auto& f : kConnectionFloats)
        set.*f.field = this->*f.field;
    set.UseDataDefinedColors = UseDataDefinedColors;
}

} // namespace QtNodes
