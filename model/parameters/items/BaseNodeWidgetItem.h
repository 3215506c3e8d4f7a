#pragma once
#include "canvas/AbstractNodeWidgetItem.h"

#include <QSharedPointer>

class BaseNodeParameterSettings;

// The node-body row of one parameter, bound to the shared settings, from
// which it reads caption, tooltip and the checkable and removable flags at
// paint time. A checkable row has a use-value check box: it starts as the
// settings' checked flag, a click on it toggles it and emits
// checkValueChanged, and it keeps working while the value part is disabled.
// A removable row shows a remove button that emits removeButtonPressed when
// released over it.
//
// This is the least row the parameters need: caption, check box, remove
// button and a value part that subclasses paint and edit.
class BaseNodeWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    BaseNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, QSize size);
    ~BaseNodeWidgetItem() override;

    QSharedPointer<BaseNodeParameterSettings> settings() const { return m_settings; }

    bool isChecked() const { return m_checked; }
    // Sets the check box as the program does: no signal.
    void setChecked(bool checked);
    // The user's click on the check box: toggles it and emits
    // checkValueChanged.
    void toggleCheck();

    QString removeButtonToolTip() const { return m_removeToolTip; }
    void setRemoveButtonToolTip(const QString& text) { m_removeToolTip = text; }

    int width() const override;
    int height() const override;
    int labelWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF rect) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QPointF pos) override;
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

signals:
    void checkValueChanged(BaseNodeWidgetItem* item);
    void removeButtonPressed(BaseNodeWidgetItem* item);

protected:
    // Width of the check box and of the remove button when shown.
    static constexpr int kButtonWidth = 18;

    // The value part of the row, right of the label.
    virtual void paintValue(QPainter* painter, QRectF rect);
    // A press on the value part of an enabled row; true when repainting is
    // needed.
    virtual bool valuePressed(QPointF pos);
    QString captionText() const;

    QSharedPointer<BaseNodeParameterSettings> m_settings;

private:
    QRectF checkBoxRect() const;
    QRectF removeButtonRect() const;

    bool m_checked = false;
    bool m_removePressed = false;
    QString m_removeToolTip;
};
