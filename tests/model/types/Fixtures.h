/*
 * Supplies the port value tests with expected forms from the data directory and with the values
 * they belong to. A case name ties the two together: it is the key in the fixture files and the
 * argument of makeCase. makeEmptyLike then gives a reader a fresh target of the same type. Nothing
 * here reports an error by itself, so callers have to check for empty results and null.
 */
#pragma once

#include "model/types/NodePortDataClasses.h"
#include "model/types/TypesRegistry.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <memory>

// Golden forms of port values, written by hand from the value layouts.
inline QMap<QString, QByteArray> readHexFixture(const char* name)
{
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/types/") + QLatin1String(name));
    QMap<QString, QByteArray> cases;
    // A file that cannot be opened gives an empty map, the same as a file without cases.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The first word is the key and the rest is hex, spaced freely: "k 05 0000" gives the
        // bytes 05 00 00. The line is not empty here, so there is a first word to take. A repeated
        // key replaces the earlier entry.
        QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString key = parts.takeFirst();
        cases.insert(key, QByteArray::fromHex(parts.join(QString()).toLatin1()));
    }
    return cases;
}

inline QJsonObject readJsonFixture(const char* name)
{
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/types/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that does not parse gives an empty object, just as a missing file does.
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Compact text: integers and whole doubles print alike, keys sorted.
inline QByteArray canonical(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The value of each fixture case, made through the typed accessors.
inline std::unique_ptr<BaseNodePortData> makeCase(const QString& name)
{
    // Takes over the freshly allocated object, sets its value through the concrete type and
    // returns it as the base type.
    auto make = [](auto* data, const auto& value) {
        data->setValue(value);
        return std::unique_ptr<BaseNodePortData>(data);
    };
    if (name == "boolean_true")
        return make(new BooleanNodePortData, true);
    if (name == "boolean_false")
        return make(new BooleanNodePortData, false);
    if (name == "integer_5")
        return make(new IntegerNodePortData, int32_t(5));
    if (name == "integer_minus2")
        return make(new IntegerNodePortData, int32_t(-2));
    if (name == "decimal_1_5")
        return make(new DecimalNodePortData, 1.5);
    if (name == "string_abc")
        return make(new StringNodePortData, QStringLiteral("abc"));
    if (name == "string_empty")
        return make(new StringNodePortData, QStringLiteral(""));
    if (name == "string_e_acute")
        return make(new StringNodePortData, QString(QChar(0xE9)));
    if (name == "color_red_alpha128")
        return make(new ColorNodePortData, QColor(255, 0, 0, 128));
    if (name == "gradient_empty")
        return make(new GradientNodePortData, GradientData());
    if (name == "gradient_default")
        return make(new GradientNodePortData, GradientData::makeDefault());
    if (name == "action_group_resize")
        return make(new ActionNodePortData, ActionSelector("Group", "Resize", 0, 3));
    // Search and sequence data are used as constructed, with no value set.
    if (name == "search")
        return std::make_unique<SearchNodePortData>();
    if (name == "sequence")
        return std::make_unique<SequenceNodePortData>();
    // An unknown name gives null, so a new fixture case needs a branch here too.
    return nullptr;
}

// A fresh, default port data of the same type, made by the registry.
inline std::unique_ptr<BaseNodePortData> makeEmptyLike(const BaseNodePortData& data)
{
    // The unique_ptr becomes the owner of what the registry creates.
    return std::unique_ptr<BaseNodePortData>(TypesRegistry::instance()->createPortData(data.typeId()));
}
