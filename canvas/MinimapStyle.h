#pragma once

#include "canvas/Style.h"

#include <QtGui/QColor>

namespace QtNodes {

// Colours of the navigation minimap, section "MinimapStyle". Colours keep their
// alpha through JSON.
class MinimapStyle : public Style
{
public:
    // The coded values, then the built-in style (which holds all ten keys).
    MinimapStyle();

    void loadJson(const QJsonDocument& document) override;
    QJsonDocument toJson() const override;

    QColor BackgroundColor{40, 40, 40, 220};
    QColor NodeColor{180, 180, 180};
    QColor SelectedNodeColor{135, 206, 250};
    QColor ConnectionColor{120, 120, 120};
    QColor ViewportFillColor{255, 255, 255, 40};
    QColor ViewportBorderColor{255, 255, 0, 200};
    QColor WidgetBorderColor{80, 80, 80};
    QColor TitleBarColor{60, 60, 60};
    QColor TitleTextColor{220, 220, 220};
    QColor ResizeHandleColor{120, 120, 120};
};

} // namespace QtNodes
