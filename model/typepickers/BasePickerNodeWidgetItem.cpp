/*
 * Runs the life of a picker embedded over a painted box: hover marks the box, a press opens the
 * editor, and createEditor builds a container around the subclass's picker. It ends with a choice,
 * through closePicker, or with a loss of focus. Both ways forget the container before calling the
 * close callback, so a picker is not closed twice. The subclass's paint has to set m_boxRect
 * first, since size, position and hit tests come from it.
 */
#include "model/typepickers/BasePickerNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include <QAbstractItemView>
#include <QGraphicsSceneHoverEvent>

BasePickerNodeWidgetItem::BasePickerNodeWidgetItem(QSize size, const QString& toolTip)
    : m_toolTip(toolTip)
{
    m_size = size;
}

BasePickerNodeWidgetItem::~BasePickerNodeWidgetItem() = default;

bool BasePickerNodeWidgetItem::hasEditor() const
{
    return true;
}

QWidget* BasePickerNodeWidgetItem::createEditor(QPointF& position, const QColor& background,
                                                EditorClosedCallback onClosed)
{
    auto* container = new FocusWidget(nullptr);
    TreePopupComboBox* picker = makePicker(container);
    // Held as QPointers, so they turn null by themselves if the widgets are deleted elsewhere.
    m_container = container;
    m_picker = picker;
    m_close = onClosed;
    if (QStyle* fusion = bodyitems::fusionStyle())
        picker->setStyle(fusion);
    // The box's size wins over the width the picker asked for its entries.
    const QSize size = m_boxRect.size().toSize();
    picker->setMinimumSize(size);
    picker->setMaximumSize(size);
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    picker->resize(size);
    picker->view()->setAlternatingRowColors(true);
    picker->setPopupFitsEntries(true);
    container->setStyleSheet(bodyitems::backgroundSheet(background) + bodyitems::comboSheet());

    // Each picker starts with its popup closed, whatever state the previous one left.
    m_popupOpen = false;
    connect(picker, &TreePopupComboBox::popupShown, this, [this]() { m_popupOpen = true; });
    connect(picker, &TreePopupComboBox::popupHidden, this, [this, picker]() {
        m_popupOpen = false;
        // The focus returns to the picker so that a later loss of it can end the editing.
        picker->setFocus(Qt::OtherFocusReason);
    });
    // Leaving the picker without a choice closes it; the choice itself was
    // already committed by the row.
    connect(picker, &TreePopupComboBox::focusOut, this, [this, picker, container, onClosed]() {
        // Opening the popup moves the focus too, and that must not close the picker. The last test
        // drops a focus loss that arrives after closePicker has forgotten this container or a
        // newer one has replaced it.
        if (m_popupOpen || picker->view()->isVisible() || m_container != container)
            return;
        m_container = nullptr;
        m_picker = nullptr;
        onClosed(container);
    });
    container->resize(size);
    position = m_boxRect.topLeft();
    picker->setFocus(Qt::OtherFocusReason);
    return container;
}

void BasePickerNodeWidgetItem::closePicker()
{
    // Taken and cleared before the callback: closing the container can raise focusOut again, and
    // the handler then sees that it no longer matches. A second call finds null and does nothing.
    QWidget* container = m_container;
    m_container = nullptr;
    m_picker = nullptr;
    if (m_close && container)
        m_close(container);
}

bool BasePickerNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                          QGraphicsSceneHoverEvent* event, QRectF, QPointF, QString& toolTip)
{
    // The tooltip holds for the whole row, while the hover mark needs the cursor inside the box.
    toolTip = m_toolTip;
    m_boxHovered = event && m_boxRect.contains(event->pos());
    return false;
}

bool BasePickerNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                         QGraphicsSceneHoverEvent* event, QRectF, QPointF, QString&, bool&)
{
    m_boxHovered = event && m_boxRect.contains(event->pos());
    return false;
}

bool BasePickerNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                          QGraphicsSceneHoverEvent*)
{
    // mousePress trusts this flag without checking the position, so leaving the row has to clear
    // it.
    m_boxHovered = false;
    return false;
}

bool BasePickerNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId nodeId,
                                          QtNodes::NodeGraphicsObject& node, QMouseEvent*, QRectF, QPointF)
{
    if (m_boxHovered && bodyitems::inEditorScene(node)) {
        // Cleared before the picker covers the box; a new hover has to set it before another press
        // can open an editor.
        m_boxHovered = false;
        bodyitems::openEditor(node, nodeId, this);
    }
    return false;
}

bool BasePickerNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                         QMouseEvent*, QPointF)
{
    return false;
}

bool BasePickerNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                            QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    return false;
}
