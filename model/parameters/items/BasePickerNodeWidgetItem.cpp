/*
 * Swaps a painted drop-down box for a real combo box while the user picks an entry. A press on the
 * hovered box asks for an editor, createEditor() builds the picker inside a container, and it ends
 * in one of two ways: choose() commits an entry and closes, or a loss of focus closes without a
 * commit. Both ways clear the two stored pointers before they call the close callback, which keeps
 * the picker from being closed twice. The derived class fills the picker and handles the chosen
 * entry.
 */
#include "model/parameters/items/BasePickerNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include <QAbstractItemView>
#include <QGraphicsSceneHoverEvent>
#include <QStyleFactory>

BasePickerNodeWidgetItem::BasePickerNodeWidgetItem(QSize size, const QString& toolTip)
    : m_toolTip(toolTip)
{
    m_size = size;
}

BasePickerNodeWidgetItem::~BasePickerNodeWidgetItem() = default;

QString BasePickerNodeWidgetItem::pickerSheet()
{
    return QStringLiteral(
        "QWidget { color: rgb(240, 240, 240); }\n"
        "QComboBox { border-radius: 3px; border: 1px solid rgb(102, 102, 102); background-color: rgb(69, 69, 69); "
        "selection-background-color: rgb(0, 120, 215); }\n"
        "QComboBox:focus { border: 1px solid rgb(15, 100, 210); }\n"
        "QComboBox:disabled { background-color: rgb(77, 77, 77); border: 1px solid rgb(94, 94, 94); }\n"
        "QComboBox::drop-down { width: 15px; border: none; }\n"
        "QComboBox::down-arrow { image: url(:/Icons/ComboBox_ArrowDown.png); }\n"
        "QComboBox::down-arrow:disabled { image: url(:/Icons/ComboBox_ArrowDown_Disabled.png); }\n"
        "QComboBox QAbstractItemView { border: 1px solid rgb(102, 102, 102); background-color: rgb(69, 69, 69); "
        "alternate-background-color: rgb(80, 80, 80); selection-background-color: rgb(0, 120, 215); }\n"
        "QScrollBar:vertical { background: rgb(74, 74, 74); }\n"
        "QScrollBar::handle:vertical { background: rgb(105, 105, 105); }\n");
}

bool BasePickerNodeWidgetItem::hasEditor() const
{
    return true;
}

QWidget* BasePickerNodeWidgetItem::createEditor(QPointF& position, const QColor& background,
                                                EditorClosedCallback onClosed)
{
    // The picker is a child of the container, so deleting the container deletes both, and the
    // QPointer members then turn null by themselves.
    auto* container = new FocusWidget(nullptr);
    auto* picker = new FocusComboBox(container);
    m_container = container;
    m_picker = picker;
    m_close = onClosed;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // QWidget::setStyle does not take ownership of the style. Parenting it to the picker frees
        // it together with the picker.
        fusion->setParent(picker);
        picker->setStyle(fusion);
    }
    fillPicker(*picker);
    // The picker is pinned to the size of the painted box, so it covers exactly what it replaces;
    // m_boxRect must be set before an editor is opened.
    const QSize size = m_boxRect.size().toSize();
    picker->setMinimumSize(size);
    picker->setMaximumSize(size);
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    picker->resize(size);
    picker->view()->setAlternatingRowColors(true);
    container->setStyleSheet(bodyitems::backgroundSheet(background) + pickerSheet());

    // Tracks the popup because opening the list takes the focus from the combo box, and that loss
    // must not count as leaving the picker.
    m_popupOpen = false;
    connect(picker, &FocusComboBox::popupShown, this, [this]() { m_popupOpen = true; });
    connect(picker, &FocusComboBox::popupHidden, this, [this, picker]() {
        m_popupOpen = false;
        // Focus goes back to the combo box once the list is gone, so that a later click elsewhere
        // raises focusOut and closes the picker.
        picker->setFocus(Qt::OtherFocusReason);
    });
    connect(picker, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { choose(index); });
    connect(picker, &FocusComboBox::focusOut, this, [this, container, onClosed]() {
        // A null container means choose() or an earlier focusOut has already begun the closing.
        if (m_popupOpen || !m_container)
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

void BasePickerNodeWidgetItem::choose(int index)
{
    // The pointers are copied to locals because the members are cleared before the commit. A
    // focusOut raised during the commit or the closing then finds no container and does nothing.
    FocusComboBox* picker = m_picker;
    QWidget* container = m_container;
    // With no picker open the call has no effect, so a second choice after the first is ignored.
    if (!picker)
        return;
    m_container = nullptr;
    m_picker = nullptr;
    // Runs before the close callback, while the picker still exists and its entry data can be
    // read.
    picked(*picker, index);
    if (m_close && container)
        m_close(container);
}

bool BasePickerNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                          QGraphicsSceneHoverEvent* event, QRectF, QPointF, QString& toolTip)
{
    toolTip = m_toolTip;
    // The test uses the event's own position, not the pos argument, so m_boxRect has to be in the
    // coordinates of the event. Without an event the box counts as not hovered.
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
    m_boxHovered = false;
    return false;
}

bool BasePickerNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId nodeId,
                                          QtNodes::NodeGraphicsObject& node, QMouseEvent*, QRectF, QPointF)
{
    if (m_boxHovered && bodyitems::inEditorScene(node)) {
        // Cleared before the editor opens, since the picker now covers the box; the next hover
        // event sets it again.
        m_boxHovered = false;
        bodyitems::openEditor(node, nodeId, this);
    }
    // The answer is false even when an editor was opened, so a caller can't tell from it whether
    // the press was used.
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
