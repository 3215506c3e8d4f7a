#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSize>

namespace QtNodes {

class ConnectionGraphicsObject;
class NodeGraphicsObject;

// Interaction flags of one node item.
class NodeItemState
{
public:
    explicit NodeItemState(NodeGraphicsObject& item)
        : _item(item)
    {}

    NodeGraphicsObject& item() const { return _item; }

    bool nodeMenuPressed() const { return _nodeMenuPressed; }
    void setNodeMenuPressed(bool pressed) { _nodeMenuPressed = pressed; }

    bool checkBoxPressed() const { return _checkBoxPressed; }
    void setCheckBoxPressed(bool pressed) { _checkBoxPressed = pressed; }

    // -1 when no caption button is pressed.
    int pressedCaptionButton() const { return _pressedCaptionButton; }
    void setPressedCaptionButton(int index) { _pressedCaptionButton = index; }

    bool resizing() const { return _resizing; }
    void setResizing(bool resizing) { _resizing = resizing; }

    // A construction item whose loose end is dragged over the node (not owned).
    ConnectionGraphicsObject* reactingConnection() const { return _reactingConnection; }
    void setReactingConnection(ConnectionGraphicsObject* connection) { _reactingConnection = connection; }
    void clearReactingConnection() { _reactingConnection = nullptr; }

    QSize resizeStartSize() const { return _resizeStartSize; }
    QPointF resizePressPosition() const { return _resizePressPosition; }
    void beginResize(QPointF pressPosition, QSize startSize)
    {
        _resizePressPosition = pressPosition;
        _resizeStartSize = startSize;
    }

private:
    NodeGraphicsObject& _item;
    bool _nodeMenuPressed = false;
    bool _checkBoxPressed = false;
    int _pressedCaptionButton = -1;
    bool _resizing = false;
    ConnectionGraphicsObject* _reactingConnection = nullptr;
    QSize _resizeStartSize;
    QPointF _resizePressPosition{0, 0};
};

} // namespace QtNodes
