#pragma once

#include "canvas/Style.h"

#include <QtGui/QColor>

namespace QtNodes {

// Background and grid colours of the view, section "GraphicsViewStyle".
class GraphicsViewStyle : public Style
{
public:
    // Three invalid colours, then the built-in style.
    GraphicsViewStyle();

    // The text alone (the built-in style is not read), made the style of the set.
    static void setStyle(const QString& jsonText);

    void loadJson(const QJsonDocument& document) override;
    QJsonDocument toJson() const override;

    // Copies the three colours into the style set.
    void makeDefault() const;

    QColor BackgroundColor;
    QColor FineGridColor;
    QColor CoarseGridColor;

private:
    struct Blank
    {
    };
    explicit GraphicsViewStyle(Blank) {}
};

} // namespace QtNodes
