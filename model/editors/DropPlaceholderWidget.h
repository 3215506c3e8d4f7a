#pragma once
#include <QWidget>

class QDropEvent;

// A translucent box laid over a widget while something is dragged onto it; it
// accepts every drag as a copy and reports the drop.
class DropPlaceholderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DropPlaceholderWidget(QWidget* parent = nullptr);

signals:
    void dragLeave();
    // The event stays valid for the duration of the signal.
    void dropped(QDropEvent* event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
