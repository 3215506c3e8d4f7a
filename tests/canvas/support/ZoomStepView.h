#pragma once

#include <QtWidgets/QGraphicsView>

namespace canvastest {

// A plain view that offers the canvas view's zoom protocol (signal scaled,
// slots scaleUp and scaleDown) and counts the steps asked of it. Each step
// changes the zoom by 25 points and announces the new percentage.
class ZoomStepView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;

    int upSteps = 0;
    int downSteps = 0;

signals:
    void scaled(double percent);

public slots:
    void scaleUp();
    void scaleDown();

private:
    void step(double deltaPercent);
};

} // namespace canvastest
