#pragma once
#include "canvas/AbstractNodeWidgetItem.h"
#include "model/parameters/items/ItemSupport.h"

#include <QSharedPointer>

class BaseNodeParameterSettings;

// The node-body row of one parameter, bound to the settings it shares with
// the parameter, from which it reads the caption, the tooltip and the
// checkable, checked and removable flags. A checkable row shows a check box
// at its left (it starts as the settings' checked flag, and a click toggles
// it and emits checkValueChanged, also while the row is disabled); a
// removable row shows a remove button at its right, whose click emits
// removeButtonPressed. The hover marks decide what a press takes; a release
// acts on what was pressed wherever the cursor is.
class BaseNodeWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    // Disabled exactly when the settings are checkable and not checked.
    explicit BaseNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings);
    // The same, for a row whose size is known at once.
    BaseNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, QSize size);
    ~BaseNodeWidgetItem() override;

    QSharedPointer<BaseNodeParameterSettings> settings() const { return m_settings; }

    bool isChecked() const { return m_checked; }
    // Sets the check box as the program does: no signal.
    void setChecked(bool checked);
    // What a click on the check box does: inverts it and emits
    // checkValueChanged.
    void toggleCheck();

    // Kept for the owners of dynamic rows, which name their remove button.
    QString removeButtonToolTip() const { return m_removeToolTip; }
    void setRemoveButtonToolTip(const QString& text) { m_removeToolTip = text; }

    // 18 for the check box plus 26 for the remove button, each when shown.
    int reservedWidth() const;
    virtual bool hasCheckBox() const;
    bool isRemovable() const;

    bool isCheckBoxHovered() const { return m_checkBoxHovered; }
    bool isRemoveHovered() const { return m_removeHovered; }

    // The hit areas in row coordinates, for a row of the given size; empty
    // when the row shows no such control.
    QRectF checkBoxArea(QSizeF row) const;
    QRectF removeButtonArea(QSizeF row) const;

    int fixedWidth() const override;
    // Paints the check box and the remove button and leaves in rect what is
    // left for the caption and the value.
    void paint(QPainter* painter, QRectF& rect) override;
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
    void removeButtonPressed(BaseNodeWidgetItem* widget);
    void checkValueChanged();

protected:
    // Draws the caption left-aligned and vertically centred on one line in
    // rect, grey when the row is disabled, and answers the rectangle it took
    // (empty at rect's left when the caption is empty).
    QRectF paintCaption(QPainter* painter, const QRectF& rect, int disabledGrey = 159);
    QString caption() const;
    // The extent of the caption, measured once.
    int captionExtent() const;
    // The extent plus the vertical extent of a sample text.
    static int sampleWidth(const QString& sample);
    // Clears the check box and remove button hover marks; true when one was
    // set.
    bool clearBaseHover();

    QSharedPointer<BaseNodeParameterSettings> m_settings;
    bool m_checked = false;
    bool m_checkBoxHovered = false;
    bool m_checkBoxPressed = false;
    bool m_removePressed = false;
    bool m_removeHovered = false;

private:
    QString m_removeToolTip;
    bodyitems::LaidOutText m_captionLayout;
    mutable bool m_captionDirty = true;
    mutable int m_captionExtent = 0;
};
