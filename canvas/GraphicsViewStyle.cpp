/*
 * Reads the graphics view's three colours from one JSON section, writes them back under the same
 * keys, and copies them into the shared style that StyleSet holds.
 */
#include "canvas/GraphicsViewStyle.h"

#include "canvas/StyleJson.h"
#include "canvas/StyleSet.h"

#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

const QString kGraphicsViewSection = QStringLiteral("GraphicsViewStyle");

// Reading, writing and copying all loop over this table, so a colour added here takes part in all
// three, and one left out is skipped by each.
const StyleJson::Member<GraphicsViewStyle, QColor> kGraphicsViewColors[] = {
    {"BackgroundColor", &GraphicsViewStyle::BackgroundColor},
    {"FineGridColor", &GraphicsViewStyle::FineGridColor},
    {"CoarseGridColor", &GraphicsViewStyle::CoarseGridColor},
};

} // namespace

GraphicsViewStyle::GraphicsViewStyle()
{
    ensureResources();
    loadFromFile(defaultStylePath());
}

void GraphicsViewStyle::setStyle(const QString& jsonText)
{
    // Blank picks another constructor than the default one, which would load the default style
    // file first.
    GraphicsViewStyle style{Blank{}};
    style.loadFromText(jsonText);
    style.makeDefault();
}

void GraphicsViewStyle::loadJson(const QJsonDocument& document)
{
    const QJsonObject obj = StyleJson::section(document, kGraphicsViewSection);
    for (const auto& c : kGraphicsViewColors)
        StyleJson::readPlainColor(obj, QString::fromLatin1(c.key), this->*c.field);
}

QJsonDocument GraphicsViewStyle::toJson() const
{
    QJsonObject obj;
    for (const auto& c : kGraphicsViewColors)
        obj.insert(QString::fromLatin1(c.key), StyleJson::rgbName(this->*c.field));
    QJsonObject root;
    root.insert(kGraphicsViewSection, obj);
    return QJsonDocument(root);
}

// Copies field by field into the shared object, so references to it stay valid and see the new
// colours.
void GraphicsViewStyle::makeDefault() const
{
    GraphicsViewStyle& set = StyleSet::graphicsViewStyle();
    for (const auto& c : kGraphicsViewColors)
        set.*c.field = this->*c.field;
}

} // namespace QtNodes
