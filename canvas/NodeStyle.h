#pragma once

#include "canvas/Style.h"

#include <QtGui/QColor>

namespace QtNodes {

// Colours and sizes with which nodes are painted, section "NodeStyle". Fields
// bear the names of their JSON keys; three keys are spelled "Bounadry" as the
// style files have them.
class NodeStyle : public Style
{
public:
    // 25 invalid colours, then the built-in style.
    NodeStyle();
    // 25 invalid colours, then the given JSON text; the built-in style is not read.
    explicit NodeStyle(const QString& jsonText);
    NodeStyle(const NodeStyle&) = default;
    NodeStyle& operator=(const NodeStyle&) = default;

    // Replaces the whole node style of the style set with the one the text
    // describes; keys the text lacks become invalid colours or 0.
    static void setNodeStyle(const QString& jsonText);

    void loadJson(const QJsonDocument& document) override;
    QJsonDocument toJson() const override;
    // Whether every one of the 30 fields holds the same value.
    bool sameAs(const NodeStyle& other) const;

    // The fields stay in one run from GradientColor0 to DefaultWidgetHeight
    // (a new node compares that run of bytes with the last node's style).
    QColor GradientColor0;
    QColor GradientColor1;
    QColor GradientColor2;
    QColor GradientColor3;
    QColor SelectedNodeBoundaryColor;
    QColor NormalNodeBackgroundColor;
    QColor LibraryNodeBackgroundColor;
    QColor CustomNodeBackgroundColor;
    QColor PermanentNodeBackgroundColor;
    QColor NormalNodeBackgroundShadowColor;
    QColor LibraryNodeBackgroundShadowColor;
    QColor CustomNodeBackgroundShadowColor;
    QColor PermanentNodeBackgroundShadowColor;
    QColor NormalNodeBoundaryColor;
    QColor LibraryNodeBounadryColor;
    QColor CustomNodeBounadryColor;
    QColor PermanentNodeBounadryColor;
    QColor ShadowColor;
    QColor FontColor;
    QColor FontColorFaded;
    QColor ResizeGripColor;
    QColor ConnectionPointColor;
    QColor FilledConnectionPointColor;
    QColor WarningColor;
    QColor ErrorColor;

    float PenWidth = 0.0f;
    float HoveredPenWidth = 0.0f;
    float ConnectionPointDiameter = 0.0f;
    float Opacity = 0.0f;

    int DefaultWidgetHeight = 0;
};

} // namespace QtNodes
