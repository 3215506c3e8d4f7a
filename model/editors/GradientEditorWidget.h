#pragma once
#include "base/values/GradientData.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// The interactive strip of the gradient dialog: the gradient as a horizontal
// ramp over a checkerboard, opacity stops as markers above the ramp and
// colour stops below it. The user selects, adds, moves and removes stops and
// moves midpoints with the mouse; a double click on a colour stop opens a
// colour dialog. The widget edits `gradient` in place and reports every
// change through its signals.
//
// Geometry, with W the widget width and R = W - 18 the ramp width: the
// opacity strip is the 18 rows above the ramp, the ramp spans x 9 .. 9 + R and
// y 18 .. 42, the colour strip lies below. A stop at location L is drawn at
// x = 9 + trunc(L * R / 100) with an 11 px marker square whose left edge is
// x - 6.
class GradientEditorWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rampHeight = 25;
    static constexpr int markerAreaHeight = 18;
    static constexpr int pointerHeight = 7;
    static constexpr int midpointHalfSize = 3;
    static constexpr int rampLeft = markerAreaHeight / 2;
    static constexpr int rampTop = markerAreaHeight;
    static constexpr int rampBottom = markerAreaHeight + rampHeight;    // first row below the ramp: 43
    static constexpr int markerSize = markerAreaHeight - pointerHeight; // 11
    static constexpr int colorMarkerTop = rampHeight + pointerHeight + markerAreaHeight - 1; // 49
    static constexpr int opacityMidpointTop = markerSize;                                    // 11
    static constexpr int colorMidpointTop = rampBottom + 1;                                  // 44
    static constexpr int totalHeight = 2 * markerAreaHeight + rampHeight;                    // 61

    explicit GradientEditorWidget(QWidget* parent = nullptr);
    ~GradientEditorWidget() override;

    // The edited gradient; callers assign it and call refresh.
    GradientData gradient;

    void addColorPoint(const QColor& color, double location);
    void addOpacityPoint(double opacity, double location);
    // Drops the cached drawing and repaints at once.
    void refresh();

    QSize sizeHint() const override;

    int rampWidth() const { return width() - markerAreaHeight; }
    int opacityPointX(double location) const;
    int colorPointX(double location) const;

    ColorPointPtr selectedColorPoint() const { return m_selectedColorPoint; }
    OpacityPointPtr selectedOpacityPoint() const { return m_selectedOpacityPoint; }
    bool isMidpointSelected() const { return m_midpointSelected; }
    OpacityPointPtr opacityMidpointRight() const { return m_opacityMidpointRight; }
    ColorPointPtr colorMidpointRight() const { return m_colorMidpointRight; }
    QColor currentColor() const { return m_currentColor; }
    double currentOpacity() const { return m_currentOpacity; }
    // The cached drawing (null until painted after the last change).
    const QImage& rampCache() const { return m_rampCache; }

signals:
    void opacityPointSelected(OpacityPointPtr point);
    void colorPointSelected(ColorPointPtr point);
    // The argument is the stop right of the selected midpoint.
    void opacityMidpointSelected(OpacityPointPtr point);
    void colorMidpointSelected(ColorPointPtr point);
    void colorChanged(QColor new_color);
    void selectionCleared();
    void selectedOpacityPointLocationChanged(double new_location);
    void selectedOpacityPointMidpointChanged(int32_t new_midpoint);
    void selectedColorPointLocationChanged(double new_location);
    void selectedColorPointMidpointChanged(int32_t new_midpoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Which strip a press or drag belongs to; the strategy that makes the
    // opacity and colour code one.
    template<class Point> struct Strip;

    template<class Point> void pressInStrip(const QPoint& pos, const std::shared_ptr<Point>& previous);
    template<class Point> bool dragInStrip(const QPoint& pos);
    template<class Point> bool dragMidpoint(int x);

    void rebuildCache();
    void drawOpacityMarkers(QPainter& painter);
    void drawColorMarkers(QPainter& painter);
    void drawOpacityMidpointMarker(QPainter& painter, int x, bool filled);
    void drawColorMidpointMarker(QPainter& painter, int x, bool filled);
    double locationAt(int x) const;
    void clearMidpointSelection();

    bool m_colorDragActive = false;
    bool m_opacityDragActive = false;
    ColorPointPtr m_selectedColorPoint;
    OpacityPointPtr m_selectedOpacityPoint;
    ColorPointPtr m_draggedColorPoint;
    OpacityPointPtr m_draggedOpacityPoint;
    bool m_midpointSelected = false;
    OpacityPointPtr m_opacityMidpointRight;
    OpacityPointPtr m_opacityMidpointLeft;
    ColorPointPtr m_colorMidpointRight;
    ColorPointPtr m_colorMidpointLeft;
    QColor m_currentColor = Qt::black;
    double m_currentOpacity = 100.0;
    QImage m_rampCache;
};
