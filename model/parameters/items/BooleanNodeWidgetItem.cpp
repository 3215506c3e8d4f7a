/*
 * Draws a caption with a check mark and lets the user flip the value through a short-lived
 * embedded check box. Painting stores the row's rectangle, the hover handlers test the cursor
 * against it, and a press while it is hovered opens the editor at that same place. The value does
 * not change while the editor is open; it is committed once, when the check box loses focus. A row
 * that has not been painted yet has an empty rectangle, so it can be neither hovered nor opened.
 */
#include "model/parameters/items/BooleanNodeWidgetItem.h"

#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/widgets/FocusCheckBox.h"

#include <QEvent>
#include <QGraphicsSceneHoverEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

using bodyitems::grey;

namespace {
// The greys for the enabled and disabled box are the same numbers that paint() uses, so the row
// looks the same when the editor replaces the painted mark. Change both together.
const char* const kEditorSheet =
    "QWidget { color: rgb(240, 240, 240); }\n"
    "QLabel { color: rgb(255, 255, 255); }\n"
    "QCheckBox::indicator { width: 12px; height: 12px; border-radius: 3px; border: 1px solid; }\n"
    "QCheckBox::indicator:unchecked { background-color: rgb(71, 71, 71); border-color: rgb(128, 128, 128); }\n"
    "QCheckBox::indicator:unchecked:pressed { background-color: rgb(56, 56, 56); }\n"
    "QCheckBox::indicator:unchecked:disabled { background-color: rgb(77, 77, 77); "
    "border-color: rgb(102, 102, 102); }\n"
    "QCheckBox::indicator:checked { background-color: rgb(212, 212, 212); border-color: rgb(212, 212, 212); "
    "image: url(:/Icons/CheckBox_Check.png); }\n"
    "QCheckBox::indicator:checked:disabled { background-color: rgb(130, 130, 130); "
    "border-color: rgb(130, 130, 130); image: url(:/Icons/CheckBox_Check_Disabled.png); }\n"
    "QCheckBox::indicator:checked:pressed { background-color: rgb(134, 134, 134); }\n"
    "QCheckBox::indicator:focus { border-color: rgb(15, 100, 210); }\n";
} // namespace

// Settings of another kind leave m_typed null, and the value then starts as false.
BooleanNodeWidgetItem::BooleanNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings)
    , m_typed(settingsAs<BooleanNodeParameterSettings>(settings))
    , m_value(m_typed && m_typed->defaultValue)
{
    // 14 is also the fixed side of the editor's check box, so a lower row could not hold it.
    m_size = QSize(18, std::max(height, 14));
}

BooleanNodeWidgetItem::~BooleanNodeWidgetItem() = default;

// Only asks for a repaint; userSetValue() is the path that reports the change.
void BooleanNodeWidgetItem::setValue(bool value)
{
    if (m_value == value)
        return;
    m_value = value;
    requestNodeUpdate();
}

void BooleanNodeWidgetItem::userSetValue(bool value)
{
    if (m_value == value)
        return;
    m_value = value;
    reportUserValue();
}

int BooleanNodeWidgetItem::fixedWidth() const
{
    return captionExtent() + 1 + reservedWidth();
}

int BooleanNodeWidgetItem::minimumValueWidth() const
{
    return 18;
}

int BooleanNodeWidgetItem::preferredValueWidth() const
{
    return 18;
}

// The pen is chosen after the base paint because an enabled row without hover keeps the pen the
// base left. It is set outside the save and restore below, so it stays on the painter afterwards.
void BooleanNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    if (!m_enabled)
        painter->setPen(grey(159));
    else if (m_valueHovered)
        painter->setPen(grey(255));
    // Taken after the base paint, which gets the rectangle by reference and may change it. It
    // covers the caption and the mark, so a press on either opens the editor.
    m_valueRect = rect;
    bodyitems::drawLine(painter, rect, caption(), Qt::AlignLeft, m_captionLine);

    // A 12 by 12 box that leaves one pixel free at the right and is centred vertically: in a row
    // 20 high it starts 4 below the top.
    const QRectF mark(rect.left() + rect.width() - 13, rect.top() + (rect.height() - 12) / 2, 12, 12);
    int fill = 0;
    int outline = 0;
    if (m_enabled) {
        fill = m_value ? 212 : 71;
        outline = m_value ? 212 : 128;
    } else {
        fill = m_value ? 130 : 77;
        outline = m_value ? 130 : 102;
    }
    painter->save();
    bodyitems::drawRoundedBox(painter, mark, grey(fill), grey(outline));
    if (m_value)
        painter->drawImage(mark.topLeft(), bodyitems::icon(m_enabled ? QStringLiteral(":/Icons/CheckBox_Check.png")
                                                                     : QStringLiteral(":/Icons/CheckBox_Check_Disabled.png")));
    painter->restore();
}

bool BooleanNodeWidgetItem::hasEditor() const
{
    return true;
}

QWidget* BooleanNodeWidgetItem::createEditor(QPointF& position, const QColor& background,
                                             EditorClosedCallback onClosed)
{
    auto* container = new QWidget(nullptr);
    container->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* box = new FocusCheckBox(nullptr);
    m_editorCheckBox = box;
    // With a stored false the box opens checked, and leaving it commits true. A further click puts
    // it back to false, and userSetValue() then finds nothing changed and reports nothing.
    box->setChecked(!m_value);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->resize(14, 14);
    box->setFixedSize(14, 14);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setIconSize(QSize(14, 14));
    container->setStyleSheet(bodyitems::backgroundSheet(background) + QString::fromLatin1(kEditorSheet));

    // Having this item as the context drops the connection when the item is destroyed, so the
    // lambda cannot run on a dead row.
    connect(box, &FocusCheckBox::focusOut, this, [this, container, box, onClosed]() {
        // Read before onClosed() takes the container, so the commit needs nothing from the
        // widgets. The value is reported last, when the editor is already closed and
        // editorCheckBox() is null again.
        const bool shown = box->isChecked();
        m_editorCheckBox = nullptr;
        onClosed(container);
        userSetValue(shown);
    });

    auto* label = new QLabel(caption());
    // Focus given to the label lands on the check box, whose loss of focus is what commits the
    // value.
    label->setFocusProxy(box);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The container is the filter's parent, so the filter is deleted together with the widgets it
    // points to.
    label->installEventFilter(new CheckBoxLabelFilter(box, label, container));
    layout->addWidget(label);
    layout->addWidget(box);

    // Size and position are rounded to whole pixels, and equal minimum and maximum sizes stop the
    // layout from resizing the editor.
    const QSize size = m_valueRect.size().toSize();
    container->setMinimumSize(size);
    container->setMaximumSize(size);
    container->resize(size);
    position = QPointF(qRound(m_valueRect.left()), qRound(m_valueRect.top()));
    // Without the focus here the box could never lose it, and the value would not be committed.
    box->setFocus(Qt::OtherFocusReason);
    return container;
}

// A null event counts as not hovered.
void BooleanNodeWidgetItem::updateValueHover(QGraphicsSceneHoverEvent* event)
{
    m_valueHovered = event && m_valueRect.contains(event->pos());
}

bool BooleanNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                       QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                       QRectF itemRect, QPointF pos, QString& toolTip)
{
    // When the base handles the event, m_valueHovered keeps its earlier state; the result is true
    // in both cases.
    if (!BaseNodeWidgetItem::hoverEnter(model, nodeId, node, event, itemRect, pos, toolTip))
        updateValueHover(event);
    return true;
}

bool BooleanNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                      QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                      QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    if (!BaseNodeWidgetItem::hoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged))
        updateValueHover(event);
    return true;
}

bool BooleanNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                       QGraphicsSceneHoverEvent*)
{
    clearBaseHover();
    m_valueHovered = false;
    return true;
}

bool BooleanNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                       QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                       QPointF pos)
{
    if (BaseNodeWidgetItem::mousePress(model, nodeId, node, event, itemRect, pos))
        return true;
    if (m_enabled && m_valueHovered) {
        // Cleared so that another press does not open a second editor before a hover event sets
        // the mark again.
        m_valueHovered = false;
        bodyitems::openEditor(node, nodeId, this);
        return true;
    }
    return false;
}

bool BooleanNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                         QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    BaseNodeWidgetItem::mouseRelease(model, nodeId, node, event);
    return true;
}

CheckBoxLabelFilter::CheckBoxLabelFilter(QAbstractButton* checkBox, QLabel* label, QObject* parent)
    : QObject(parent)
    , m_checkBox(checkBox)
    , m_label(label)
{}

// Both events are consumed, so the label does not see them. The press only shows the box as held
// down; the release changes its state.
bool CheckBoxLabelFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_label)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_checkBox->setDown(true);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        m_checkBox->setDown(false);
        m_checkBox->toggle();
        return true;
    }
    return false;
}
