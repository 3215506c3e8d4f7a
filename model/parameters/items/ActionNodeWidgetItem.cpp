/*
 * Draws the row of an action parameter and edits its action reference through an embedded picker.
 * Each new reference passes through resolveAction, which matches it against the shared
 * ActionSetList and sets the found flag that decides the text colour. paint computes the combo and
 * refresh rectangles that hovering and createEditor rely on, so it has to run before either can
 * work with real positions. Choices in the picker collect in m_pending and become the current
 * action only when the picker loses focus.
 */
#include "model/parameters/items/ActionNodeWidgetItem.h"

#include "canvas/NodeGraphicsObject.h"
#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/pickers/ActionSetList.h"
#include "model/pickers/ActionsTreeComboBox.h"
#include "model/widgets/FocusWidget.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPalette>
#include <QToolButton>

#include <algorithm>

using bodyitems::grey;

namespace {
// The width the name is elided to for preferredValueWidth as long as no paint has given the combo
// rectangle a width.
constexpr int kActionUnpaintedWidth = 142;
const QString kRefreshIcon = QStringLiteral(":/Icons/Refresh_100.png");

const char* const kRefreshButtonSheet =
    "\nQToolButton {\n    font: bold;\n    border: 1px solid rgb(90, 90, 90);\n    border-radius: 3px;\n    color: "
    "rgb(220, 220, 220);\n    background-color: rgb(62, 62, 62);\n    padding: 1px;\n    margin: 0px;\n}\n"
    "QToolButton:hover {\n    background-color: rgb(69, 69, 69);\n    border-color: rgb(102, 102, 102);\n}\n"
    "QToolButton:pressed {\n    background-color: rgb(56, 56, 56);\n    border-color: rgb(99, 99, 99);\n    "
    "padding: 2px 0px 0px 2px;\n}\n        ";

// Rules for the picker, appended to the background sheet in createEditor. The currentIndex rule
// for -1 turns the text reddish when nothing is selected, in line with the red that paint uses for
// an action not found.
QString pickerSheet()
{
    return QStringLiteral(
        "QWidget { color: rgb(240, 240, 240); }\n"
        "QComboBox { border-radius: 3px; border: 1px solid rgb(102, 102, 102); background-color: rgb(69, 69, 69); "
        "selection-background-color: rgb(0, 120, 215); }\n"
        "QComboBox:focus { border: 1px solid rgb(15, 100, 210); }\n"
        "QComboBox[currentIndex=\"-1\"] { color: rgb(240, 100, 100); }\n"
        "QComboBox::drop-down { width: 15px; border: none; }\n"
        "QComboBox::down-arrow { image: url(:/Icons/ComboBox_ArrowDown.png); }\n"
        "QComboBox QAbstractItemView { background-color: rgb(69, 69, 69); selection-background-color: rgb(0, 120, "
        "215); }\n");
}

// The refresh icon of a disabled row: the icon in the palette's disabled
// text colour, cached per size.
const QImage& disabledRefreshIcon(QSize size)
{
    // Only one image is held: a request for another size replaces it, also for whoever still holds
    // the returned reference.
    static QImage image;
    if (image.size() != size) {
        image = bodyitems::scaledIcon(kRefreshIcon, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        // SourceIn keeps the icon's alpha and takes the colour from the fill, so only the icon's
        // shape is tinted.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    }
    return image;
}
} // namespace

ActionNodeWidgetItem::ActionNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings)
    , m_typed(settingsAs<ActionNodeParameterSettings>(settings))
{
    // Without settings of the action type the reference stays default-constructed.
    if (m_typed)
        m_current = m_typed->defaultAction;
    // Resolving loads the action-set list when it is empty.
    resolveAction();
    m_size = QSize(10, height);
    // Connected after the first resolve, so a list load set off by it does not call the slot
    // during construction.
    connect(ActionSetList::instance(), &ActionSetList::listUpdated, this, &ActionNodeWidgetItem::onActionsListUpdated);
}

ActionNodeWidgetItem::~ActionNodeWidgetItem() = default;

void ActionNodeWidgetItem::setAction(const ActionSelector& action)
{
    if (action == m_current)
        return;
    m_current = action;
    resolveAction();
    m_elideDirty = true;
    requestNodeUpdate();
}

// Takes the same steps as setAction but ends by reporting the value instead of just asking for a
// repaint.
void ActionNodeWidgetItem::userSetAction(const ActionSelector& action)
{
    if (action == m_current)
        return;
    m_current = action;
    // Resolved before the report, so listeners read the final names and positions and not the raw
    // choice.
    resolveAction();
    m_elideDirty = true;
    reportUserValue();
}

// Rewrites m_current with the names and positions of the entry it matches. If the named set or
// action is missing, m_current is left alone, so a later list that has it can still match. For
// example, a set stored at index 2 that findSet locates at 0 by its name ends up with set index 0.
void ActionNodeWidgetItem::resolveAction()
{
    // Has to come before the lookups, which search the list this call may fill.
    InternalRefreshActionSetList();
    const ActionSetList* list = ActionSetList::instance();
    const QString setName = QString::fromStdString(m_current.actionSetName);
    const QString actionName = QString::fromStdString(m_current.actionName);
    int s = 0;
    // Neither index nor name means that no set was chosen; s stays 0, so the first set is used.
    if (m_current.actionSetIndex == -1 && setName.isEmpty()) {
        m_found = true;
    } else {
        s = list->findSet(m_current.actionSetIndex, setName);
        if (s >= 0) {
            m_found = true;
        } else if (!actionName.isEmpty()) {
            // The action has a name but its set is gone: falling back to another set could
            // silently pick a different action.
            m_found = false;
            return;
        } else {
            s = 0;
        }
    }
    // With an empty list s and count() are both 0; returning here avoids indexing a set that does
    // not exist.
    if (s >= list->count())
        return;
    const ActionSetInfoClass& set = list->set(s);
    int a = 0;
    // An index of -1 without a name takes action 0. A name the set lacks marks the row as not
    // found, while an unmatched index without a name falls back to 0: index 7, if findAction
    // returns -1 for it, becomes action 0.
    if (!(m_current.actionIndex == -1 && actionName.isEmpty())) {
        a = set.findAction(m_current.actionIndex, actionName);
        if (a < 0 && !actionName.isEmpty()) {
            m_found = false;
            return;
        }
        if (a < 0)
            a = 0;
    }
    // A set without actions fails this test even for 0, and the reference stays as it was.
    if (a < set.actionCount())
        m_current = ActionSelector(set.name().toStdString(), set.actionNames().at(a).toStdString(), s, a);
}

void ActionNodeWidgetItem::onActionsListUpdated()
{
    // Sets may have moved, vanished or come back, so positions and text colour can change without
    // any user action; the value is therefore not reported.
    resolveAction();
    m_elideDirty = true;
    requestNodeUpdate();
}

QString ActionNodeWidgetItem::displayText() const
{
    return QString::fromStdString(m_current.actionName);
}

int ActionNodeWidgetItem::fixedWidth() const
{
    // The 5 equals the gaps that paint leaves: 4 between caption and combo, 1 between combo and
    // refresh button.
    return captionExtent() + 5 + reservedWidth();
}

int ActionNodeWidgetItem::minimumValueWidth() const
{
    return sampleWidth(QStringLiteral("W...")) + 22;
}

int ActionNodeWidgetItem::preferredValueWidth() const
{
    if (m_preferredDirty) {
        // After a paint the text already elided for the combo is measured; before that, the name
        // is cut to a fixed width with the default font.
        const QString shown = m_comboRect.width() > 0 ? m_elidedAction
                                                      : bodyitems::elided(displayText(), kActionUnpaintedWidth,
                                                                          QFontMetrics(QFont()));
        // A shown text 80 wide gives 102, unless the minimum width is larger.
        m_preferredWidth = std::max(minimumValueWidth(), sampleWidth(shown) + 22);
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

void ActionNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    // rect is passed by reference, so the base class can change it before the rest of the row is
    // laid out in it.
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF captionRect = paintCaption(painter, rect, 109);
    // The button is a square at the right end and the combo fills the space up to it. With rect
    // from 0 to 200, height 22 and the caption ending at 80, the button starts at 178 and the
    // combo runs from 84 to 177, 93 wide.
    m_refreshRect = QRectF(rect.right() - rect.height(), rect.top(), rect.height(), rect.height());
    m_comboRect = QRectF(QPointF(captionRect.right() + 4, rect.top()), QPointF(m_refreshRect.left() - 1, rect.bottom()));
    // Eliding is repeated only when the text was marked stale or the width changed, not at each
    // paint.
    if (m_comboRect.width() != m_lastComboWidth)
        m_elideDirty = true;
    m_lastComboWidth = m_comboRect.width();

    painter->save();
    bodyitems::drawRoundedBox(painter, m_comboRect, grey(m_enabled ? 69 : 77), grey(m_enabled ? 102 : 94));
    // The disabled grey is chosen first, so a missing action is red only in an enabled row.
    painter->setPen(!m_enabled ? grey(94) : m_found ? grey(240) : QColor(240, 120, 120));
    if (m_elideDirty) {
        m_elidedAction = bodyitems::elided(displayText(), int(m_comboRect.width() - m_comboRect.height()),
                                           painter->fontMetrics());
        m_elideDirty = false;
    }
    // The text area has the same width the name was elided to: 93 - 4 - 18 = 71, which is also 93
    // - 22. The arrow goes into the square that remains on the right.
    painter->drawText(m_comboRect.adjusted(4, 0, -(m_comboRect.height() - 4), 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_elidedAction);
    const qreal side = m_comboRect.height() - 6;
    painter->drawImage(QPointF(m_comboRect.right() - m_comboRect.height() + 5, m_comboRect.top() + 3),
                       bodyitems::scaledIcon(m_enabled ? QStringLiteral(":/Icons/ComboBox_ArrowDown.png")
                                                       : QStringLiteral(":/Icons/ComboBox_ArrowDown_Disabled.png"),
                                             QSize(int(side), int(side))));
    if (!m_enabled)
        bodyitems::drawRoundedBox(painter, m_refreshRect, grey(70), grey(98));
    else if (m_refreshPressed)
        bodyitems::drawRoundedBox(painter, m_refreshRect, grey(56), grey(99));
    else
        bodyitems::drawRoundedBox(painter, m_refreshRect, grey(62), grey(90));
    const QSize iconSize(int(m_refreshRect.width() - 6), int(m_refreshRect.height() - 6));
    if (m_enabled) {
        // A pressed button draws its icon one pixel further right and down, so it looks pushed in.
        const qreal shift = m_refreshPressed ? 1 : 0;
        painter->drawImage(QPointF(m_refreshRect.left() + 2 + shift, m_refreshRect.top() + 3 + shift),
                           bodyitems::scaledIcon(kRefreshIcon, iconSize));
    } else {
        painter->drawImage(QPointF(m_refreshRect.left() + 3, m_refreshRect.top() + 3), disabledRefreshIcon(iconSize));
    }
    painter->restore();
}

bool ActionNodeWidgetItem::hasEditor() const
{
    return true;
}

QWidget* ActionNodeWidgetItem::createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed)
{
    auto* container = new FocusWidget(nullptr);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    container->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* picker = new ActionsTreeComboBox(container);
    if (QStyle* fusion = bodyitems::fusionStyle())
        picker->setStyle(fusion);
    picker->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(picker);
    container->setStyleSheet(bodyitems::backgroundSheet(background) + pickerSheet());
    m_editor = container;
    m_picker = picker;

    m_filling = true;
    picker->fillActionsTree();
    // Starting from the current action means that leaving without a choice commits an equal
    // reference, which userSetAction ignores.
    m_pending = m_current;
    picker->selectAction(m_pending);
    m_filling = false;
    m_popupOpen = false;
    // An open popup can take the focus from the picker; the flag keeps that from counting as
    // leaving it. When the popup closes, the picker gets the focus back, so that really leaving it
    // is noticed.
    connect(picker, &ActionsTreeComboBox::popupShown, this, [this]() { m_popupOpen = true; });
    connect(picker, &ActionsTreeComboBox::popupHidden, this, [this, picker]() {
        m_popupOpen = false;
        picker->setFocus(Qt::OtherFocusReason);
    });
    connect(picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, picker]() {
        if (!m_filling)
            m_pending = picker->currentAction();
    });
    connect(picker, &ActionsTreeComboBox::focusOut, this, [this, container, onClosed]() {
        // Once the editor is closed m_editor is null, so a second focusOut commits nothing.
        if (m_popupOpen || !m_editor)
            return;
        // The choice is copied and the pointers are cleared before onClosed, because closing may
        // raise focusOut again. The action is set last, when the editor is already closed.
        const ActionSelector chosen = m_pending;
        m_editor = nullptr;
        m_picker = nullptr;
        onClosed(container);
        userSetAction(chosen);
    });

    auto* refresh = new QToolButton(container);
    refresh->setIcon(QIcon(kRefreshIcon));
    refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh->setStyleSheet(QString::fromLatin1(kRefreshButtonSheet));
    refresh->resize(m_refreshRect.size().toSize());
    layout->addWidget(refresh);
    connect(refresh, &QToolButton::clicked, this, [this, picker]() {
        // Refilling moves the picker's index. The flag keeps those moves from overwriting
        // m_pending, which selectAction needs to restore the choice.
        m_filling = true;
        refreshActionSetList();
        picker->fillActionsTree();
        picker->selectAction(m_pending);
        // An index of -1 means the refreshed list lacks the pending action.
        m_found = picker->currentIndex() >= 0;
        m_filling = false;
    });

    // Sizes and position come from the last paint, so the editor lies over the drawn combo and
    // button.
    container->setMaximumSize(int(m_comboRect.width() + m_refreshRect.width()), int(m_comboRect.height()));
    picker->setMinimumSize(m_comboRect.size().toSize());
    picker->setMaximumSize(m_comboRect.size().toSize());
    container->resize(int(m_comboRect.width() + m_refreshRect.width()), int(m_comboRect.height()));
    position = m_comboRect.topLeft();
    picker->setFocus(Qt::OtherFocusReason);
    return container;
}

void ActionNodeWidgetItem::hover(QGraphicsSceneHoverEvent* event)
{
    // A null event clears both flags.
    m_refreshHovered = event && m_refreshRect.contains(event->pos());
    m_comboHovered = event && m_comboRect.contains(event->pos());
}

bool ActionNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                      QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                      QRectF itemRect, QPointF pos, QString& toolTip)
{
    if (BaseNodeWidgetItem::hoverEnter(model, nodeId, node, event, itemRect, pos, toolTip))
        return true;
    hover(event);
    return false;
}

bool ActionNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                     QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                     QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    if (BaseNodeWidgetItem::hoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged))
        return true;
    hover(event);
    return false;
}

bool ActionNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                      QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event)
{
    // mousePress goes by these flags, so they must not survive the pointer leaving the row.
    m_refreshHovered = m_comboHovered = false;
    return BaseNodeWidgetItem::hoverLeave(model, nodeId, node, event);
}

// Uses the flags of the last hover event, not pos, to decide between combo and refresh button.
bool ActionNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                      QPointF pos)
{
    if (BaseNodeWidgetItem::mousePress(model, nodeId, node, event, itemRect, pos)) {
        // A click on the check box or remove button commits an open picker first.
        if (m_picker)
            emit m_picker->focusOut();
        return true;
    }
    if (!m_enabled)
        return false;
    if (m_comboHovered && bodyitems::inEditorScene(node)) {
        // Cleared so that another press does not open the editor again before a hover event finds
        // the combo.
        m_comboHovered = false;
        bodyitems::openEditor(node, nodeId, this);
        return false;
    }
    if (m_refreshHovered) {
        // Only marks the button, which paint then shows as pressed; the list is asked for on
        // release.
        m_refreshPressed = true;
        return true;
    }
    return false;
}

bool ActionNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                        QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    // The pressed flag alone decides here, wherever the pointer is at the release.
    if (m_refreshPressed) {
        m_refreshPressed = false;
        refreshActionSetList();
        resolveAction();
        m_elideDirty = true;
        return true;
    }
    return BaseNodeWidgetItem::mouseRelease(model, nodeId, node, event);
}
