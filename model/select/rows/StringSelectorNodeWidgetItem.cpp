/*
 * Puts an editable text box in front of a wrapped row and lets the user change the text in an
 * embedded line edit or in a modal dialog. Hover events set the box and icon flags through mark(),
 * and mousePress goes by those flags, not by the press position, so a press acts on what the last
 * hover found. Text from the line edit or the dialog ends in userSetText, which stores it and
 * signals only on a change. Presses that the box does not take go on to the inner row.
 */
#include "model/select/rows/StringSelectorNodeWidgetItem.h"

#include "model/editors/ModalDialogRunner.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/StringEditorDialog.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/widgets/FocusLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneHoverEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

namespace {
const QString kEditIcon = QStringLiteral(":/Icons/edit_100.png");
} // namespace

StringSelectorNodeWidgetItem::StringSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> inner,
                                                           const QString& toolTip)
    : BaseSelectorNodeWidgetItem(height, std::move(inner), toolTip)
{}

bool StringSelectorNodeWidgetItem::setCurrentText(const QString& text)
{
    if (text == m_text)
        return false;
    m_text = text;
    markTextDirty();
    requestNodeUpdate();
    return true;
}

void StringSelectorNodeWidgetItem::userSetText(const QString& text)
{
    // setCurrentText has already stored the text when the signal goes out, so a listener reads the
    // new one.
    if (setCurrentText(text))
        emit userValueChanged(this);
}

int StringSelectorNodeWidgetItem::fixedWidth() const
{
    return 0;
}

QString StringSelectorNodeWidgetItem::boxText() const
{
    return m_text;
}

int StringSelectorNodeWidgetItem::textWidth() const
{
    return int(m_boxRect.width() - 4);
}

void StringSelectorNodeWidgetItem::paintBoxExtras(QPainter* painter)
{
    // Set before the hover test, so mark() has the icon's square even while the icon is not drawn.
    // A box from 100 to 200, 20 high, gives a square from 180 to 200 and an icon 14 by 14.
    m_iconRect = QRectF(m_boxRect.right() - m_boxRect.height(), m_boxRect.top(), m_boxRect.height(), m_boxRect.height());
    if (!m_boxHovered)
        return;
    const QSize size(int(m_iconRect.width() - 6), int(m_iconRect.height() - 6));
    const QPointF at(m_iconRect.left(), m_iconRect.top() + 3);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bodyitems::grey(69));
    // The backing reaches beyond the icon on each side, so text running under it does not show
    // through.
    painter->drawRect(QRect(int(at.x()) - 5, int(at.y()) - 2, size.width() + 10, size.height() + 4));
    painter->restore();
    painter->drawImage(at, bodyitems::scaledIcon(kEditIcon, size));
}

void StringSelectorNodeWidgetItem::clearBoxMarks()
{
    m_iconHovered = false;
}

// Only crossing the box's edge counts as a change; moving between text and icon inside the box
// just switches the cursor. Outside the box the cursor is reset once, on leaving, and then left
// alone.
bool StringSelectorNodeWidgetItem::mark(QtNodes::NodeGraphicsObject& node, QPointF at)
{
    const bool was = m_boxHovered;
    m_boxHovered = m_boxRect.contains(at);
    if (m_boxHovered) {
        m_iconHovered = m_iconRect.contains(at);
        bodyitems::setNodeCursor(node, m_iconHovered ? Qt::ArrowCursor : Qt::IBeamCursor);
    } else {
        m_iconHovered = false;
        if (was)
            bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    }
    return was != m_boxHovered;
}

bool StringSelectorNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                              QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                              QRectF itemRect, QPointF pos, QString& toolTip)
{
    if (event)
        mark(node, event->pos());
    const bool repaint = innerHoverEnter(model, nodeId, node, event, itemRect, pos, toolTip);
    // Set after the inner row's handler, which may have written its own tooltip.
    if (m_boxHovered)
        toolTip = m_toolTip;
    return repaint || m_boxHovered;
}

bool StringSelectorNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                             QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                             QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    const bool crossed = event && mark(node, event->pos());
    const bool repaint = innerHoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged);
    if (crossed) {
        toolTipChanged = true;
        if (m_boxHovered)
            toolTip = m_toolTip;
        else if (m_inner && m_inner->settings())
            toolTip = m_inner->settings()->tooltip;
    }
    return repaint || crossed;
}

std::optional<QString> StringSelectorNodeWidgetItem::runDialog(const QString& start)
{
    std::unique_ptr<StringEditorDialog> dialog(StringEditorDialog::create(QApplication::activeWindow(), false));
    dialog->setText(start);
    // The default rectangle is not valid, so the first dialog keeps its own placement.
    if (m_dialogGeometry.width() >= 0 && m_dialogGeometry.height() >= 0 && m_dialogGeometry.isValid())
        dialog->setGeometry(m_dialogGeometry);
    // The modal dialog takes the focus from an open line edit. While this flag is set, the
    // focusOut handler in createEditor ignores that loss; otherwise it would close the editor
    // under the dialog.
    m_dialogOpen = true;
    const int result = ModalDialogRunner::exec(*dialog);
    m_dialogOpen = false;
    // Kept after a cancel as well as after an accept.
    m_dialogGeometry = dialog->geometry();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return dialog->text();
}

bool StringSelectorNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                              QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                              QPointF pos)
{
    // Tested before the box because the icon lies inside it. Another button over the icon falls
    // through to the box and opens the line edit.
    if (m_iconHovered && event && event->button() == Qt::LeftButton) {
        if (const std::optional<QString> chosen = runDialog(m_text))
            userSetText(*chosen);
        return false;
    }
    if (m_boxHovered && bodyitems::inEditorScene(node)) {
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
        m_boxHovered = false;
        bodyitems::openEditor(node, nodeId, this);
        return false;
    }
    return innerPress(model, nodeId, node, event, itemRect, pos);
}

bool StringSelectorNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                                QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    return innerRelease(model, nodeId, node, event);
}

QWidget* StringSelectorNodeWidgetItem::createEditor(QPointF& position, const QColor&, EditorClosedCallback onClosed)
{
    FocusLineEdit* edit = bodyitems::makeLineEdit(m_text, m_boxRect, this, m_contextMenuOpen);
    QAction* action = edit->addAction(QIcon(kEditIcon), QLineEdit::TrailingPosition);
    connect(action, &QAction::triggered, this, [this, edit]() {
        // The dialog's text goes only into the line edit; the row stores it when the edit loses
        // the focus. The focus is given back below so that this loss can happen.
        if (const std::optional<QString> chosen = runDialog(edit->text()))
            edit->setText(*chosen);
        edit->setFocus(Qt::OtherFocusReason);
    });
    connect(edit, &FocusLineEdit::focusOut, this, [this, edit, onClosed]() {
        if (m_dialogOpen || m_contextMenuOpen)
            return;
        // Read before onClosed, since the edit may not be usable once it has been handed over for
        // closing.
        const QString typed = edit->text();
        onClosed(edit);
        userSetText(typed);
    });
    position = m_boxRect.topLeft() - QPointF(1, 1);
    edit->setFocus(Qt::OtherFocusReason);
    return edit;
}
