#pragma once

#include "canvas/Style.h"

#include <QtGui/QColor>

namespace QtNodes {

// Colours and widths of connections, section "ConnectionStyle". Keys that a
// text lacks (or sets to null) keep the values the style had.
class ConnectionStyle : public Style
{
public:
    // Five invalid colours, then the built-in style.
    ConnectionStyle();

    // The built-in style overlaid with the text, made the style of the set.
    static void setConnectionStyle(const QString& jsonText);

    void loadJson(const QJsonDocument& document) override;
    QJsonDocument toJson() const override;

    // Copies this style into the style set.
    void makeDefault() const;

    QColor constructionColor() const { return ConstructionColor; }
    QColor normalColor() const { return NormalColor; }
    QColor selectedColor() const { return SelectedColor; }
    QColor selectedHaloColor() const { return SelectedHaloColor; }
    QColor hoveredColor() const { return HoveredColor; }
    float lineWidth() const { return LineWidth; }
    float constructionLineWidth() const { return ConstructionLineWidth; }
    float pointDiameter() const { return PointDiameter; }
    bool useDataDefinedColors() const { return UseDataDefinedColors; }

    QColor ConstructionColor;
    QColor NormalColor;
    QColor SelectedColor;
    QColor SelectedHaloColor;
    QColor HoveredColor;

    float LineWidth = 0.0f;
    float ConstructionLineWidth = 0.0f;
    float PointDiameter = 0.0f;

    bool UseDataDefinedColors = false;
};

} // namespace QtNodes
