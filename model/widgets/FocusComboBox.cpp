#include "model/widgets/FocusComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>

FocusComboBox::FocusComboBox(QWidget* parent)
    : QComboBox(parent)
{
    view()->installEventFilter(this);
}

void FocusComboBox::showPopup()
{
    m_popupVisible = true;
    QComboBox::showPopup();
    emit popupShown();
}

void FocusComboBox::hidePopup()
{
    QComboBox::hidePopup();
    m_popupVisible = false;
    emit popupHidden();
}

void FocusComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    emit focusIn();
}

void FocusComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Opening the popup moves focus to its view; that is still an edit of
    // this field.
    if (event->reason() == Qt::PopupFocusReason || m_popupVisible)
        return;
    emit focusOut();
}

bool FocusComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::FocusOut) {
        // The popup lost focus to something other than the combo box itself.
        QWidget* next = QApplication::focusWidget();
        if (next != this && !isAncestorOf(next) && !m_popupVisible)
            emit focusOut();
    }
    return QComboBox::eventFilter(watched, event);
}
