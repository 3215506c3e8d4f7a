/*
 * Maps the minimap's colours to and from one JSON section through a single table of keys and
 * members, which the reader and the writer both walk.
 */
#include "canvas/MinimapStyle.h"

#include "canvas/StyleJson.h"

#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

const QString kMinimapSection = QStringLiteral("MinimapStyle");

// A colour missing from this table keeps its coded value and is neither read nor written. Keys are
// Latin-1 literals, as fromLatin1 expects.
const StyleJson::Member<MinimapStyle, QColor> kMinimapColors[] = {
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
    // A document without the section leaves the colours as they are, so values set earlier
    // survive.
    if (!StyleJson::hasSection(document, kMinimapSection))
        return;
    const QJsonObject obj = StyleJson::section(document, kMinimapSection);
    for (const auto& c : kMinimapColors)
        StyleJson::readMinimapColor(obj, QString::fromLatin1(c.key), this->*c.field);
}

QJsonDocument MinimapStyle::toJson() const
{
    QJsonObject obj;
    // argbName takes the place of a plain colour name so that a translucent colour such as {40,
    // 40, 40, 220} keeps its alpha.
    for (const auto& c : kMinimapColors)
        obj.insert(QString::fromLatin1(c.key), StyleJson::argbName(this->*c.field));
    QJsonObject root;
    root.insert(kMinimapSection, obj);
    return QJsonDocument(root);
}

} // namespace QtNodes
