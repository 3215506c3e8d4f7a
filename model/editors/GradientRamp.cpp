/*
 * Renders a gradient in two passes: the colours are laid down opaque, then their alpha is scaled
 * by the opacities. Each pass turns the sorted stops into a QLinearGradient, with an extra stop at
 * each midpoint that carries the average of its two neighbours. Gradients with no stop or a single
 * one are handled apart, because they have no neighbouring pair.
 */
#include "model/editors/GradientRamp.h"

#include "base/values/GradientData.h"
#include "model/types/ValueForms.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace GradientRamp {
namespace {

// QGradient ignores stops outside 0..1 (with a warning); stops dragged or
// read outside 0..100 are skipped the same way, without the warning.
void addStop(QLinearGradient& ramp, double position, const QColor& color)
{
    if (position >= 0.0 && position <= 1.0)
        ramp.setColorAt(position, color);
}

// Truncation pulls the result towards a: 0 and 255 give 127, while 255 and 0 give 128.
int halfWay(int a, int b)
{
    return a + static_cast<int>(std::trunc((b - a) * 0.5));
}

// Position of the midpoint between A and B on the 0..1 scale.
template<class Point> double midpointPosition(const Point& a, const Point& b)
{
    // Stops at 20 and 60 with b's midpoint 25 give (10 + 20) / 100 = 0.3.
    return ((b.location - a.location) * b.midpoint / 100.0 + a.location) / 100.0;
}

void paintColors(QPainter& painter, const QRect& area, const GradientData& gradient)
{
    const auto& points = gradient.colorPoints();
    if (points.empty()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    if (points.size() == 1) {
        painter.fillRect(area, toQColor(points.front()->color));
        return;
    }
    QLinearGradient ramp(area.left(), 0, area.left() + area.width(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ColorPoint& a = *points[i - 1];
        const ColorPoint& b = *points[i];
        const QColor mid(halfWay(a.color.red(), b.color.red()), halfWay(a.color.green(), b.color.green()),
                         halfWay(a.color.blue(), b.color.blue()), 255);
        addStop(ramp, midpointPosition(a, b), mid);
    }
    // Real stops are added after the midpoints because setColorAt replaces a colour already at the
    // same position. Where two stops share a location, the later one wins.
    for (const auto& point : points) {
        QColor c = toQColor(point->color);
        // Alpha is left to the opacity pass.
        c.setAlpha(255);
        addStop(ramp, point->location / 100.0, c);
    }
    painter.fillRect(area, QBrush(ramp));
}

void paintOpacities(QPainter& painter, const QRect& area, const GradientData& gradient)
{
    const auto& points = gradient.opacityPoints();
    // Without opacity stops the colours stay as painted.
    if (points.empty())
        return;
    // DestinationIn multiplies what is already painted by the source's alpha, so the black in
    // these colours never shows.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    if (points.size() == 1) {
        painter.fillRect(area, QColor(0, 0, 0, percentToByte(points.front()->opacity)));
        return;
    }
    QLinearGradient ramp(area.left(), 0, area.left() + area.width(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const OpacityPoint& a = *points[i - 1];
        const OpacityPoint& b = *points[i];
        addStop(ramp, midpointPosition(a, b),
                QColor(0, 0, 0, percentToByte((b.opacity - a.opacity) * 0.5 + a.opacity)));
    }
    for (const auto& point : points)
        addStop(ramp, point->location / 100.0, QColor(0, 0, 0, percentToByte(point->opacity)));
    painter.fillRect(area, QBrush(ramp));
}

} // namespace

int percentToByte(double percent)
{
    // 50 % gives 127.5, cut to 127; 120 % gives 306, limited to 255.
    return qBound(0, static_cast<int>(std::trunc(percent / 100.0 * 255.0)), 255);
}

QImage checkerboardTile()
{
    QImage tile(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 5, 5, Qt::lightGray);
    painter.fillRect(5, 5, 5, 5, Qt::lightGray);
    painter.fillRect(0, 5, 5, 5, Qt::darkGray);
    painter.fillRect(5, 0, 5, 5, Qt::darkGray);
    return tile;
}

void fillCheckerboard(QPainter& painter, const QRect& rect)
{
    // Built on the first call and then reused.
    static const QImage tile = checkerboardTile();
    painter.fillRect(rect, QBrush(tile));
}

void paintRamp(QImage& image, GradientData& gradient)
{
    gradient.sortColorPoints();
    gradient.sortOpacityPoints();
    QPainter painter(&image);
    const QRect area(0, 0, image.width(), image.height());
    paintColors(painter, area, gradient);
    paintOpacities(painter, area, gradient);
}

} // namespace GradientRamp
