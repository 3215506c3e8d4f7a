/*
 * Joins a QComboBox to a tree view that serves as its popup, and turns the view's show and hide
 * events and the box's focus events into signals. A subclass hands over its view with
 * setPopupView, opens it through openPopup and begins its own painting with drawFrame.
 */
#include "model/typepickers/TreePopupComboBox.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>

#include <algorithm>

TreePopupComboBox::TreePopupComboBox(QWidget* parent)
    : QComboBox(parent)
{}

void TreePopupComboBox::setPopupView(QTreeView* view)
{
    m_popup = view;
    // Besides making the view the popup, setView gives it the box's present model, so expansion
    // and a current entry can be set on it afterwards.
    setView(view);
    view->installEventFilter(this);
}

void TreePopupComboBox::openPopup()
{
    if (m_popupFitsEntries && m_popup && model()) {
        // The widest row with its indentation (the lists are groups and
        // their entries), the frame, and room for a scroll bar.
        int widest = 0;
        for (int g = 0; g < model()->rowCount(); ++g) {
            const QModelIndex group = model()->index(g, modelColumn());
            widest = std::max(widest, m_popup->sizeHintForIndex(group).width());
            for (int e = 0; e < model()->rowCount(group); ++e)
                widest = std::max(widest, m_popup->indentation() +
                                              m_popup->sizeHintForIndex(model()->index(e, modelColumn(), group)).width());
        }
        const int needed = widest + 2 * m_popup->frameWidth() +
                           m_popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_popup);
        // With a widest row of 180, no frame and a scroll bar of 16, the popup needs 196: a box
        // 120 wide gets a popup of at least 196, a box 240 wide one of at least 240.
        m_popup->setMinimumWidth(std::max(needed, width()));
    }
    // The call names the base class because a subclass's showPopup itself calls openPopup; a
    // virtual call here would recurse without end.
    QComboBox::showPopup();
}

void TreePopupComboBox::drawFrame(QStylePainter& painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
}

bool TreePopupComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup) {
        if (event->type() == QEvent::Show)
            emit popupShown(this);
        else if (event->type() == QEvent::Hide)
            emit popupHidden(this);
    }
    // The events are watched, not consumed: the base class decides whether they go on to the view.
    return QComboBox::eventFilter(watched, event);
}

void TreePopupComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    emit focusIn();
}

void TreePopupComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    emit focusOut();
}
