/*
 * Shows a number with its units and two arrows, and changes it by arrow presses or through an
 * embedded spin box. paint lays out the box and arrow rectangles, hover turns the cursor position
 * into flags, and mousePress reads those flags to step or to open the editor. A held arrow goes on
 * through a delay timer and then a repeat timer, which mouseRelease stops. What differs between
 * integers and doubles sits in NumberForm. Each change of the value marks the display text dirty,
 * and it is made again at the next paint or measure.
 */
#include "model/parameters/items/NumberNodeWidgetItem.h"

#include "model/parameters/NumberNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/widgets/FocusDoubleSpinBox.h"
#include "model/widgets/FocusSpinBox.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QLocale>
#include <QPainter>

#include <algorithm>

using bodyitems::grey;

namespace {
// The width a value text is elided to before the row was ever painted.
constexpr int kNumberUnpaintedWidth = 146;
// Timing of a held arrow: one step at the press, then the repeat timer starts after 700 ms and
// first fires 100 ms later, so the second step comes at about 800 ms and the others every 100 ms.
constexpr int kDelayMs = 700;
constexpr int kRepeatMs = 100;

// Left without a definition, so a number type lacking a specialisation fails to compile. Each one
// names the spin box class, its style sheet selector, the text form, the set-up and the stepping.
template<typename T> struct NumberForm;

template<> struct NumberForm<std::int32_t>
{
    using Editor = FocusSpinBox;
    static QString text(std::int32_t value) { return QString::number(value); }
    static QString boxClass() { return QStringLiteral("QSpinBox"); }
    static void setUp(FocusSpinBox&) {}
    static std::int32_t add(std::int32_t value, std::int32_t step, int direction, std::int32_t low,
                            std::int32_t high)
    {
        // Summed in 64 bits, since 2147483640 + 10 would overflow 32. The clamp then brings the
        // sum back to the limits, so the narrowing cast loses nothing. low must not exceed high.
        const std::int64_t next = std::int64_t(value) + std::int64_t(direction) * std::int64_t(step);
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, low, high));
    }
};

template<> struct NumberForm<double>
{
    using Editor = FocusDoubleSpinBox;
    // Up to 8 significant digits, written in the default locale: 1.5 appears as "1,5" where the
    // comma is the decimal sign.
    static QString text(double value) { return QLocale().toString(value, 'g', 8); }
    static QString boxClass() { return QStringLiteral("QDoubleSpinBox"); }
    static void setUp(FocusDoubleSpinBox& box)
    {
        // A double spin box rounds its value to its decimals, two by default, so this must run
        // before createEditor sets the range and the value.
        box.setDecimals(8);
        box.setTrailingZerosHidden(true);
    }
    static double add(double value, double step, int direction, double low, double high)
    {
        // A step past a limit lands on it: 0.95 plus 0.1 with a maximum of 1 gives 1.
        return std::clamp(value + direction * step, low, high);
    }
};
} // namespace

template<typename T>
NumberNodeWidgetItem<T>::NumberNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings)
    , m_typed(settingsAs<NumberNodeParameterSettings<T>>(settings))
{
    m_size = QSize(10, height);
    if (m_typed)
        m_value = m_typed->defaultValue;
}

template<typename T> NumberNodeWidgetItem<T>::~NumberNodeWidgetItem() = default;

// For changes that come from code: repaints the node but reports nothing. The text is only marked,
// and made again when next needed.
template<typename T> void NumberNodeWidgetItem<T>::setValue(T value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_displayDirty = true;
    requestNodeUpdate();
}

// For changes made by the user: reports the value, where setValue asks for a repaint.
template<typename T> void NumberNodeWidgetItem<T>::userSetValue(T value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_displayDirty = true;
    reportUserValue();
}

template<typename T> QString NumberNodeWidgetItem<T>::fullText() const
{
    // Stands in for the number at or below the minimum, and without units. With minimum 0, special
    // text "Auto" and units " ms", 0 shows "Auto" and 1 shows "1 ms".
    if (m_typed && !(m_value > m_typed->minimum) && !m_typed->specialValueText.isEmpty())
        return m_typed->specialValueText;
    // The number with its units after it, made without a format to read: a
    // large action shows tens of thousands of these rows at once.
    QString text = NumberForm<T>::text(m_value);
    if (m_typed)
        text += m_typed->units;
    return text;
}

template<typename T> void NumberNodeWidgetItem<T>::updateDisplay(const QFontMetrics& metrics) const
{
    if (!m_displayDirty)
        return;
    // The arrows are as wide as the box height less 6, and the text gets the rest: a box of 100 by
    // 20 has arrows of 14 and cuts the text at 86.
    if (m_valueRect.width() > 0 && m_valueRect.height() > 0) {
        m_displayText = bodyitems::elided(fullText(), int(m_valueRect.width() - m_valueRect.height() + 6), metrics);
        m_displayDirty = false;
    } else {
        // Provisional, so the flag stays set and the first paint cuts the text to the real box.
        m_displayText = bodyitems::elided(fullText(), kNumberUnpaintedWidth, metrics);
    }
}

template<typename T> int NumberNodeWidgetItem<T>::fixedWidth() const
{
    return captionExtent() + 5 + reservedWidth();
}

template<typename T> int NumberNodeWidgetItem<T>::minimumValueWidth() const
{
    if (m_minimumDirty) {
        m_minimumWidth = sampleWidth(QStringLiteral("0...")) + 6;
        m_minimumDirty = false;
    }
    return m_minimumWidth;
}

// Computed once and then kept, so a number that grows longer later doesn't widen the row; its text
// is elided instead.
template<typename T> int NumberNodeWidgetItem<T>::preferredValueWidth() const
{
    if (m_preferredDirty) {
        // Fills m_displayText, which the next line measures.
        updateDisplay(QFontMetrics(QFont()));
        m_preferredWidth = std::max(minimumValueWidth(), sampleWidth(m_displayText) + 6);
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

template<typename T> void NumberNodeWidgetItem<T>::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF captionRect = paintCaption(painter, rect);

    QRectF box = rect;
    box.setLeft(captionRect.right() + 4);
    // A new width makes the old cut wrong; the flag must be set before updateDisplay at the end of
    // this method.
    if (box.width() != m_lastValueWidth)
        m_displayDirty = true;
    m_lastValueWidth = box.width();
    m_valueRect = box;

    painter->setBrush(grey(m_enabled ? 69 : 77));
    painter->setPen(grey(m_enabled ? 102 : 94));
    painter->drawRect(box);

    // For a box of 100 by 20 at the origin the arrows start at 86 and are 14 wide, up from 0 to 10
    // and down from 10 to 20. hover tests the cursor against these same rectangles.
    const qreal arrowLeft = box.left() + box.width() - box.height() + 6;
    m_upRect = QRectF(arrowLeft, box.top(), box.height() - 6, box.height() / 2);
    m_downRect = QRectF(arrowLeft, box.top() + box.height() / 2, box.height() - 6, box.height() / 2);

    const auto drawArrow = [painter](const QString& path, const QRectF& target) {
        painter->drawImage(target.topLeft(), bodyitems::scaledIcon(path, target.size().toSize()));
    };
    if (m_enabled) {
        if (m_upPressed || m_downPressed) {
            painter->save();
            painter->setPen(Qt::NoPen);
            painter->setBrush(grey(50));
            // mousePress sets one of the two flags and mouseRelease clears both, so a single
            // highlight is enough.
            if (m_upPressed)
                painter->drawRect(QRectF(m_upRect.left(), m_upRect.top() + 1, m_upRect.width() - 1, m_upRect.height() - 1));
            else
                painter->drawRect(QRectF(m_downRect.left(), m_downRect.top(), m_downRect.width() - 1, m_downRect.height() - 1));
            painter->restore();
        }
        // A pressed arrow is drawn one pixel further right and down.
        const qreal u = m_upPressed ? 1 : 0;
        const qreal d = m_downPressed ? 1 : 0;
        drawArrow(QStringLiteral(":/Icons/SpinBox_ArrowUp.png"),
                  QRectF(m_upRect.left() + u, m_upRect.top() + 2 + u, m_upRect.width(), m_upRect.height() - 3));
        drawArrow(QStringLiteral(":/Icons/SpinBox_ArrowDown.png"),
                  QRectF(m_downRect.left() + d, m_downRect.top() + 1 + d, m_downRect.width(), m_downRect.height() - 3));
        // The pen still holds the outline's grey; each branch must set the text colour before the
        // value is drawn below.
        painter->setPen(grey(240));
    } else {
        painter->setPen(grey(94));
        drawArrow(QStringLiteral(":/Icons/SpinBox_ArrowUp_Disabled.png"),
                  QRectF(m_upRect.left(), m_upRect.top() + 2, m_upRect.width(), m_upRect.height() - 3));
        drawArrow(QStringLiteral(":/Icons/SpinBox_ArrowDown_Disabled.png"),
                  QRectF(m_downRect.left(), m_downRect.top() + 1, m_downRect.width(), m_downRect.height() - 3));
    }
    updateDisplay(painter->fontMetrics());
    bodyitems::drawLine(painter, box.adjusted(2, 0, -2, 0), m_displayText, Qt::AlignLeft, m_valueLayout);
}

template<typename T> bool NumberNodeWidgetItem<T>::hasEditor() const
{
    return true;
}

template<typename T>
QWidget* NumberNodeWidgetItem<T>::createEditor(QPointF& position, const QColor&, EditorClosedCallback onClosed)
{
    using Editor = typename NumberForm<T>::Editor;
    auto* box = new Editor(nullptr);
    NumberForm<T>::setUp(*box);
    if (m_typed) {
        // The range goes in before the value: a spin box clamps what it is given, and with its
        // initial maximum of 99 a value of 500 would be cut.
        box->setMinimum(m_typed->minimum);
        box->setMaximum(m_typed->maximum);
        box->setSingleStep(m_typed->step);
        box->setSuffix(m_typed->units);
        box->setSpecialValueText(m_typed->specialValueText);
    }
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One pixel more than the painted box on each side, matched by the offset of (1, 1) in
    // position, so that the editor covers it.
    const int w = int(m_valueRect.width() + 2);
    const int h = int(m_valueRect.height() + 2);
    box->setMinimumWidth(w);
    box->resize(w, h);
    box->setValue(m_value);
    box->setStyleSheet(bodyitems::spinBoxSheet(NumberForm<T>::boxClass()));
    m_editor = box;

    m_contextMenuOpen = false;
    QObject::connect(box, &Editor::focusOut, this, [this, box, onClosed]() {
        // The context menu takes the focus while it shows; the spin box gets
        // it back when the menu closes.
        m_contextMenuOpen = QApplication::activePopupWidget() != nullptr;
        // The editor stays open and nothing is committed while a popup shows.
        if (m_contextMenuOpen)
            return;
        // Read before onClosed is given the spin box, which isn't touched after that. The value is
        // stored first and reported last, once the editor is closed, and leaving without a change
        // reports nothing.
        const T shown = static_cast<T>(box->value());
        const bool changed = shown != m_value;
        if (changed) {
            m_value = shown;
            m_displayDirty = true;
        }
        m_editor = nullptr;
        onClosed(box);
        if (changed)
            reportUserValue();
    });
    position = m_valueRect.topLeft() - QPointF(1, 1);
    // The embedding proxy hands its focus to the widget named here.
    box->setFocus(Qt::OtherFocusReason);
    return box;
}

// Shared by hoverEnter and hoverMove after the base class has declined the event. Works on the
// rectangles of the last paint, and answers true for an enabled row wherever the cursor is.
template<typename T> bool NumberNodeWidgetItem<T>::hover(QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event)
{
    if (!m_enabled)
        return false;
    // No event counts as a point far outside the box, which clears the flags below.
    const QPointF at = event ? event->pos() : QPointF(-1e9, -1e9);
    if (m_valueRect.contains(at)) {
        m_valueHovered = true;
        // The two rectangles share an edge, and QRectF counts its edges as inside, so testing the
        // up arrow first settles that line in its favour.
        if (m_upRect.contains(at)) {
            m_upHovered = true;
            m_downHovered = false;
            bodyitems::setNodeCursor(node, Qt::ArrowCursor);
        } else if (m_downRect.contains(at)) {
            m_downHovered = true;
            m_upHovered = false;
            bodyitems::setNodeCursor(node, Qt::ArrowCursor);
        } else {
            m_upHovered = m_downHovered = false;
            bodyitems::setNodeCursor(node, Qt::IBeamCursor);
        }
    } else {
        m_valueHovered = m_upHovered = m_downHovered = false;
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    }
    return true;
}

template<typename T>
bool NumberNodeWidgetItem<T>::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                         QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                         QRectF itemRect, QPointF pos, QString& toolTip)
{
    if (BaseNodeWidgetItem::hoverEnter(model, nodeId, node, event, itemRect, pos, toolTip))
        return true;
    return hover(node, event);
}

template<typename T>
bool NumberNodeWidgetItem<T>::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                        QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                        QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    if (BaseNodeWidgetItem::hoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged))
        return true;
    return hover(node, event);
}

template<typename T>
bool NumberNodeWidgetItem<T>::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                         QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent*)
{
    // Clears the base class's hover through its own helper, so that both results can be joined:
    // true when the base had something to clear or the row is enabled.
    const bool base = clearBaseHover();
    if (m_enabled) {
        m_valueHovered = m_upHovered = m_downHovered = false;
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    }
    return base || m_enabled;
}

// Also the guard for step, which uses m_typed unchecked: call this first, as it answers false
// without settings.
template<typename T> bool NumberNodeWidgetItem<T>::canStep(int direction) const
{
    if (!m_typed)
        return false;
    return direction > 0 ? m_value < m_typed->maximum : m_value > m_typed->minimum;
}

// Changes the value and marks its text, but neither reports nor asks for a repaint. False when
// clamping leaves the value where it was.
template<typename T> bool NumberNodeWidgetItem<T>::step(int direction)
{
    const T next = NumberForm<T>::add(m_value, m_typed->step, direction, m_typed->minimum, m_typed->maximum);
    if (next == m_value)
        return false;
    m_value = next;
    m_displayDirty = true;
    return true;
}

template<typename T> void NumberNodeWidgetItem<T>::startDelay()
{
    if (m_delayTimer)
        m_delayTimer->deleteLater();
    // A child of the row, so a pending timer goes away with it and can't fire into a deleted row.
    m_delayTimer = new QTimer(this);
    m_delayTimer->setSingleShot(true);
    QObject::connect(m_delayTimer.data(), &QTimer::timeout, this, [this]() { onSingleShotTimeout(); });
    m_delayTimer->start(kDelayMs);
}

// Leaves m_delayTimer set after it has fired: mouseRelease takes it as the sign that the press
// made a step to report.
template<typename T> void NumberNodeWidgetItem<T>::onSingleShotTimeout()
{
    if (m_repeatTimer)
        m_repeatTimer->deleteLater();
    m_repeatTimer = new QTimer(this);
    QObject::connect(m_repeatTimer.data(), &QTimer::timeout, this, [this]() { repeatStep(); });
    m_repeatTimer->start(kRepeatMs);
}

// Runs at each tick of the repeat timer. The value is repainted while it moves, and reported when
// no further step is possible.
template<typename T> void NumberNodeWidgetItem<T>::repeatStep()
{
    if (m_upPressed && canStep(+1)) {
        step(+1);
        requestNodeUpdate();
    } else if (m_downPressed && canStep(-1)) {
        step(-1);
        requestNodeUpdate();
    } else {
        if (m_repeatTimer) {
            m_repeatTimer->stop();
            // Runs inside this timer's own timeout signal, so the timer must be deleted later and
            // not on the spot.
            m_repeatTimer->deleteLater();
            m_repeatTimer = nullptr;
        }
        reportUserValue();
    }
}

template<typename T>
bool NumberNodeWidgetItem<T>::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                         QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                         QPointF pos)
{
    if (BaseNodeWidgetItem::mousePress(model, nodeId, node, event, itemRect, pos))
        return true;
    // Depends on the flags hover has set, not on pos: a press with no hover before it does nothing
    // here.
    if (!m_enabled || !m_valueHovered)
        return false;
    if (m_upHovered || m_downHovered) {
        const int direction = m_upHovered ? +1 : -1;
        (m_upHovered ? m_upPressed : m_downPressed) = true;
        // At a limit the arrow still shows as pressed and the press is still claimed, but no timer
        // starts and so the release reports nothing.
        if (canStep(direction)) {
            step(direction);
            startDelay();
        }
        return true;
    }
    if (bodyitems::inEditorScene(node)) {
        // Cursor and hover flag are reset before the editor opens, so another press needs a new
        // hover first. The press itself is answered with false, as not handled by the row.
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
        m_valueHovered = false;
        bodyitems::openEditor(node, nodeId, this);
    }
    return false;
}

template<typename T>
bool NumberNodeWidgetItem<T>::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                           QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    // Noted before the flags are cleared, since the result below must tell whether an arrow was
    // held.
    const bool arrow = m_upPressed || m_downPressed;
    m_upPressed = m_downPressed = false;
    if (m_repeatTimer) {
        m_repeatTimer->stop();
        m_repeatTimer->deleteLater();
        m_repeatTimer = nullptr;
    }
    // Set by a press that stepped. On a short click from 5 to 6 the timer is stopped before it
    // fires and 6 is reported here; after a long hold the value reached is reported.
    if (m_delayTimer) {
        m_delayTimer->stop();
        m_delayTimer->deleteLater();
        m_delayTimer = nullptr;
        reportUserValue();
    }
    const bool base = BaseNodeWidgetItem::mouseRelease(model, nodeId, node, event);
    return base || arrow;
}

// The member definitions live in this source file, so a number type without a line here would
// compile elsewhere but fail to link.
template class NumberNodeWidgetItem<std::int32_t>;
template class NumberNodeWidgetItem<double>;
