/*
 * Holds the transient press, resize and drag flags of one node item, which the painting code reads
 * to choose how buttons, the check box and ports look. The setters only store values: none of them
 * requests a repaint.
 */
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
        : m_item(item)
    {}

    NodeGraphicsObject& item() const { return m_item; }

    bool nodeMenuPressed() const { return m_nodeMenuPressed; }
    void setNodeMenuPressed(bool pressed) { m_nodeMenuPressed = pressed; }

    bool checkBoxPressed() const { return m_checkBoxPressed; }
    void setCheckBoxPressed(bool pressed) { m_checkBoxPressed = pressed; }

    // -1 when no caption button is pressed.
    int pressedCaptionButton() const { return m_pressedCaptionButton; }
    // Zero-based: the caption painter compares it with its loop index, so 0 marks the first button
    // and -1 matches none.
    void setPressedCaptionButton(int index) { m_pressedCaptionButton = index; }

    bool resizing() const { return m_resizing; }
    void setResizing(bool resizing) { m_resizing = resizing; }

    // A construction item whose loose end is dragged over the node (not owned).
    ConnectionGraphicsObject* reactingConnection() const { return m_reactingConnection; }
    void setReactingConnection(ConnectionGraphicsObject* connection) { m_reactingConnection = connection; }
    // paintConnectionPoints calls this after drawing the ports, so the reaction lasts for one
    // detailed paint and must be set again for the next; the far outline path returns before that
    // and leaves it set.
    void clearReactingConnection() { m_reactingConnection = nullptr; }

    QSize resizeStartSize() const { return m_resizeStartSize; }
    QPointF resizePressPosition() const { return m_resizePressPosition; }
    // Records the starting geometry only; m_resizing is switched separately through setResizing.
    void beginResize(QPointF pressPosition, QSize startSize)
    {
        m_resizePressPosition = pressPosition;
        m_resizeStartSize = startSize;
    }

private:
    NodeGraphicsObject& m_item;
    bool m_nodeMenuPressed = false;
    bool m_checkBoxPressed = false;
    int m_pressedCaptionButton = -1;
    bool m_resizing = false;
    ConnectionGraphicsObject* m_reactingConnection = nullptr;
    // Default-constructed as an invalid size (-1 by -1) until beginResize stores one.
    QSize m_resizeStartSize;
    QPointF m_resizePressPosition{0, 0};
};

} // namespace QtNodes
