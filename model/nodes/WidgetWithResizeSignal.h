#pragma once

#include <QWidget>

// The embedded widget of a node: tells the node when it was resized so that
// the canvas can lay the node out again.
class WidgetWithResizeSignal : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetWithResizeSignal(QWidget* parent = nullptr);

signals:
    void widgetResized();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
