#include "canvas/MinimapStyle.h"

#include "canvas/StyleJson.h"

#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

const QString SectionName = QStringLiteral("MinimapStyle");

struct ColorKey
{
    const char* key;
    QColor MinimapStyle::*field;
};

const ColorKey ColorKeys[] = {
    {"BackgroundColor", &MinimapStyle::BackgroundColor},
    {"NodeColor", &MinimapStyle::NodeColor},
    {"SelectedNodeColor", &MinimapStyle::SelectedNodeColor},
    {"ConnectionColor", &MinimapStyle::ConnectionColor},
    {"ViewportFillColor", &MinimapStyle::ViewportFillColor},
    {"ViewportBorderColor", &MinimapStyle::ViewportBorderColor},
    {"WidgetBorderColor", &MinimapStyle::WidgetBorderColor},
    {"TitleBarColor", &MinimapStyle::TitleBarColor},
    {"TitleTextColor", &MinimapStyle::TitleTextColor},
    {"ResizeHandleColor", &MinimapStyle::ResizeHandleColor},
};

} // namespace

MinimapStyle::MinimapStyle()
{
    ensureResources();
    loadFromFile(defaultStylePath());
}

void MinimapStyle::loadJson(const QJsonDocument& document)
{
    if (!StyleJson::hasSection(document, SectionName))
        return;
    const QJsonObject obj = StyleJson::section(document, SectionName);
    for (const ColorKey& c : ColorKeys)
        StyleJson::readMinimapColor(obj, QString::fromLatin1(c.key), this->*c.field);
}

QJsonDocument MinimapStyle::toJson() const
{
    QJsonObject obj;
    for (const ColorKey& c : ColorKeys)
        obj.insert(QString::fromLatin1(c.key), StyleJson::argbName(this->*c.field));
    QJsonObject root;
    root.insert(SectionName, obj);
    return QJsonDocument(root);
}

} // namespace QtNodes
