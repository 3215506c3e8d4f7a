#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QPointer>
#include <QTimer>

#include <cstdint>

template<typename T> class NumberNodeParameterSettings;

// The row of a number parameter (Integer, Decimal): the caption and a
// spin-box look-alike with the formatted value and two stacked arrows. The
// arrows step the value in the node: a press steps once, holding repeats
// every 100 ms after 700 ms, and the release reports the change. A press on
// the text embeds a real spin box; leaving it commits. Steps stop at the
// settings' limits and never pass them.
template<typename T> class NumberNodeWidgetItem : public BaseNodeWidgetItem
{
public:
    // Starts at the settings' default.
    NumberNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);
    ~NumberNodeWidgetItem() override;

    T value() const { return m_value; }
    // As the program sets it: no userValueChanged.
    void setValue(T value);
    // What leaving the editor with a value does: stores it and reports it
    // when it changed.
    void userSetValue(T value);
    // The text shown for the current value (special value text at the
    // minimum, else the number with its units), before elision.
    QString fullText() const;
    // The text as last shown (elided to the box, or to 146 pixels before
    // the first paint).
    QString displayText() const { return m_displayText; }

    QRectF valueRect() const { return m_valueRect; }
    QRectF upRect() const { return m_upRect; }
    QRectF downRect() const { return m_downRect; }
    bool isUpPressed() const { return m_upPressed; }
    bool isDownPressed() const { return m_downPressed; }
    bool isRepeating() const { return m_repeatTimer != nullptr; }
    QWidget* editor() const { return m_editor; }

    // The end of the 700 ms delay: starts repeating every 100 ms.
    void onSingleShotTimeout();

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
    // One step up (+1) or down (-1), clamped to the limits; true when the
    // value changed.
    bool step(int direction);
    bool canStep(int direction) const;
    void repeatStep();
    void startDelay();
    void updateDisplay(const QFontMetrics& metrics) const;
    bool hover(QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event);

    QPointer<QTimer> m_delayTimer;
    QPointer<QTimer> m_repeatTimer;
    QSharedPointer<NumberNodeParameterSettings<T>> m_typed;
    T m_value = 0;
    bool m_valueHovered = false;
    bool m_contextMenuOpen = false;
    mutable bool m_displayDirty = true;
    mutable QString m_displayText;
    bool m_upHovered = false;
    bool m_upPressed = false;
    bool m_downHovered = false;
    bool m_downPressed = false;
    qreal m_lastValueWidth = -1;
    QRectF m_valueRect;
    QRectF m_upRect;
    QRectF m_downRect;
    QPointer<QWidget> m_editor;
    bodyitems::LaidOutText m_valueLayout;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 0;
    mutable bool m_minimumDirty = true;
    mutable int m_minimumWidth = 10;
};

extern template class NumberNodeWidgetItem<std::int32_t>;
extern template class NumberNodeWidgetItem<double>;
