#include "model/typepickers/TreePopupComboBox.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>

TreePopupComboBox::TreePopupComboBox(QWidget* parent)
    : QComboBox(parent)
{}

void TreePopupComboBox::setPopupView(QTreeView* view)
{
    m_popup = view;
    setView(view);
    view->installEventFilter(this);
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
