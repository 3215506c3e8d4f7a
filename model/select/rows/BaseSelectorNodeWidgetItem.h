#pragma once
#include "canvas/AbstractNodeWidgetItem.h"

#include <QPointer>
#include <QSharedPointer>

class BaseNodeWidgetItem;

// What the option rows of the select nodes share: a 50-pixel box holding
// the value the Index input must have at the left, then the option's own
// value row (the inner row), which paints the rest of the row and takes
// every event outside the box.
class BaseSelectorNodeWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    BaseSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> inner, const QString& toolTip);
    ~BaseSelectorNodeWidgetItem() override;

    QSharedPointer<BaseNodeWidgetItem> wrappedRow() const { return m_inner; }
    QString toolTip() const { return m_toolTip; }
    QRectF boxRect() const { return m_boxRect; }
    bool isBoxHovered() const { return m_boxHovered; }
    // The box text as last shown.
    QString elidedText() const { return m_elidedText; }

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void setEnabled(bool enabled) override;
    bool hasEditor() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool mouseMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QPointF pos) override;
    bool hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event) override;

protected:
    static constexpr int kBoxWidth = 50;

    // The text in the box and the width it is elided to.
    virtual QString boxText() const = 0;
    virtual int textWidth() const = 0;
    // Paints what the box holds besides its text (icon, arrows).
    virtual void paintBoxExtras(QPainter* painter) = 0;
    // Clears the marks of the parts inside the box.
    virtual void clearBoxMarks() = 0;
    void markTextDirty();
    // The inner row's rectangle and position for a row rectangle and a
    // position in it.
    QRectF innerRect(QRectF itemRect) const;
    QPointF innerPos(QPointF pos) const;
    bool innerHoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                         QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                         QPointF pos, QString& toolTip);
    bool innerHoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                        QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                        QPointF pos, QString& toolTip, bool& toolTipChanged);
    bool innerPress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId, QtNodes::NodeGraphicsObject& node,
                    QMouseEvent* event, QRectF itemRect, QPointF pos);
    bool innerRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event);
    // Whether the context menu of the open editor shows (its focus-out is
    // then no commit).
    bool m_contextMenuOpen = false;

    QSharedPointer<BaseNodeWidgetItem> m_inner;
    QString m_toolTip;
    QRectF m_boxRect;
    bool m_boxHovered = false;

private:
    bool m_elideDirty = true;
    QString m_elidedText;
    qreal m_lastBoxWidth = -1;
    mutable bool m_minimumDirty = true;
    mutable int m_minimumWidth = 10;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 10;
};
