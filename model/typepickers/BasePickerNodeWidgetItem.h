#pragma once
#include "canvas/AbstractNodeWidgetItem.h"
#include "model/typepickers/TreePopupComboBox.h"
#include "model/widgets/FocusWidget.h"

#include <QPointer>

// What the type row and the value-source row share: a drop-down look-alike
// box that a press replaces by the row's tree picker in the node. A choice in
// the picker commits at once and closes it; leaving the picker without a
// choice closes it and changes nothing.
class BasePickerNodeWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    BasePickerNodeWidgetItem(QSize size, const QString& toolTip);
    ~BasePickerNodeWidgetItem() override;

    QString toolTip() const { return m_toolTip; }
    QRectF boxRect() const { return m_boxRect; }
    bool isBoxHovered() const { return m_boxHovered; }
    // The open picker, null while none is open.
    TreePopupComboBox* picker() const { return m_picker; }

    bool hasEditor() const override;
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override;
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

protected:
    // Makes the row's picker as a child of the container, filled with the
    // entries and showing the current choice; the base then gives it the
    // box's size, the style and the sheet, and tracks its popup and focus.
    virtual TreePopupComboBox* makePicker(QWidget* container) = 0;
    // The user chose in the open picker: closes it (once; later calls do
    // nothing) and forgets it.
    void closePicker();

    QString m_toolTip;
    QRectF m_boxRect;
    bool m_boxHovered = false;

private:
    QPointer<FocusWidget> m_container;
    QPointer<TreePopupComboBox> m_picker;
    EditorClosedCallback m_close;
    bool m_popupOpen = false;
};
