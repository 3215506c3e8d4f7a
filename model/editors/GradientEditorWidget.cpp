/*
 * Draws a gradient and its stop markers into a cached image and turns mouse input into edits of
 * that same gradient. A press picks a stop, a midpoint or an empty place where a stop is added;
 * moves then shift what was picked, and the release ends a stop's drag. The selection, drag and
 * midpoint pointers share the stops with the gradient, so a write through them changes it in
 * place, and refresh must then drop the cached image. Press and drag logic is written once as
 * templates, which Strip maps onto the opacity or the colour members.
 */
#include "model/editors/GradientEditorWidget.h"

#include "model/editors/DarkStyleSheet.h"
#include "model/editors/GradientRamp.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/types/ValueForms.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

// The opacity strip above the ramp and the colour strip below it behave
// alike; each specialisation names the members, signals and rows of one.
template<> struct GradientEditorWidget::Strip<OpacityPoint>
{
    using Ptr = OpacityPointPtr;
    // Top 11 plus half size 3: the diamonds fill rows 11 to 17 and end just above the ramp.
    static constexpr int midpointCentreY = opacityMidpointTop + midpointHalfSize; // 14
    // The band is the range of rows in which a dragged stop stays in the gradient. dragInStrip
    // counts both ends as inside.
    static constexpr int bandTop = 0;
    static constexpr int bandBottom = markerAreaHeight; // 18

    static Ptr& selected(GradientEditorWidget& w) { return w.m_selectedOpacityPoint; }
    static Ptr& dragged(GradientEditorWidget& w) { return w.m_draggedOpacityPoint; }
    static bool& dragActive(GradientEditorWidget& w) { return w.m_opacityDragActive; }
    static Ptr& midpointRight(GradientEditorWidget& w) { return w.m_opacityMidpointRight; }
    static Ptr& midpointLeft(GradientEditorWidget& w) { return w.m_opacityMidpointLeft; }
    // Sorting first makes list neighbours the neighbours on the ramp. The list is returned by
    // value, so pressInStrip can add a stop to the gradient without disturbing the list it is
    // reading.
    static std::vector<Ptr> points(GradientEditorWidget& w)
    {
        w.gradient.sortOpacityPoints();
        return w.gradient.opacityPoints();
    }
    // A location written through a stop's pointer bypasses the gradient, which has to be told that
    // its order may no longer hold before the next sort.
    static void markUnsorted(GradientEditorWidget& w) { w.gradient.markOpacityPointsUnsorted(); }
    static bool append(GradientEditorWidget& w, const Ptr& p) { return w.gradient.addOpacityPoint(p); }
    static void remove(GradientEditorWidget& w, const Ptr& p) { w.gradient.removeOpacityPoint(p); }
    // The new stop copies the opacity last selected and gets midpoint 50, half way to its left
    // neighbour. The caller checks the result for null.
    static Ptr addNew(GradientEditorWidget& w, double location)
    {
        return w.gradient.addOpacityPoint(w.m_currentOpacity, location, 50);
    }
    static void emitSelected(GradientEditorWidget& w, const Ptr& p) { emit w.opacityPointSelected(p); }
    static void emitMidpointSelected(GradientEditorWidget& w, const Ptr& p)
    {
        emit w.opacityMidpointSelected(p);
    }
    static void emitLocationChanged(GradientEditorWidget& w, double l)
    {
        emit w.selectedOpacityPointLocationChanged(l);
    }
    static void emitMidpointChanged(GradientEditorWidget& w, int32_t m)
    {
        emit w.selectedOpacityPointMidpointChanged(m);
    }
};

template<> struct GradientEditorWidget::Strip<ColorPoint>
{
    using Ptr = ColorPointPtr;
    // The colour diamonds fill rows 44 to 50, mirroring the opacity ones on the other side of the
    // ramp.
    static constexpr int midpointCentreY = colorMidpointTop + midpointHalfSize; // 47
    static constexpr int bandTop = rampBottom;                                  // 43
    static constexpr int bandBottom = totalHeight;                              // 61

    static Ptr& selected(GradientEditorWidget& w) { return w.m_selectedColorPoint; }
    static Ptr& dragged(GradientEditorWidget& w) { return w.m_draggedColorPoint; }
    static bool& dragActive(GradientEditorWidget& w) { return w.m_colorDragActive; }
    static Ptr& midpointRight(GradientEditorWidget& w) { return w.m_colorMidpointRight; }
    static Ptr& midpointLeft(GradientEditorWidget& w) { return w.m_colorMidpointLeft; }
    static std::vector<Ptr> points(GradientEditorWidget& w)
    {
        w.gradient.sortColorPoints();
        return w.gradient.colorPoints();
    }
    static void markUnsorted(GradientEditorWidget& w) { w.gradient.markColorPointsUnsorted(); }
    static bool append(GradientEditorWidget& w, const Ptr& p) { return w.gradient.addColorPoint(p); }
    static void remove(GradientEditorWidget& w, const Ptr& p) { w.gradient.removeColorPoint(p); }
    static Ptr addNew(GradientEditorWidget& w, double location)
    {
        return w.gradient.addColorPoint(UserColor, toColor(w.m_currentColor), location, 50);
    }
    static void emitSelected(GradientEditorWidget& w, const Ptr& p) { emit w.colorPointSelected(p); }
    static void emitMidpointSelected(GradientEditorWidget& w, const Ptr& p)
    {
        emit w.colorMidpointSelected(p);
    }
    static void emitLocationChanged(GradientEditorWidget& w, double l)
    {
        emit w.selectedColorPointLocationChanged(l);
    }
    static void emitMidpointChanged(GradientEditorWidget& w, int32_t m)
    {
        emit w.selectedColorPointMidpointChanged(m);
    }
};

namespace {

// The target is the square around the diamond, edges included. For a midpoint at x 109 in the
// opacity strip it covers x 106 to 112 and y 11 to 17.
bool nearMidpoint(const QPoint& pos, int midpointX, int centreY)
{
    return std::abs(pos.x() - midpointX) <= GradientEditorWidget::midpointHalfSize &&
           std::abs(pos.y() - centreY) <= GradientEditorWidget::midpointHalfSize;
}

QPolygon diamond(int x, int top)
{
    const int h = GradientEditorWidget::midpointHalfSize;
    return QPolygon({QPoint(x, top), QPoint(x + h, top + h), QPoint(x, top + 2 * h), QPoint(x - h, top + h)});
}

} // namespace

GradientEditorWidget::GradientEditorWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(totalHeight);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

GradientEditorWidget::~GradientEditorWidget() = default;

QSize GradientEditorWidget::sizeHint() const
{
    return QSize(56, totalHeight);
}

void GradientEditorWidget::addColorPoint(const QColor& color, double location)
{
    gradient.addColorPoint(UserColor, toColor(color), location, 50);
}

void GradientEditorWidget::addOpacityPoint(double opacity, double location)
{
    gradient.addOpacityPoint(opacity, location, 50);
}

void GradientEditorWidget::refresh()
{
    // A null image is the mark for paintEvent to rebuild. If the widget is hidden, repaint does
    // nothing and the cache stays null until the next paint event.
    m_rampCache = QImage();
    repaint();
}

// With a widget 218 wide the ramp is 200 wide, so location 33.3 gives 66.6, cut to 66, and x = 75.
int GradientEditorWidget::opacityPointX(double location) const
{
    return rampLeft + static_cast<int>(std::trunc(location * rampWidth() / 100.0));
}

// Both strips share one horizontal scale; the strip templates rely on this and call opacityPointX
// for colour stops too.
int GradientEditorWidget::colorPointX(double location) const
{
    return opacityPointX(location);
}

// Inverse of opacityPointX, up to its truncation: with a ramp 200 wide, x 109 gives 50. Positions
// beyond the ramp's ends are clamped to 0 or 100, so a stop dragged sideways out of the widget
// stops at the end.
double GradientEditorWidget::locationAt(int x) const
{
    // A widget no wider than 18 pixels has no ramp to divide by.
    if (rampWidth() <= 0)
        return 0.0;
    return std::clamp(double(x - rampLeft) / rampWidth() * 100.0, 0.0, 100.0);
}

// The flag and both pairs are dropped together, because drawing and dragging read the flag along
// with the pair of one strip.
void GradientEditorWidget::clearMidpointSelection()
{
    m_midpointSelected = false;
    m_opacityMidpointRight.reset();
    m_opacityMidpointLeft.reset();
    m_colorMidpointRight.reset();
    m_colorMidpointLeft.reset();
}

// ---- drawing

void GradientEditorWidget::paintEvent(QPaintEvent*)
{
    // A resize does not go through refresh, so the size is compared as well.
    if (m_rampCache.isNull() || m_rampCache.size() != size())
        rebuildCache();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(0, 0, m_rampCache);
}

void GradientEditorWidget::rebuildCache()
{
    m_rampCache = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_rampCache.fill(Qt::transparent);
    QPainter painter(&m_rampCache);
    const int r = rampWidth();
    if (r > 0) {
        GradientRamp::fillCheckerboard(painter, QRect(rampLeft, rampTop, r, rampHeight));
        // The ramp gets an image of its own because its opacity pass uses DestinationIn, which
        // would also cut holes into the checkerboard if both were painted on the cache. A new
        // QImage holds undefined pixels, hence the fill.
        QImage ramp(r, rampHeight, QImage::Format_ARGB32_Premultiplied);
        ramp.fill(Qt::transparent);
        GradientRamp::paintRamp(ramp, gradient);
        painter.drawImage(rampLeft, rampTop, ramp);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawOpacityMarkers(painter);
    drawColorMarkers(painter);
}

void GradientEditorWidget::drawOpacityMidpointMarker(QPainter& painter, int x, bool filled)
{
    painter.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter.drawPolygon(diamond(x, opacityMidpointTop));
}

void GradientEditorWidget::drawColorMidpointMarker(QPainter& painter, int x, bool filled)
{
    painter.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter.drawPolygon(diamond(x, colorMidpointTop));
}

namespace {
// x of the midpoint between the neighbouring stops at xa and xb, B's midpoint.
int midpointX(int xa, int xb, int32_t midpoint)
{
    // Stops at x 109 and 209 with midpoint 25 give 109 + 25 = 134. The midpoint is a percentage of
    // the way from the left stop and is stored in the right one.
    return xa + static_cast<int>(std::trunc((xb - xa) * midpoint / 100.0));
}
} // namespace

void GradientEditorWidget::drawOpacityMarkers(QPainter& painter)
{
    // Sorting comes first because the loop takes the entries at i - 1 and i + 1 as the neighbours
    // on the ramp.
    gradient.sortOpacityPoints();
    const auto& points = gradient.opacityPoints();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const OpacityPointPtr& point = points[i];
        const int x = opacityPointX(point->location);
        painter.setBrush(Qt::white);
        painter.drawRect(x - 6, 0, markerSize, markerSize);
        // The swatch shows opacity as darkness: 100 % is black, 0 % is white, and 50 % gives 255 -
        // 127 = 128.
        const int grey = 255 - GradientRamp::percentToByte(point->opacity);
        painter.fillRect(x - 4, 2, 7, 7, QColor(grey, grey, grey));
        const bool selected = point == m_selectedOpacityPoint;
        painter.setBrush(selected ? QColor(Qt::black) : QColor(Qt::darkGray));
        // The pointer narrows from the square's lower edge at row 11 to a tip in row 17, the last
        // row above the ramp.
        painter.drawPolygon(QPolygon(
            {QPoint(x - 6, markerSize), QPoint(x + 5, markerSize), QPoint(x, markerAreaHeight - 1)}));
        // A selected stop shows the midpoints on both its sides as hollow diamonds, which are the
        // ones pressInStrip lets the user pick next. The end stops have one neighbour and so one
        // diamond.
        if (selected) {
            // Painting also records the opacity, so a later stop takes the value that was last
            // shown as selected, even if it was changed from outside the widget.
            m_currentOpacity = point->opacity;
            if (i + 1 < points.size()) {
                const auto& right = points[i + 1];
                drawOpacityMidpointMarker(
                    painter, midpointX(x, opacityPointX(right->location), right->midpoint), false);
            }
            if (i > 0)
                drawOpacityMidpointMarker(
                    painter, midpointX(opacityPointX(points[i - 1]->location), x, point->midpoint), false);
        } else if (m_midpointSelected && point == m_opacityMidpointRight && m_opacityMidpointLeft) {
            // A picked midpoint is drawn filled and alone, when the loop reaches the right stop of
            // its pair, since that stop holds the midpoint value.
            drawOpacityMidpointMarker(
                painter, midpointX(opacityPointX(m_opacityMidpointLeft->location), x, point->midpoint), true);
        }
    }
}

void GradientEditorWidget::drawColorMarkers(QPainter& painter)
{
    gradient.sortColorPoints();
    const auto& points = gradient.colorPoints();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ColorPointPtr& point = points[i];
        const int x = colorPointX(point->location);
        painter.setBrush(Qt::white);
        painter.drawRect(x - 6, colorMarkerTop, markerSize, markerSize);
        painter.fillRect(x - 4, colorMarkerTop + 2, 7, 7, toQColor(point->color));
        const bool selected = point == m_selectedColorPoint;
        painter.setBrush(selected ? QColor(Qt::black) : QColor(Qt::darkGray));
        // Mirror image of the opacity pointer: it rises from row 49 to a tip in row 44, and the
        // square below it ends in row 60, the widget's last.
        painter.drawPolygon(QPolygon(
            {QPoint(x - 6, colorMarkerTop), QPoint(x + 5, colorMarkerTop), QPoint(x, colorMidpointTop)}));
        if (selected) {
            m_currentColor = toQColor(point->color);
            if (i + 1 < points.size()) {
                const auto& right = points[i + 1];
                drawColorMidpointMarker(painter, midpointX(x, colorPointX(right->location), right->midpoint),
                                        false);
            }
            if (i > 0)
                drawColorMidpointMarker(
                    painter, midpointX(colorPointX(points[i - 1]->location), x, point->midpoint), false);
        } else if (m_midpointSelected && point == m_colorMidpointRight && m_colorMidpointLeft) {
            drawColorMidpointMarker(
                painter, midpointX(colorPointX(m_colorMidpointLeft->location), x, point->midpoint), true);
        }
    }
}

// ---- mouse

// `previous` is the stop of this strip selected before the press (the
// caller has cleared the selection).
template<class Point>
void GradientEditorWidget::pressInStrip(const QPoint& pos, const std::shared_ptr<Point>& previous)
{
    using S = Strip<Point>;
    using Ptr = typename S::Ptr;
    // Stops are tried first, then midpoints, and a new stop is added only if neither was hit.
    const std::vector<Ptr> points = S::points(*this);

    for (const Ptr& point : points) {
        const int x = opacityPointX(point->location);
        // Both bounds are exclusive, so a stop at x 109 is hit from 104 to 113. The row is not
        // tested, which gives a stop priority over a diamond beneath the same x. Where markers
        // overlap, the leftmost stop wins.
        if (x - 6 < pos.x() && pos.x() < x + 5) {
            S::selected(*this) = point;
            S::emitSelected(*this, point);
            break;
        }
    }

    if (!S::selected(*this)) {
        bool add = true;
        // While a midpoint is selected no other diamond is drawn, so it is the one tested here. A
        // press elsewhere in the strip adds a stop.
        if (m_midpointSelected && S::midpointRight(*this) && S::midpointLeft(*this)) {
            const int mx = midpointX(opacityPointX(S::midpointLeft(*this)->location),
                                     opacityPointX(S::midpointRight(*this)->location),
                                     S::midpointRight(*this)->midpoint);
            // A press on the selected midpoint keeps it selected for dragging.
            add = !nearMidpoint(pos, mx, S::midpointCentreY);
        } else if (previous) {
            // The stop selected before may have left the gradient since, for example through the
            // dialog's delete button; then it has no neighbours and the press adds a stop.
            const auto it = std::find(points.begin(), points.end(), previous);
            if (it != points.end()) {
                const Ptr left = it != points.begin() ? *(it - 1) : Ptr();
                const Ptr right = it + 1 != points.end() ? *(it + 1) : Ptr();
                const int xp = opacityPointX(previous->location);
                Ptr pairLeft, pairRight;
                // The left gap is governed by the previous stop's own midpoint and the right gap
                // by the right neighbour's. When both diamonds lie under the pointer, the left one
                // is taken.
                if (left &&
                    nearMidpoint(pos, midpointX(opacityPointX(left->location), xp, previous->midpoint),
                                 S::midpointCentreY)) {
                    pairLeft = left;
                    pairRight = previous;
                } else if (right &&
                           nearMidpoint(pos, midpointX(xp, opacityPointX(right->location), right->midpoint),
                                        S::midpointCentreY)) {
                    pairLeft = previous;
                    pairRight = right;
                }
                // No stop is selected in this case, so the block below starts no stop drag and
                // later moves go to dragMidpoint.
                if (pairRight) {
                    add = false;
                    m_midpointSelected = true;
                    S::midpointRight(*this) = pairRight;
                    S::midpointLeft(*this) = pairLeft;
                    S::emitMidpointSelected(*this, pairRight);
                }
            }
        }
        if (add) {
            const Ptr added = S::addNew(*this, locationAt(pos.x()));
            if (added) {
                S::selected(*this) = added;
                S::emitSelected(*this, added);
            }
        }
    }

    // A selected stop and a selected midpoint exclude each other. Clearing the midpoint is also
    // what lets mouseMoveEvent reach the stop drag, as it looks at the midpoint flag first.
    if (S::selected(*this)) {
        S::dragged(*this) = S::selected(*this);
        S::dragActive(*this) = true;
        clearMidpointSelection();
    }
    refresh();
}

void GradientEditorWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // New stops take the opacity or colour of the stop selected last.
    if (m_selectedOpacityPoint)
        m_currentOpacity = m_selectedOpacityPoint->opacity;
    if (m_selectedColorPoint)
        m_currentColor = toQColor(m_selectedColorPoint->color);
    // Copies are taken before the reset because pressInStrip needs the old selection to find the
    // diamonds that were on display.
    const OpacityPointPtr previousOpacity = m_selectedOpacityPoint;
    const ColorPointPtr previousColor = m_selectedColorPoint;
    m_selectedOpacityPoint.reset();
    m_selectedColorPoint.reset();
    m_colorDragActive = false;
    m_opacityDragActive = false;

    const QPoint pos = event->position().toPoint();
    // Rows 0 to 17 go to the opacity strip and rows from 44 on to the colour strip. A press in
    // between deselects the stop.
    if (pos.y() < rampTop)
        pressInStrip<OpacityPoint>(pos, previousOpacity);
    else if (pos.y() > rampBottom)
        pressInStrip<ColorPoint>(pos, previousColor);
    else
        emit selectionCleared();
}

template<class Point> bool GradientEditorWidget::dragMidpoint(int x)
{
    using S = Strip<Point>;
    const auto& right = S::midpointRight(*this);
    const auto& left = S::midpointLeft(*this);
    // False tells mouseMoveEvent that the selected midpoint belongs to the other strip.
    if (!right || !left)
        return false;
    const int xl = opacityPointX(left->location);
    const int xr = opacityPointX(right->location);
    int32_t midpoint = 5;
    // Two stops on the same pixel leave no distance to divide by, so the midpoint falls back to
    // the lower limit of 5.
    if (xr != xl) {
        // With the stops at x 9 and 209, a pointer at 59 gives 25. The limits of 5 and 95 match
        // the range the dialog sets on its box, and they keep the midpoint off both stops.
        const double percent = std::trunc(double(x - xl) / double(xr - xl) * 100.0);
        midpoint = static_cast<int32_t>(std::clamp(percent, 5.0, 95.0));
    }
    right->midpoint = midpoint;
    refresh();
    S::emitMidpointChanged(*this, midpoint);
    return true;
}

template<class Point> bool GradientEditorWidget::dragInStrip(const QPoint& pos)
{
    using S = Strip<Point>;
    if (!S::dragActive(*this))
        return false;
    // The stop takes the pointer's own location, so one grabbed beside its centre jumps to the
    // pointer on the first move.
    const double location = locationAt(pos.x());
    const bool inBand = pos.y() >= S::bandTop && pos.y() <= S::bandBottom;
    // A reference to the member, so the reset and the assignment below change the widget's
    // selection itself.
    auto& selected = S::selected(*this);
    if (selected && inBand) {
        selected->location = location;
        S::markUnsorted(*this);
        S::emitLocationChanged(*this, location);
        refresh();
    } else if (selected) {
        // Dragged out of its strip: the stop leaves the gradient but stays
        // held as the dragged stop until the release.
        S::remove(*this, selected);
        selected.reset();
        emit selectionCleared();
        refresh();
    } else if (inBand && S::dragged(*this)) {
        // The pointer came back into the strip: the same stop object returns with its colour or
        // opacity and its midpoint intact, at the new location.
        selected = S::dragged(*this);
        selected->location = location;
        S::append(*this, selected);
        // The selection is reported before the location, so that a listener has its controls set
        // up for a stop when the location arrives.
        S::emitSelected(*this, selected);
        refresh();
        S::emitLocationChanged(*this, location);
    }
    // True even if nothing changed: the drag belongs to this strip, and the other one must not be
    // tried.
    return true;
}

void GradientEditorWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // A midpoint stays selected after the release, so this also serves a later press on it
    // followed by a drag.
    if (m_midpointSelected) {
        if (!dragMidpoint<OpacityPoint>(pos.x()))
            dragMidpoint<ColorPoint>(pos.x());
        return;
    }
    if (!dragInStrip<OpacityPoint>(pos))
        dragInStrip<ColorPoint>(pos);
}

void GradientEditorWidget::mouseReleaseEvent(QMouseEvent*)
{
    // If a stop was outside its strip at this moment, dropping the dragged pointer makes its
    // removal final. The selected stop or midpoint is kept.
    m_colorDragActive = false;
    m_opacityDragActive = false;
    m_draggedColorPoint.reset();
    m_draggedOpacityPoint.reset();
    refresh();
}

void GradientEditorWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers an ordinary press before the double click, so the stop under the pointer, or one
    // just added there, is already selected. The base class is not called, as it would treat the
    // second click as another press.
    if (event->button() != Qt::LeftButton || event->position().toPoint().y() <= rampBottom ||
        !m_selectedColorPoint)
        return;
    // A copy of the pointer keeps the stop alive while the dialog runs its own event loop, in
    // which the selection could change.
    const ColorPointPtr point = m_selectedColorPoint;
    QColorDialog dialog;
    applyDarkStyleSheet(&dialog, darkWidgetStyleSheet());
    const QColor old = toQColor(point->color);
    dialog.setCurrentColor(old);
    if (ModalDialogRunner::exec(dialog) != QDialog::Accepted)
        return;
    QColor chosen = dialog.currentColor();
    // Colour stops are kept opaque here, since transparency comes from the opacity stops.
    chosen.setAlpha(255);
    // rgb() leaves alpha out, so confirming the same colour changes nothing and sends no signal.
    if (chosen.rgb() == old.rgb())
        return;
    point->color = toColor(chosen);
    refresh();
    emit colorChanged(chosen);
}
