/*
 * Mirrors the shared action-set list in a two-level item model and shows one action of it as the
 * combo's current item. A combo index is only a row under a root, so the code moves the root: to a
 * set's item when an action is selected, and back to the top when the popup opens or nothing is
 * found. The tree view's current index carries the full position and is what currentAction reads.
 * Custom painting and an event filter on the view complete the picker.
 */
#include "model/pickers/ActionsTreeComboBox.h"

#include "model/pickers/ActionSetList.h"
#include "model/pickers/PickerPopupStyleSheet.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTreeView>

namespace {

QString toQString(const std::string& text)
{
    // The explicit size keeps any embedded null characters. The text is taken as UTF-8, which is
    // also what toStdString produces in currentAction on the way back.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

ActionsTreeComboBox::ActionsTreeComboBox(QWidget* parent)
    : QComboBox(parent)
{
    m_view = new QTreeView(this);
    m_view->setFrameStyle(QFrame::Plain | QFrame::NoFrame);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setStyleSheet(QString::fromLatin1(kPickerPopupStyleSheet));
    setView(m_view);
    m_view->header()->hide();
    m_view->installEventFilter(this);
}

ActionsTreeComboBox::~ActionsTreeComboBox() = default;

QColor ActionsTreeComboBox::notFoundColor()
{
    return QColor(240, 120, 120);
}

void ActionsTreeComboBox::fillActionsTree()
{
    if (m_model)
        m_model->clear();
    else
        m_model = new QStandardItemModel(this);

    InternalRefreshActionSetList();
    const QIcon setIcon(QStringLiteral(":/Icons/ActionSetIcon_100.png"));
    for (const ActionSetInfoClass& set : ActionSetList::instance()->sets()) {
        auto* setItem = new QStandardItem(setIcon, set.name());
        setItem->setBackground(QColor(56, 56, 56));
        setItem->setSelectable(false);
        for (const QString& action : set.actionNames())
            setItem->appendRow(new QStandardItem(action));
        m_model->appendRow(setItem);
    }
    setModel(m_model);
    // New rows start collapsed and the user cannot expand them, so this has to follow the filling
    // of the model.
    m_view->expandAll();
}

void ActionsTreeComboBox::selectAction(const ActionSelector& action)
{
    if (m_model) {
        InternalRefreshActionSetList();
        const ActionSetList* list = ActionSetList::instance();
        const int s = list->findSet(action.actionSetIndex, toQString(action.actionSetName));
        // The tree is a snapshot from the last fillActionsTree and the list may have been
        // refreshed since, so positions are checked against the model too.
        if (s != -1 && s < m_model->rowCount()) {
            const int a = list->set(s).findAction(action.actionIndex, toQString(action.actionName));
            QStandardItem* setItem = m_model->item(s);
            if (a != -1 && a < setItem->rowCount()) {
                // The root goes first, because setCurrentIndex counts rows under it: for set 2,
                // action 3 the root becomes item 2 and the combo index 3. The view then gets the
                // action's own index.
                setRootModelIndex(setItem->index());
                setCurrentIndex(a);
                m_view->setCurrentIndex(setItem->child(a)->index());
                setPlaceholderText(QString());
                m_unresolved = false;
                return;
            }
        }
    }
    m_unresolved = !action.actionName.empty();
    if (m_unresolved)
        setPlaceholderText(toQString(action.actionName));
    setCurrentIndex(-1);
    setRootModelIndex(QModelIndex());
    m_view->setCurrentIndex(QModelIndex());
}

ActionSelector ActionsTreeComboBox::currentAction() const
{
    const QModelIndex i = m_view->currentIndex();
    // An index without a parent is a set row, not an action.
    if (!i.isValid() || !i.parent().isValid())
        return ActionSelector(std::string(), std::string(), -1, -1);
    const QModelIndex set = i.parent();
    return ActionSelector(set.data(Qt::DisplayRole).toString().toStdString(),
                          i.data(Qt::DisplayRole).toString().toStdString(), set.row(), i.row());
}

void ActionsTreeComboBox::repolish()
{
    if (QWidget* parent = parentWidget())
        if (QStyle* parentStyle = parent->style()) {
            parentStyle->unpolish(this);
            parentStyle->polish(this);
        }
}

void ActionsTreeComboBox::showPopup()
{
    // Without this the popup would list only the actions of the set that selectAction made the
    // root.
    setRootModelIndex(QModelIndex());
    QComboBox::showPopup();
}

void ActionsTreeComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

void ActionsTreeComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    emit focusIn();
}

void ActionsTreeComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    emit focusOut();
}

void ActionsTreeComboBox::wheelEvent(QWheelEvent*) {}

bool ActionsTreeComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The view is shown and hidden along with the popup. Events are only observed here; the base
    // class still decides on them.
    if (watched == m_view) {
        if (event->type() == QEvent::Show)
            emit popupShown(this);
        else if (event->type() == QEvent::Hide)
            emit popupHidden(this);
    }
    return QComboBox::eventFilter(watched, event);
}

void ActionsTreeComboBox::paintEvent(QPaintEvent* event)
{
    if (!isEnabled()) {
        QComboBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    // The base class paint is bypassed so that text without a current item gets the not-found
    // colour.
    if (currentIndex() == -1) {
        painter.setPen(notFoundColor());
        style()->drawItemText(&painter, rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              palette(), true, placeholderText(), QPalette::NoRole);
    } else {
        style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
    }
}
