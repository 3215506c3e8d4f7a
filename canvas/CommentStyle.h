#pragma once

#include "canvas/Style.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtGui/QColor>

namespace QtNodes {

// Colours, sizes and delays of comment items, section "CommentStyle". Its
// values live in code; a document may override any of its keys.
class CommentStyle : public Style
{
public:
    CommentStyle();

    void loadJson(const QJsonDocument& document) override;
    QJsonDocument toJson() const override;

    QColor DefaultColor{95, 110, 150, 60};
    QColor BorderColor{140, 150, 170, 140};
    QColor SelectedBorderColor{255, 165, 0};
    QColor TitleColor{230, 230, 230};
    QColor TextColor{220, 220, 220};
    QList<QColor> PresetColors;

    float HeaderHeight = 24.0f;
    float CornerRadius = 6.0f;
    float GripSize = 12.0f;
    QSizeF MinSize{120, 60};

    int HeaderAlphaBoost = 120;
    int HoverPreviewDelayMs = 600;
    int HoverRevealDelayMs = 1500;
};

} // namespace QtNodes
