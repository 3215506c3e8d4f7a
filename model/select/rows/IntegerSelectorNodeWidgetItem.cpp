/*
 * Lets the user change an option's 32-bit key with two arrows or an embedded spin box. Painting
 * lays out the arrow rectangles, hover events test positions against them and set the marks, and
 * mousePress() goes by those marks to step, open the editor or pass the press to the inner row. An
 * arrow press changes the value at once and starts a repeat timer, but userValueChanged waits
 * until the release or until the value can go no further. Values set through setValue() never
 * raise that signal.
 */
#include "model/select/rows/IntegerSelectorNodeWidgetItem.h"

#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/widgets/FocusSpinBox.h"

#include <QApplication>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>

#include <limits>

using bodyitems::grey;

namespace {
constexpr int kRepeatMs = 100;
} // namespace

IntegerSelectorNodeWidgetItem::IntegerSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> inner,
                                                             const QString& toolTip)
    : BaseSelectorNodeWidgetItem(height, std::move(inner), toolTip)
{}

void IntegerSelectorNodeWidgetItem::setValue(std::int32_t value)
{
    if (value == m_value)
        return;
    m_value = value;
    markTextDirty();
    // Asks for a repaint without emitting userValueChanged, so that showing a stored key is not
    // taken for an edit by the user.
    requestNodeUpdate();
}

void IntegerSelectorNodeWidgetItem::userSetValue(std::int32_t value)
{
    // Leaving the editor with the number unchanged reports nothing.
    if (value == m_value)
        return;
    m_value = value;
    markTextDirty();
    emit userValueChanged(this);
}

int IntegerSelectorNodeWidgetItem::fixedWidth() const
{
    return m_inner ? m_inner->fixedWidth() : 0;
}

QString IntegerSelectorNodeWidgetItem::boxText() const
{
    return QString::number(m_value);
}

int IntegerSelectorNodeWidgetItem::textWidth() const
{
    // Leaves out the arrow column: a box 50 wide and 20 high gives 50 - 20 + 6 = 36, which is
    // where paintBoxExtras() starts the arrows.
    return int(m_boxRect.width() - m_boxRect.height() + 6);
}

void IntegerSelectorNodeWidgetItem::paintBoxExtras(QPainter* painter)
{
    const QRectF& box = m_boxRect;
    // The column is split into an upper and a lower half: at a height of 20 each arrow gets 14 by
    // 10 pixels. The rectangles are kept for mark(), so the arrows can be hit only after a first
    // paint.
    m_upRect = QRectF(box.right() - box.height() + 6, box.top(), box.height() - 6, box.height() / 2);
    m_downRect = m_upRect.translated(0, box.height() / 2);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(grey(50));
    if (m_upPressed)
        painter->drawRect(QRectF(m_upRect.left(), m_upRect.top() + 1, m_upRect.width() - 1, m_upRect.height() - 1));
    if (m_downPressed)
        painter->drawRect(QRectF(m_downRect.left(), m_downRect.top(), m_downRect.width() - 1, m_downRect.height() - 1));
    painter->restore();
    // The image of a pressed arrow moves one pixel right and down.
    const qreal u = m_upPressed ? 1 : 0;
    const qreal d = m_downPressed ? 1 : 0;
    const QSize upSize(int(m_upRect.width()), int(m_upRect.height() - 3));
    painter->drawImage(QPointF(m_upRect.left() + u, m_upRect.top() + 2 + u),
                       bodyitems::scaledIcon(QStringLiteral(":/Icons/SpinBox_ArrowUp.png"), upSize));
    painter->drawImage(QPointF(m_downRect.left() + d, m_downRect.top() + 1 + d),
                       bodyitems::scaledIcon(QStringLiteral(":/Icons/SpinBox_ArrowDown.png"), upSize));
}

void IntegerSelectorNodeWidgetItem::clearBoxMarks()
{
    m_upHovered = m_downHovered = false;
}

void IntegerSelectorNodeWidgetItem::mark(QtNodes::NodeGraphicsObject& node, QPointF at)
{
    m_boxHovered = m_boxRect.contains(at);
    m_upHovered = m_boxHovered && m_upRect.contains(at);
    // QRectF::contains() counts the edges as inside, so a point on the line between the halves
    // lies in both. Testing the upper arrow first keeps the two marks from being set together.
    m_downHovered = m_boxHovered && !m_upHovered && m_downRect.contains(at);
    const bool onText = m_boxHovered && !m_upHovered && !m_downHovered;
    bodyitems::setNodeCursor(node, onText ? Qt::IBeamCursor : Qt::ArrowCursor);
}

bool IntegerSelectorNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                               QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                               QRectF itemRect, QPointF pos, QString& toolTip)
{
    // Without an event there is no position to test, and the marks stay as they were.
    if (event)
        mark(node, event->pos());
    if (!m_inner) {
        toolTip = m_toolTip;
        return false;
    }
    const bool repaint = innerHoverEnter(model, nodeId, node, event, itemRect, pos, toolTip);
    // The inner row has filled in its tooltip by now; over the box this row's own text replaces
    // it.
    if (m_boxHovered)
        toolTip = m_toolTip;
    return repaint;
}

bool IntegerSelectorNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                              QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                              QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    const bool wasInBox = m_boxHovered;
    if (event)
        mark(node, event->pos());
    bool repaint = m_boxHovered != wasInBox;
    // The inner row gets the moves outside the box and also the one that enters it, with a
    // negative x: 20 in the row becomes -34. Further moves inside the box are kept from it. The
    // call stands left of the || so that a repaint already needed does not skip it.
    if ((m_boxHovered && !wasInBox) || !m_boxHovered)
        repaint = innerHoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged) || repaint;
    // Done after the inner call, so that the choice made here wins when the pointer crosses the
    // box edge. Without inner settings the tooltip stays as that call left it.
    if (m_boxHovered != wasInBox) {
        toolTipChanged = true;
        if (m_boxHovered)
            toolTip = m_toolTip;
        else if (m_inner && m_inner->settings())
            toolTip = m_inner->settings()->tooltip;
    }
    return repaint;
}

void IntegerSelectorNodeWidgetItem::repeatStep(int direction)
{
    const std::int32_t limit =
        direction > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    // Tested before the addition, which would otherwise overflow. The report is made here and the
    // timer pointer cleared, so mouseRelease() finds no timer and does not report the same hold
    // twice.
    if (m_value == limit) {
        if (m_repeatTimer) {
            m_repeatTimer->stop();
            // This runs inside the timer's own timeout signal, where deleting it directly would
            // destroy the sender during its emit.
            m_repeatTimer->deleteLater();
            m_repeatTimer = nullptr;
        }
        emit userValueChanged(this);
        return;
    }
    m_value += direction;
    markTextDirty();
    requestNodeUpdate();
}

bool IntegerSelectorNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                               QtNodes::NodeGraphicsObject& node, QMouseEvent* event,
                                               QRectF itemRect, QPointF pos)
{
    if (!m_boxHovered)
        return innerPress(model, nodeId, node, event, itemRect, pos);
    if (m_upHovered || m_downHovered) {
        const int direction = m_upHovered ? +1 : -1;
        const std::int32_t limit =
            direction > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
        // At the limit no timer starts and no arrow is marked as pressed, so the release reports
        // nothing and goes on to the inner row.
        if (m_value == limit)
            return false;
        m_repeatTimer = new QTimer(this);
        connect(m_repeatTimer.data(), &QTimer::timeout, this, [this, direction]() { repeatStep(direction); });
        m_repeatTimer->start(kRepeatMs);
        (direction > 0 ? m_upPressed : m_downPressed) = true;
        // The first step is made at once and the timer adds the others: held for 250 ms from 5,
        // the value goes to 6, then to 7 and 8.
        m_value += direction;
        markTextDirty();
        return true;
    }
    if (bodyitems::inEditorScene(node)) {
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
        // Until a hover event marks the box again, further presses go to the inner row.
        m_boxHovered = false;
        bodyitems::openEditor(node, nodeId, this);
    }
    return false;
}

bool IntegerSelectorNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                                 QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    // Read before the marks are cleared. A release after an arrow press counts as handled and is
    // not forwarded, even when the timer has already ended at the limit.
    const bool arrow = m_upPressed || m_downPressed;
    m_upPressed = m_downPressed = false;
    if (m_repeatTimer) {
        m_repeatTimer->stop();
        m_repeatTimer->deleteLater();
        m_repeatTimer = nullptr;
        // One report for the whole hold, however many steps it made.
        emit userValueChanged(this);
    }
    return arrow || innerRelease(model, nodeId, node, event);
}

QWidget* IntegerSelectorNodeWidgetItem::createEditor(QPointF& position, const QColor&, EditorClosedCallback onClosed)
{
    auto* box = new FocusSpinBox(nullptr);
    // Set before setValue(), because a QSpinBox clamps to its range, which is 0 to 99 by default.
    box->setRange(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setMinimumWidth(int(m_boxRect.width() + 2));
    box->resize(int(m_boxRect.width() + 2), int(m_boxRect.height() + 2));
    box->setValue(m_value);
    box->setStyleSheet(bodyitems::spinBoxSheet(QStringLiteral("QSpinBox")));
    connect(box, &FocusSpinBox::focusOut, this, [this, box, onClosed]() {
        // The context menu takes the focus while it shows; the spin box gets
        // it back when the menu closes.
        m_contextMenuOpen = QApplication::activePopupWidget() != nullptr;
        if (m_contextMenuOpen)
            return;
        // Taken before onClosed() gets the box, which is not touched after that call.
        const std::int32_t shown = box->value();
        onClosed(box);
        userSetValue(shown);
    });
    // One pixel up and left, matching the 2 pixels added to the size, so the editor reaches one
    // pixel past the box on each side.
    position = m_boxRect.topLeft() - QPointF(1, 1);
    box->setFocus(Qt::OtherFocusReason);
    return box;
}
