/*
 * Paints a tinted box with an add icon at its centre, and answers enter and move events with the
 * copy action so that a drop can reach it and be passed on as a signal.
 */
#include "model/editors/DropPlaceholderWidget.h"

#include <QDragEnterEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

DropPlaceholderWidget::DropPlaceholderWidget(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("background-color: rgba(0, 100, 179, 50%); border-color: rgb(0, 100, 179); "
                                 "border-style: solid; border-width: 1px;"));
}

void DropPlaceholderWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropPlaceholderWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropPlaceholderWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    emit dragLeave();
}

void DropPlaceholderWidget::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    emit dropped(event);
}

void DropPlaceholderWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent must draw PE_Widget itself, or the sheet's
    // background and border would not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // A box of 100 by 20 gets a 20 pixel icon at (40, 0).
    const int side = qMin(32, qMin(width(), height()));
    const QRect target((width() - side) / 2, (height() - side) / 2, side, side);
    const QPixmap icon(QStringLiteral(":/CollapseWidget/Icons/add_100.png"));
    if (!icon.isNull())
        painter.drawPixmap(target, icon);
}
