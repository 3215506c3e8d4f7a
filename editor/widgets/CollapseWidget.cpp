#include "editor/widgets/CollapseWidget.h"

#include "editor/widgets/HeaderWidget.h"

#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOption>
#include <QToolButton>

namespace {

int g_collapsedHeight = -1;
const int kIconSize = 14;

const QIcon& duplicateIcon()
{
    static const QIcon icon(QStringLiteral(":/CollapseWidget/Icons/duplicate_icon_100.png"));
    return icon;
}

const QIcon& deleteIcon()
{
    static const QIcon icon(QStringLiteral(":/CollapseWidget/Icons/delete_100.png"));
    return icon;
}

} // namespace

CollapseWidget::CollapseWidget(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_mainLayout(new QGridLayout(this))
    , m_header(new HeaderWidget(this, caption))
    , m_duplicateButton(new QToolButton(this))
    , m_deleteButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("CollapseWidgetHeader"));
    setAcceptDrops(true);
    setContentsMargins(3, 3, 3, 3);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_mainLayout->setHorizontalSpacing(0);
    m_mainLayout->setVerticalSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_duplicateButton->setIcon(duplicateIcon());
    m_deleteButton->setIcon(deleteIcon());
    m_mainLayout->addWidget(m_header, 0, 0);
    m_mainLayout->addWidget(m_duplicateButton, 0, 1);
    m_mainLayout->addWidget(m_deleteButton, 0, 2);
    m_mainLayout->setRowMinimumHeight(1, 1);
    m_mainLayout->setColumnMinimumWidth(3, 5);

    connect(m_header, &HeaderWidget::widgetClicked, this, &CollapseWidget::onHeaderClicked);
    connect(m_header, &HeaderWidget::widgetStartDragging, this, &CollapseWidget::onHeaderWidgetStartDragging);
    connect(m_duplicateButton, &QToolButton::clicked, this, &CollapseWidget::duplicateButtonClicked);
    connect(m_deleteButton, &QToolButton::clicked, this, &CollapseWidget::deleteButtonClicked);

    if (g_collapsedHeight < 0)
        g_collapsedHeight = sizeHint().height();
}

int CollapseWidget::collapsedHeight()
{
    return g_collapsedHeight;
}

void CollapseWidget::ensureBody()
{
    if (m_body)
        return;
    m_body = new QScrollArea(this);
    m_body->setObjectName(QStringLiteral("CollapseWidgetBody"));
    m_body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_body->setMinimumHeight(0);
    m_body->setMaximumHeight(0);
    m_mainLayout->addWidget(m_body, 2, 0, 1, m_columnCount);
}

bool CollapseWidget::isExpanded() const
{
    return m_header->isExpanded();
}

void CollapseWidget::setContentLayout(QLayout* layout)
{
    ensureBody();
    delete m_body->layout();
    m_body->setLayout(layout);
    applyHeights(isExpanded());
}

void CollapseWidget::applyHeights(bool expanded)
{
    const int bodyHeight = (expanded && m_body && m_body->layout()) ? m_body->layout()->sizeHint().height() : 0;
    setMinimumHeight(g_collapsedHeight + bodyHeight);
    setMaximumHeight(g_collapsedHeight + bodyHeight);
    if (m_body)
        m_body->setMaximumHeight(bodyHeight);
}

void CollapseWidget::onHeaderClicked(bool expanding)
{
    if (expanding) {
        emit aboutToExpand();
        ensureBody();
    }
    applyHeights(expanding);
}

void CollapseWidget::setIcon(const QIcon& icon)
{
    m_header->iconLabel()->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize), QIcon::Normal, QIcon::On));
}

void CollapseWidget::setTitle(const QString& title)
{
    m_header->setCaption(title);
}

void CollapseWidget::onHeaderWidgetStartDragging(QPoint shiftPos)
{
    emit dragStarted(m_header->mapTo(this, shiftPos));
}

void CollapseWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_dragMimeFormat.isEmpty() && event->mimeData()->hasFormat(m_dragMimeFormat)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        emit draggingOver();
    }
}

void CollapseWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CollapseWidget::dropEvent(QDropEvent* event)
{
    event->ignore();
    QWidget::dropEvent(event);
    if (!event->isAccepted() && !m_dragMimeFormat.isEmpty() && event->mimeData()->hasFormat(m_dragMimeFormat)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CollapseWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
