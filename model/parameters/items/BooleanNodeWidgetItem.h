#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QObject>
#include <QPointer>

class BooleanNodeParameterSettings;
#include "model/widgets/FocusCheckBox.h"
class QAbstractButton;
class QLabel;

// The row of a Boolean parameter: the caption with a small check mark at
// the right end. A press on the caption opens an embedded check box that
// already shows the inverted value, so the opening click toggles it;
// leaving the check box commits what it shows.
class BooleanNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    // At least 14 high; the value starts as the settings' default.
    BooleanNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);
    ~BooleanNodeWidgetItem() override;

    bool value() const { return m_value; }
    // As the program sets it: no userValueChanged.
    void setValue(bool value);
    // What leaving the editor with a value does: stores it and reports it
    // when it changed.
    void userSetValue(bool value);
    QRectF valueRect() const { return m_valueRect; }
    bool isValueHovered() const { return m_valueHovered; }
    // The open editor's check box, null while none is open.
    FocusCheckBox* editorCheckBox() const { return m_editorCheckBox; }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool hasEditor() const override;
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override;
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

private:
    void updateValueHover(QGraphicsSceneHoverEvent* event);

    QPointer<FocusCheckBox> m_editorCheckBox;
    QSharedPointer<BooleanNodeParameterSettings> m_typed;
    QRectF m_valueRect;
    bodyitems::LaidOutText m_captionLine;
    bool m_value = false;
    bool m_markPressed = false;
    bool m_valueHovered = false;
};

// Lets a click on the Boolean editor's caption toggle its check box, as a
// click on the box itself does.
class CheckBoxLabelFilter : public QObject
{
    Q_OBJECT
public:
    CheckBoxLabelFilter(QAbstractButton* checkBox, QLabel* label, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_checkBox;
    QLabel* m_label;
};
