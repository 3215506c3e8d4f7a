#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The copy and paste buttons beside a colour or gradient value, with the
// layout both rows share.
struct ClipboardButtons
{
    QRectF copyRect;
    QRectF pasteRect;
    bool copyHovered = false;
    bool pasteHovered = false;
    bool copyPressed = false;
    bool pastePressed = false;

    // Places the buttons at the right of rect and answers the value area
    // left of them.
    QRectF layOut(const QRectF& rect, const QRectF& captionRect);
    void paint(QPainter* painter, bool enabled) const;
    // The grey veil of a disabled row over the value and both buttons.
    void paintDisabledVeil(QPainter* painter, const QRectF& value) const;
    // Hover marks for a position in node coordinates; true when one changed.
    bool hover(QPointF at);
    bool clearHover();
};

// A row with a caption and a clickable value area that opens a modal dialog
// (the colour and gradient rows), with copy and paste buttons at its right.
// It never embeds an editor in the node. The buttons act on release, when
// they were pressed while hovered; a disabled row arms neither.
class BaseClickableNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    explicit BaseClickableNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings);

    bool isValueHovered() const { return m_valueHovered; }
    QRectF copyRect() const { return m_buttons.copyRect; }
    QRectF pasteRect() const { return m_buttons.pasteRect; }

    int fixedWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event) override;
    bool hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                    QPointF pos, QString& toolTip) override;
    bool hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event) override;
    bool hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                   QPointF pos, QString& toolTip, bool& toolTipChanged) override;

    // Paints the value into what is left of the row right of the caption.
    virtual void paintValue(QPainter* painter, const QRectF& rect, const QRectF& captionRect) = 0;
    // The value area as the last paint stored it, in node coordinates.
    virtual const QRectF& valueRect() const = 0;
    // Runs the row's dialog; what the press answers.
    virtual bool openDialog(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                            QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                            QPointF pos) = 0;

protected:
    // What the buttons do with the row's value.
    virtual void copyValue() = 0;
    virtual void pasteValue() = 0;
    // The tool tips of the buttons once the cursor moved onto them.
    virtual QString copyToolTip() const = 0;
    virtual QString pasteToolTip() const = 0;

    bool m_valueHovered = false;
    ClipboardButtons m_buttons;
};
