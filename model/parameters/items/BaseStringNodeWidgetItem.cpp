/*
 * Shows a text value as an elided line in a box and lets the user change it in a line edit or a
 * dialog. Painting stores the value and button rectangles that hover tests, and the hover marks
 * decide whether a press opens the dialog or the editor. User changes from either path end in
 * userSetText(), which reports a value when the text really changed. The elided text is cached and
 * rebuilt after a change of text or box width, so a row must be painted before its hit areas and
 * final elision are valid.
 */
#include "model/parameters/items/BaseStringNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"
#include "model/widgets/FocusLineEdit.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QIcon>
#include <QPainter>

#include <algorithm>

using bodyitems::grey;

namespace {
// The width a value text is elided to before the row was ever painted.
constexpr int kStringUnpaintedWidth = 146;
} // namespace

BaseStringNodeWidgetItem::BaseStringNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(std::move(settings))
{
    m_size = QSize(10, height);
}

BaseStringNodeWidgetItem::~BaseStringNodeWidgetItem() = default;

bool BaseStringNodeWidgetItem::setText(const QString& text)
{
    // An equal text causes no repaint, and the false answer also keeps userSetText() from
    // reporting a value.
    if (text == m_text)
        return false;
    m_text = text;
    m_displayDirty = true;
    requestNodeUpdate();
    return true;
}

std::optional<QString> BaseStringNodeWidgetItem::runMarked(const QString& start)
{
    // Marks the time the dialog runs. The dialog takes the focus from an open line edit, and the
    // focusOut handler reads this flag to keep the editor alive meanwhile.
    m_dialogOpen = true;
    std::optional<QString> chosen = runDialog(start);
    m_dialogOpen = false;
    return chosen;
}

void BaseStringNodeWidgetItem::openDialog()
{
    const std::optional<QString> chosen = runMarked(m_text);
    // An empty optional means nothing was chosen and leaves the text alone; an empty string is a
    // choice and is stored.
    if (chosen)
        userSetText(*chosen);
}

bool BaseStringNodeWidgetItem::dialogStartsFromEditorText() const
{
    return false;
}

void BaseStringNodeWidgetItem::userSetText(const QString& text)
{
    if (setText(text))
        reportUserValue();
}

bool BaseStringNodeWidgetItem::buttonOnlyWhenHovered() const
{
    return true;
}

void BaseStringNodeWidgetItem::paintButton(QPainter* painter, const QRectF& iconRect)
{
    const QImage& image = bodyitems::scaledIcon(iconPath(), iconRect.size().toSize());
    painter->save();
    painter->setPen(Qt::NoPen);
    // Fills a plate behind the icon with the brush the caller has set, so the value text does not
    // show through. It reaches 5 beyond the icon at the sides and 2 above and below.
    painter->drawRect(QRectF(iconRect.left() - 5, iconRect.top() - 2, iconRect.width() + 10, iconRect.height() + 4));
    painter->restore();
    painter->drawImage(iconRect.topLeft(), image);
}

void BaseStringNodeWidgetItem::updateDisplay(const QFontMetrics& metrics) const
{
    if (!m_displayDirty)
        return;
    if (m_valueRect.width() > 0 && m_valueRect.height() > 0) {
        // The 4 matches the inset of 2 at each side in paint(): a box 120 wide gives the text 116.
        m_displayText = bodyitems::elided(m_text, int(m_valueRect.width() - 4), metrics);
        m_displayDirty = false;
    } else {
        // The dirty flag stays set here, so the text is elided again once paint() has stored a
        // real rectangle.
        m_displayText = bodyitems::elided(m_text, kStringUnpaintedWidth, metrics);
    }
}

int BaseStringNodeWidgetItem::fixedWidth() const
{
    // The 5 covers the gap of 4 after the caption and the 1 taken off the right edge in paint(). A
    // caption of 60 with a check box needs 60 + 5 + 18 = 83.
    return captionExtent() + 5 + reservedWidth();
}

int BaseStringNodeWidgetItem::minimumValueWidth() const
{
    if (m_minimumDirty) {
        m_minimumWidth = sampleWidth(QStringLiteral("W...")) + 18;
        m_minimumDirty = false;
    }
    return m_minimumWidth;
}

int BaseStringNodeWidgetItem::preferredValueWidth() const
{
    if (m_preferredDirty) {
        // The width follows the elided text, not the full one, so a very long value does not widen
        // the row without limit. The result is never below the minimum width.
        updateDisplay(QFontMetrics(QFont()));
        m_preferredWidth = std::max(minimumValueWidth(), sampleWidth(m_displayText) + 18);
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

void BaseStringNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF captionRect = paintCaption(painter, rect);
    painter->setBrush(grey(m_enabled ? 69 : 77));
    painter->setPen(grey(m_enabled ? 102 : 94));

    QRectF box = rect;
    // With a rectangle from 0 to 200 and a caption ending at 60, the box runs from 64 to 199 and
    // is 135 wide.
    box.setLeft(captionRect.right() + 4);
    box.setRight(rect.right() - 1);
    // A changed width makes the old elision wrong, so it is redone by the updateDisplay() call
    // below, which needs m_valueRect stored first.
    if (box.width() != m_lastValueWidth)
        m_displayDirty = true;
    m_lastValueWidth = box.width();
    m_valueRect = box;
    painter->drawRect(box);

    // A square at the right end of the box, as wide as the box is high: height 20 and right edge
    // 199 give a left edge of 179. The icon drawn in it is 6 smaller, here 14 by 14.
    m_buttonRect = QRectF(box.right() - box.height(), box.top(), box.height(), box.height());
    painter->setPen(grey(m_enabled ? 240 : 94));
    updateDisplay(painter->fontMetrics());
    bodyitems::drawLine(painter, box.adjusted(2, 0, -2, 0), m_displayText, Qt::AlignLeft, m_valueLayout);
    if (m_valueHovered || !buttonOnlyWhenHovered())
        paintButton(painter, QRectF(m_buttonRect.left(), m_buttonRect.top() + 3, m_buttonRect.width() - 6,
                                    m_buttonRect.height() - 6));
}

bool BaseStringNodeWidgetItem::hasEditor() const
{
    return true;
}

QWidget* BaseStringNodeWidgetItem::createEditor(QPointF& position, const QColor&, EditorClosedCallback onClosed)
{
    FocusLineEdit* edit = bodyitems::makeLineEdit(m_text, m_valueRect, this, m_contextMenuOpen);
    m_editor = edit;
    connect(edit, &FocusLineEdit::focusOut, this, [this, edit, onClosed]() {
        // The focus went to the dialog or the context menu, not away from the row, so the editor
        // stays open and nothing is committed.
        if (m_dialogOpen || m_contextMenuOpen)
            return;
        // The text is read before onClosed, because the edit may not be usable after it. The value
        // is committed last, when the editor is already closed.
        const QString typed = edit->text();
        m_editor = nullptr;
        onClosed(edit);
        userSetText(typed);
    });

    QAction* action = edit->addAction(QIcon(iconPath()), QLineEdit::TrailingPosition);
    connect(action, &QAction::triggered, this, [this, edit]() {
        const std::optional<QString> chosen = runMarked(dialogStartsFromEditorText() ? edit->text() : m_text);
        // The chosen text goes into the editor, not into the row. It is committed with the rest
        // when the editor loses the focus.
        if (chosen)
            edit->setText(*chosen);
        // Needed after a cancelled dialog too: without the focus the edit could not lose it, and
        // the commit would not run.
        edit->setFocus(Qt::OtherFocusReason);
    });

    position = m_valueRect.topLeft() - QPointF(1, 1);
    // The embedding proxy hands its focus to the widget named here.
    edit->setFocus(Qt::OtherFocusReason);
    return edit;
}

bool BaseStringNodeWidgetItem::hover(QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event)
{
    if (!m_enabled)
        return false;
    // A missing event is replaced by a point far outside the row, so it takes the branch that
    // clears the marks.
    const QPointF at = event ? event->pos() : QPointF(-1e9, -1e9);
    if (m_valueRect.contains(at)) {
        m_valueHovered = true;
        // The button lies inside the value box, so over the button both marks are set.
        m_buttonHovered = m_buttonRect.contains(at);
        bodyitems::setNodeCursor(node, m_buttonHovered ? Qt::ArrowCursor : Qt::IBeamCursor);
    } else {
        m_valueHovered = m_buttonHovered = false;
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    }
    return true;
}

bool BaseStringNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                          QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                          QRectF itemRect, QPointF pos, QString& toolTip)
{
    // The check box and the remove button come first; while one of them is hovered, the value
    // marks and the cursor are left as they are.
    if (BaseNodeWidgetItem::hoverEnter(model, nodeId, node, event, itemRect, pos, toolTip))
        return true;
    return hover(node, event);
}

bool BaseStringNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                         QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                         QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    if (BaseNodeWidgetItem::hoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged))
        return true;
    return hover(node, event);
}

bool BaseStringNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                          QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent*)
{
    // Called before the enabled test and kept in a local, so the base marks are cleared in an
    // enabled row and a disabled one alike.
    const bool base = clearBaseHover();
    if (m_enabled) {
        m_valueHovered = m_buttonHovered = false;
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    }
    return base || m_enabled;
}

bool BaseStringNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                          QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                          QPointF pos)
{
    if (BaseNodeWidgetItem::mousePress(model, nodeId, node, event, itemRect, pos))
        return true;
    if (!m_enabled)
        return false;
    // Tested before the value, because m_valueHovered is also true over the button and would open
    // the editor instead.
    if (m_buttonHovered) {
        openDialog();
        return false;
    }
    if (m_valueHovered && bodyitems::inEditorScene(node)) {
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
        // Cleared before the editor opens, so the row under it is not painted with the hover
        // button from a stale mark.
        m_valueHovered = false;
        bodyitems::openEditor(node, nodeId, this);
    }
    return false;
}
