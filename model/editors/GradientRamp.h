#pragma once
#include <QImage>
#include <QRect>

class GradientData;
class QPainter;

// How a gradient is drawn, shared by the gradient editor and the gradient
// selector.
namespace GradientRamp {

// The 10 x 10 checkerboard tile: light grey 5 x 5 squares at (0, 0) and
// (5, 5), dark grey at (0, 5) and (5, 0).
QImage checkerboardTile();
void fillCheckerboard(QPainter& painter, const QRect& rect);

// Paints the colours, then the opacities (composition DestinationIn), of the
// gradient over the whole image, running horizontally across its width. The
// gradient's stop lists are sorted first.
void paintRamp(QImage& image, GradientData& gradient);

// An alpha or channel fraction as the ramp rule truncates it: trunc(v / 100 *
// 255) for a percentage v.
int percentToByte(double percent);

} // namespace GradientRamp
