#include "canvas/GraphicsViewStyle.h"

#include "canvas/StyleJson.h"
#include "canvas/StyleSet.h"

#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

const QString SectionName = QStringLiteral("GraphicsViewStyle");

struct ColorKey
{
    const char* key;
    QColor GraphicsViewStyle::*field;
};

const ColorKey ColorKeys[] = {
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
    GraphicsViewStyle style{Blank{}};
    style.loadFromText(jsonText);
    style.makeDefault();
}

void GraphicsViewStyle::loadJson(const QJsonDocument& document)
{
    const QJsonObject obj = StyleJson::section(document, SectionName);
    for (const ColorKey& c : ColorKeys)
        StyleJson::readPlainColor(obj, QString::fromLatin1(c.key), this->*c.field);
}

QJsonDocument GraphicsViewStyle::toJson() const
{
    QJsonObject obj;
    for (const ColorKey& c : ColorKeys)
        obj.insert(QString::fromLatin1(c.key), StyleJson::rgbName(this->*c.field));
    QJsonObject root;
    root.insert(SectionName, obj);
    return QJsonDocument(root);
}

void GraphicsViewStyle::makeDefault() const
{
    GraphicsViewStyle& set = StyleSet::graphicsViewStyle();
    for (const ColorKey& c : ColorKeys)
        set.*c.field = this->*c.field;
}

} // namespace QtNodes
