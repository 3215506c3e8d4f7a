#pragma once

#include "canvas/Definitions.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <functional>

class QGraphicsSceneHoverEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace QtNodes {

class AbstractGraphModel;
class NodeGraphicsObject;

// Base of every item drawn inside a node body: it paints itself into one row of
// the node, answers its size needs and reacts to the mouse and hover events
// that the node item forwards. Every handler answers true when the node must be
// repainted. mousePress and the hover handlers get positions in the row's
// coordinates, mouseMove in node coordinates.
class AbstractNodeWidgetItem : public QObject
{
    Q_OBJECT

public:
    // Called by the item with its editor widget when in-place editing ends.
    using EditorClosedCallback = std::function<void(QWidget* editor)>;

    AbstractNodeWidgetItem();
    ~AbstractNodeWidgetItem() override;

    // The stored size.
    virtual int width() const;
    virtual int height() const;
    // Width of the part of the row that does not stretch (caption, check box,
    // remove button).
    virtual int fixedWidth() const = 0;
    virtual int minimumValueWidth() const = 0;
    virtual int preferredValueWidth() const = 0;
    virtual void setSize(QSize size);
    // The node has already filled rect with the list's background colour; an
    // item may shrink rect for the classes derived from it.
    virtual void paint(QPainter* painter, QRectF& rect) = 0;
    virtual void setEnabled(bool enabled);
    virtual bool hasEditor() const;
    // Creates an in-place editor and sets position (node coordinates). The base
    // has none and drops the callback.
    virtual QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed);
    virtual bool mousePress(AbstractGraphModel& model, NodeId nodeId, NodeGraphicsObject& node,
                            QMouseEvent* event, QRectF itemRect, QPointF pos) = 0;
    virtual bool mouseMove(AbstractGraphModel& model, NodeId nodeId, NodeGraphicsObject& node,
                           QMouseEvent* event, QPointF pos) = 0;
    virtual bool mouseRelease(AbstractGraphModel& model, NodeId nodeId, NodeGraphicsObject& node,
                              QMouseEvent* event) = 0;
    virtual bool hoverEnter(AbstractGraphModel& model, NodeId nodeId, NodeGraphicsObject& node,
                            QGraphicsSceneHoverEvent* event, QRectF itemRect, QPointF pos,
                            QString& toolTip) = 0;
    virtual bool hoverLeave(AbstractGraphModel& model, NodeId nodeId, NodeGraphicsObject& node,
                            QGraphicsSceneHoverEvent* event) = 0;
    virtual bool hoverMove(AbstractGraphModel& model, NodeId nodeId, NodeGraphicsObject& node,
                           QGraphicsSceneHoverEvent* event, QRectF itemRect, QPointF pos, QString& toolTip,
                           bool& toolTipChanged) = 0;

    bool isEnabled() const { return m_enabled; }
    void requestNodeUpdate();

    // What the row shows a value of (a node's parameter), told of each value
    // the user gives the row before userValueChanged is emitted, as the
    // first receiver of the signal would be, without a connection: every
    // row of every node of a large action has one. It must outlive the row
    // or be unset first.
    class ValueOwner
    {
    public:
        virtual void onUserValueChanged(AbstractNodeWidgetItem* item) = 0;

    protected:
        ~ValueOwner() = default;
    };
    void setValueOwner(ValueOwner* owner) { m_valueOwner = owner; }

    // Invalid (-1, -1) until the node geometry sets it.
    QSize size() const { return m_size; }

signals:
    void userValueChanged(QtNodes::AbstractNodeWidgetItem* widget);
    // The node must be re-measured and repainted.
    void needUpdateNode();
    void widgetSizeChanged();

protected:
    // The user changed the row's value: tells the value owner, then emits
    // userValueChanged (neither while the row's signals are blocked).
    void reportUserValue();

    QSize m_size{-1, -1};
    bool m_enabled = true;

private:
    ValueOwner* m_valueOwner = nullptr;
};

} // namespace QtNodes
