#pragma once

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QWidget>

namespace canvastest {

// Sums the area of every paint event a widget receives, to tell a scroll that
// moved pixels from one that repainted everything.
class PaintedArea : public QObject
{
public:
    explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += double(r.width()) * r.height();
        return false;
    }
};

} // namespace canvastest
