#pragma once
#include "canvas/AbstractNodeWidgetItem.h"
#include "model/widgets/FocusComboBox.h"
#include "model/widgets/FocusWidget.h"

#include <QPointer>

// What the type row and the value-source row share: a drop-down look-alike
// box that a press replaces by a real picker in the node. Choosing an entry
// commits at once and closes the picker; leaving it without a choice closes
// it and changes nothing.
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
    FocusComboBox* picker() const { return m_picker; }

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

    // What choosing the picker's entry does (the entry's data as the filler
    // set it); the picker is closed after.
    void choose(int index);

protected:
    // Fills the picker and selects the current entry.
    virtual void fillPicker(FocusComboBox& picker) = 0;
    // Commits the chosen entry of the picker.
    virtual void picked(FocusComboBox& picker, int index) = 0;
    // The dark sheet of the picker.
    static QString pickerSheet();

    QString m_toolTip;
    QRectF m_boxRect;
    bool m_boxHovered = false;

private:
    QPointer<FocusWidget> m_container;
    QPointer<FocusComboBox> m_picker;
    EditorClosedCallback m_close;
    bool m_popupOpen = false;
};
