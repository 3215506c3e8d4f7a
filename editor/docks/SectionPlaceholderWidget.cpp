#include "editor/docks/SectionPlaceholderWidget.h"

#include "editor/scene/DragFormats.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>

SectionPlaceholderWidget::SectionPlaceholderWidget(const QString& mimeType, QWidget* parent)
    : QWidget(parent)
    , m_mimeType(mimeType)
{
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral("QWidget { background-color: rgba(0, 100, 179, 50%); border-color: rgb(0, 100, "
                                 "179); border-style: solid; border-width: 1px; }"));
}

void SectionPlaceholderWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(m_mimeType)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void SectionPlaceholderWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void SectionPlaceholderWidget::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(m_mimeType)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void SectionPlaceholderWidget::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass draws its style sheet's box only when asked.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

ParametersPlaceholderWidget::ParametersPlaceholderWidget(QWidget* parent)
    : SectionPlaceholderWidget(kParametersFormat, parent)
{}

VariablesPlaceholderWidget::VariablesPlaceholderWidget(const QString& mimeType, QWidget* parent)
    : SectionPlaceholderWidget(mimeType, parent)
{}
