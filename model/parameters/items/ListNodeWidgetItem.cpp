/*
 * Shows the current list entry in a drawn box and swaps in a real combo box for editing. paint
 * records the box in m_valueRect; the hover methods test the cursor against it, mousePress acts on
 * the hover they noted, and createEditor takes its size and place from it. When the combo box
 * loses the focus with its list closed, the chosen row goes through userSetCurrentIndex, which
 * reports a change. The elided text is cached and cut again when the entry or the box width
 * changes.
 */
#include "model/parameters/items/ListNodeWidgetItem.h"

#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/widgets/FocusComboBox.h"
#include "model/widgets/FocusWidget.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>

#include <algorithm>

using bodyitems::grey;

namespace {
// The width a value text is elided to before the row was ever painted.
constexpr int kListUnpaintedWidth = 142;

// Set on the editor's container after the background rule, from where it also reaches the combo
// box, its list and the scroll bar.
const char* const kListEditorSheet =
    "QWidget { color: rgb(240, 240, 240); }\n"
    "QComboBox { border-radius: 3px; border: 1px solid rgb(102, 102, 102); background-color: rgb(69, 69, "
    "69); "
    "selection-background-color: rgb(0, 120, 215); }\n"
    "QComboBox:focus, QComboBox QAbstractItemView:focus { border: 1px solid rgb(15, 100, 210); }\n"
    "QComboBox:disabled { background-color: rgb(77, 77, 77); border: 1px solid rgb(94, 94, 94); }\n"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 15px; "
    "border: none; }\n"
    "QComboBox::down-arrow { image: url(:/Icons/ComboBox_ArrowDown.png); }\n"
    "QComboBox::down-arrow:disabled { image: url(:/Icons/ComboBox_ArrowDown_Disabled.png); }\n"
    "QComboBox QAbstractItemView { border: 1px solid rgb(102, 102, 102); background-color: rgb(69, 69, 69); "
    "alternate-background-color: rgb(80, 80, 80); selection-background-color: rgb(0, 120, 215); }\n"
    "QComboBox QAbstractItemView::item:hover { background-color: rgb(20, 120, 215); color: rgb(0, 0, 0); }\n"
    "QScrollBar:vertical { background: rgb(74, 74, 74); margin: 16px 0px 16px 0px; }\n"
    "QScrollBar::handle:vertical { background: rgb(105, 105, 105); border: 2px solid rgb(74, 74, 74); "
    "border-top: none; border-bottom: none; }\n"
    "QScrollBar::add-line:vertical { height: 16px; subcontrol-position: bottom; subcontrol-origin: margin; "
    "image: url(:/Icons/SpinBox_ArrowDown.png); }\n"
    "QScrollBar::sub-line:vertical { height: 16px; subcontrol-position: top; subcontrol-origin: margin; "
    "image: url(:/Icons/SpinBox_ArrowUp.png); }\n"
    "QScrollBar::add-line:vertical:pressed, QScrollBar::sub-line:vertical:pressed { "
    "background: rgb(44, 44, 44); padding-left: 3px; }\n";
} // namespace

ListNodeWidgetItem::ListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings)
    , m_typed(settingsAs<ListNodeParameterSettings>(settings))
{
    m_size = QSize(10, height);
    // Without list settings the row stays at index -1 with an empty text and value -1; the other
    // methods test m_typed for this case.
    if (!m_typed)
        return;
    const ListItemDataList& entries = m_typed->items();
    for (int row = 0; row < entries.size(); ++row)
        if (entries[row].isDefault) {
            m_currentIndex = row;
            m_currentText = entries[row].strValue;
            m_currentValue = entries[row].intValue;
            break;
        }
}

ListNodeWidgetItem::~ListNodeWidgetItem() = default;

bool ListNodeWidgetItem::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return false;
    // Stored before the range check. With 3 entries, index 5 becomes current while the old text
    // and value stay, and asking for 5 again ends at the test above.
    m_currentIndex = index;
    const int count = m_typed ? static_cast<int>(m_typed->items().size()) : 0;
    if (index < 0 || index >= count)
        return false;
    const ListItemData& entry = m_typed->items()[index];
    m_currentText = entry.strValue;
    m_currentValue = entry.intValue;
    m_elisionDirty = true;
    requestNodeUpdate();
    return true;
}

// The one path here that reports: code calling setCurrentIndex directly changes the row without
// announcing a user's edit.
void ListNodeWidgetItem::userSetCurrentIndex(int index)
{
    if (setCurrentIndex(index))
        reportUserValue();
}

void ListNodeWidgetItem::updateElision(const QFontMetrics& metrics) const
{
    if (!m_elisionDirty)
        return;
    // A square as wide as the box is high is left for the arrow: a box of 120 by 20 cuts the text
    // at 100 pixels.
    if (m_valueRect.width() > 0 && m_valueRect.height() > 0) {
        m_elidedText = bodyitems::elided(m_currentText, int(m_valueRect.width() - m_valueRect.height()), metrics);
        m_elisionDirty = false;
    } else {
        // The flag stays set, so the first paint cuts the text again at the real width.
        m_elidedText = bodyitems::elided(m_currentText, kListUnpaintedWidth, metrics);
    }
}

int ListNodeWidgetItem::fixedWidth() const
{
    return captionExtent() + 5 + reservedWidth();
}

int ListNodeWidgetItem::minimumValueWidth() const
{
    if (m_minimumDirty) {
        m_minimumWidth = sampleWidth(QStringLiteral("W...")) + 22;
        m_minimumDirty = false;
    }
    return m_minimumWidth;
}

// Measured once and then kept: a later entry changes the text shown but not the width asked for
// here.
int ListNodeWidgetItem::preferredValueWidth() const
{
    if (m_preferredDirty) {
        // Called for its effect on m_elidedText, measured below. Metrics of the default font let
        // the cut come from the shared table.
        updateElision(QFontMetrics(QFont()));
        m_preferredWidth = std::max(minimumValueWidth(), sampleWidth(m_elidedText) + 22);
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

void ListNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF captionRect = paintCaption(painter, rect);

    QRectF box = rect;
    box.setLeft(captionRect.right() + 4);
    // Must precede updateElision below, which keeps the old cut while the flag is clear.
    if (box.width() != m_lastValueWidth)
        m_elisionDirty = true;
    m_lastValueWidth = box.width();
    // Empty until the first paint, so before that no hover falls inside it.
    m_valueRect = box;

    // The box, the text and their colours change the painter's pen and brush; restore hands it
    // back as it came.
    painter->save();
    bodyitems::drawRoundedBox(painter, box, grey(m_enabled ? 69 : 77), grey(m_enabled ? 102 : 94));
    painter->setPen(grey(m_enabled ? 240 : 94));
    updateElision(painter->fontMetrics());
    // The insets leave exactly the width the text was cut to: in a box of 120 by 20 it runs from 4
    // to 104, which is 100 pixels.
    bodyitems::drawLine(painter, box.adjusted(4, 0, -(box.height() - 4), 0), m_elidedText, Qt::AlignLeft, m_valueLayout);
    const qreal side = box.height() - 6;
    // In a box 20 high the icon is 14 square, starts 15 pixels before the right edge and keeps 3
    // pixels above and below.
    const QRectF arrow(box.right() - box.height() + 5, box.top() + 3, side, side);
    const QString path = m_enabled ? QStringLiteral(":/Icons/ComboBox_ArrowDown.png")
                                   : QStringLiteral(":/Icons/ComboBox_ArrowDown_Disabled.png");
    painter->drawImage(arrow.topLeft(), bodyitems::scaledIcon(path, arrow.size().toSize()));
    painter->restore();
}

bool ListNodeWidgetItem::hasEditor() const
{
    return true;
}

QWidget* ListNodeWidgetItem::createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed)
{
    auto* container = new FocusWidget(nullptr);
    auto* combo = new FocusComboBox(container);
    m_editor = container;
    m_editorCombo = combo;
    if (m_typed)
        for (const ListItemData& entry : m_typed->items()) {
            // A separator takes up a row in the combo box too, so its indices match the settings'
            // entries without translation.
            if (entry.isSeparator)
                combo->insertSeparator(combo->count());
            else
                combo->addItem(entry.strValue);
        }
    if (QStyle* fusion = bodyitems::fusionStyle())
        combo->setStyle(fusion);
    // With nothing selected the index is -1, which leaves the combo box without a current entry.
    combo->setCurrentIndex(m_currentIndex);
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    combo->resize(int(m_valueRect.width()), int(m_valueRect.height()));
    combo->view()->setAlternatingRowColors(true);
    container->setStyleSheet(bodyitems::backgroundSheet(background) + QString::fromLatin1(kListEditorSheet));

    m_popupOpen = false;
    // The open list takes the focus from the combo box; this flag keeps the focusOut handler below
    // from closing the editor at that moment.
    connect(combo, &FocusComboBox::popupShown, this, [this]() { m_popupOpen = true; });
    connect(combo, &FocusComboBox::popupHidden, this, [this, combo]() {
        // Cleared before the focus goes back, so that the next loss of focus commits.
        m_popupOpen = false;
        combo->setFocus(Qt::OtherFocusReason);
    });
    connect(combo, &FocusComboBox::focusOut, this, [this, container, combo, onClosed]() {
        if (m_popupOpen)
            return;
        // Read before onClosed receives the container; from there on neither widget is touched.
        // The choice is applied last, when the editor pointers are already null.
        const int chosen = combo->currentIndex();
        m_editor = nullptr;
        m_editorCombo = nullptr;
        onClosed(container);
        userSetCurrentIndex(chosen);
    });

    container->setFocusPolicy(Qt::StrongFocus);
    container->resize(combo->size());
    position = m_valueRect.topLeft();
    combo->setFocus(Qt::OtherFocusReason);
    return container;
}

bool ListNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                    QRectF itemRect, QPointF pos, QString& toolTip)
{
    if (BaseNodeWidgetItem::hoverEnter(model, nodeId, node, event, itemRect, pos, toolTip))
        return true;
    // Notes whether the cursor is over the box, for mousePress to use. The result stays false, so
    // being over the box doesn't count as handling the event. Without an event the box counts as
    // left.
    if (m_enabled)
        m_valueHovered = event && m_valueRect.contains(event->pos());
    return false;
}

bool ListNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                   QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                   QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    if (BaseNodeWidgetItem::hoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged))
        return true;
    if (m_enabled)
        m_valueHovered = event && m_valueRect.contains(event->pos());
    return false;
}

bool ListNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event)
{
    // Cleared for a disabled row too, so no hover is left over from before it was disabled.
    m_valueHovered = false;
    return BaseNodeWidgetItem::hoverLeave(model, nodeId, node, event);
}

bool ListNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                    QPointF pos)
{
    if (BaseNodeWidgetItem::mousePress(model, nodeId, node, event, itemRect, pos))
        return true;
    // Relies on the last hover event, not on pos. Clearing the flag first means another press
    // needs a new hover before it asks for an editor again.
    if (m_valueHovered) {
        m_valueHovered = false;
        bodyitems::openEditor(node, nodeId, this);
    }
    // False even when an editor was opened: the press stays unclaimed, so it can go on to open the
    // combo box's list.
    return false;
}
