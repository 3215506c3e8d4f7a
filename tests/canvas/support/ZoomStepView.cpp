/*
 * Each step adds 25 points to the horizontal scale and writes the result to both axes: 1.0 becomes
 * 1.25, announced as 125.
 */
#include "tests/canvas/support/ZoomStepView.h"

namespace canvastest {

void ZoomStepView::scaleUp()
{
    ++upSteps;
    step(25);
}

void ZoomStepView::scaleDown()
{
    ++downSteps;
    step(-25);
}

void ZoomStepView::step(double deltaPercent)
{
    const double percent = transform().m11() * 100 + deltaPercent;
    QTransform t = transform();
    t.setMatrix(percent / 100, t.m12(), t.m13(), t.m21(), percent / 100, t.m23(), t.m31(), t.m32(), t.m33());
    setTransform(t);
    // Sent after setTransform, so slots already read the new scale.
    emit scaled(percent);
}

} // namespace canvastest
