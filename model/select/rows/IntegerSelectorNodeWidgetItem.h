#pragma once
#include "model/select/rows/BaseSelectorNodeWidgetItem.h"

#include <QTimer>

#include <cstdint>

// An option row of Select By Integer: the integer the Index input must have
// (0 at start) in a box with two arrows, in front of the option's own row.
// An arrow click steps by one at once and reports once on release; holding
// it repeats every 100 ms; the steps stop at the int limits. A click on the
// number embeds a spin box; leaving it commits.
class IntegerSelectorNodeWidgetItem : public BaseSelectorNodeWidgetItem
{
    Q_OBJECT
public:
    IntegerSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> inner, const QString& toolTip);

    std::int32_t value() const { return m_value; }
    // As the program sets it: no userValueChanged.
    void setValue(std::int32_t value);
    // What leaving the editor with a number does: stored and reported when
    // it changed.
    void userSetValue(std::int32_t value);
    // The key as the option infos read and show it.
    std::int32_t key() const { return m_value; }
    void showKey(std::int32_t value) { setValue(value); }
    bool isUpPressed() const { return m_upPressed; }
    bool isDownPressed() const { return m_downPressed; }
    QRectF upRect() const { return m_upRect; }
    QRectF downRect() const { return m_downRect; }

    int fixedWidth() const override;
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event) override;
    bool hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                    QPointF pos, QString& toolTip) override;
    bool hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                   QPointF pos, QString& toolTip, bool& toolTipChanged) override;

protected:
    QString boxText() const override;
    int textWidth() const override;
    void paintBoxExtras(QPainter* painter) override;
    void clearBoxMarks() override;

private:
    // Marks the box and its arrows for a position in node coordinates.
    void mark(QtNodes::NodeGraphicsObject& node, QPointF at);
    void repeatStep(int direction);

    QPointer<QTimer> m_repeatTimer;
    std::int32_t m_value = 0;
    bool m_upHovered = false;
    bool m_downHovered = false;
    bool m_upPressed = false;
    bool m_downPressed = false;
    QRectF m_upRect;
    QRectF m_downRect;
};
