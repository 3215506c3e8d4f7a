#pragma once
#include "model/select/rows/BaseSelectorNodeWidgetItem.h"

#include <QRect>

#include <optional>

// An option row of Select By String: the text the Index input must have
// (empty at start) in a box, in front of the option's own row. A click on the
// text embeds a line edit; the edit icon, shown while the cursor is over the
// box, opens the text dialog, which comes back where it was left.
class StringSelectorNodeWidgetItem : public BaseSelectorNodeWidgetItem
{
    Q_OBJECT
public:
    StringSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> inner, const QString& toolTip);

    QString currentText() const { return m_text; }
    // False when the text is the current one; otherwise stores it.
    bool setCurrentText(const QString& text);
    // What leaving the editor (or the dialog) with a text does: stored and
    // reported when it changed.
    void userSetText(const QString& text);
    // The key as the option infos read and show it.
    QString key() const { return m_text; }
    void showKey(const QString& text) { setCurrentText(text); }
    QRectF iconRect() const { return m_iconRect; }
    QRect dialogGeometry() const { return m_dialogGeometry; }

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
    // Runs the text dialog on a text; the accepted text, or nothing.
    std::optional<QString> runDialog(const QString& start);
    // Marks for a position; true when the box was entered or left.
    bool mark(QtNodes::NodeGraphicsObject& node, QPointF at);

    QString m_text;
    bool m_iconHovered = false;
    bool m_dialogOpen = false;
    QRect m_dialogGeometry;
    QRectF m_iconRect;
};
