#pragma once
#include <QObject>
#include <QPointer>

class QGraphicsView;

// Shows the tool tip of the graphics item under the pointer in the
// application's bubble instead of the system tool tip, and hides the bubble
// when the pointer leaves the item, a button is pressed, the wheel turns or
// the view loses focus or its window.
class GraphicsViewToolTipEventFilter : public QObject
{
public:
    explicit GraphicsViewToolTipEventFilter(QGraphicsView* view);
    ~GraphicsViewToolTipEventFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString itemToolTipAt(const QPoint& pos) const;

    // The view is watched as a plain object: while it is being destroyed it
    // still sends events here, and is no longer a view.
    QPointer<QObject> m_watchedView;
    QGraphicsView* m_view;
};
