#include "editor/window/DockTitleBar.h"

#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const int kIconSize = 18;
const int kButtonSize = 24;

} // namespace

DockTitleBar::DockTitleBar(const QString& title, QWidget* contentWidget, QWidget* bodyWidget, QWidget* parent)
    : QWidget(parent)
    , m_expandedIcon(QStringLiteral(":/Icons/opened-100.png"))
    , m_collapsedIcon(QStringLiteral(":/Icons/closed-100.png"))
    , m_contentWidget(contentWidget)
    , m_bodyWidget(bodyWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("controlHeader"));
    header->setStyleSheet(QStringLiteral(
        "QWidget#controlHeader { background: rgb(46, 46, 46); border: 1px solid rgb(56, 56, 56); }"));
    layout->addWidget(header);

    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(4, 2, 2, 0);
    headerLayout->setSpacing(2);
    m_iconLabel = new QLabel(header);
    m_titleLabel = new QLabel(title, header);
    m_titleLabel->setStyleSheet(QStringLiteral(" font: bold; background-color: transparent; "));
    m_floatButton = new QToolButton(header);
    m_floatButton->setIcon(QIcon(QStringLiteral(":/Icons/restore-100.png")));
    m_closeButton = new QToolButton(header);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/Icons/delete-100.png")));
    for (QToolButton* button : {m_floatButton, m_closeButton}) {
        button->setMaximumSize(kButtonSize, kButtonSize);
        button->setStyleSheet(QStringLiteral("background-color: transparent; border-width: 0px;"));
    }
    headerLayout->addWidget(m_iconLabel);
    headerLayout->addWidget(m_titleLabel);
    headerLayout->addStretch();
    headerLayout->addWidget(m_floatButton);
    headerLayout->addWidget(m_closeButton);

    connect(m_floatButton, &QToolButton::clicked, this, &DockTitleBar::onFloatClicked);
    connect(m_closeButton, &QToolButton::clicked, this, &DockTitleBar::onCloseClicked);
    setExpanded(true);
}

DockTitleBar::~DockTitleBar() = default;

void DockTitleBar::setExpanded(bool expanded)
{
    m_expanded = expanded;
    if (m_contentWidget)
        m_contentWidget->setMinimumHeight(0);
    const QIcon& icon = expanded ? m_expandedIcon : m_collapsedIcon;
    m_iconLabel->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize),
                                       isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                       expanded ? QIcon::On : QIcon::Off));
    if (m_contentWidget)
        m_contentWidget->setMaximumHeight(expanded ? QWIDGETSIZE_MAX : 0);
    if (m_bodyWidget)
        m_bodyWidget->setVisible(expanded);
    if (m_contentWidget)
        m_contentWidget->adjustSize();
}

void DockTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    setExpanded(!m_expanded);
}

void DockTitleBar::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
}

void DockTitleBar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void DockTitleBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The indicator follows the enabled state.
    if (event->type() == QEvent::EnabledChange)
        setExpanded(m_expanded);
}

void DockTitleBar::onFloatClicked()
{
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
        dock->setFloating(!dock->isFloating());
}

void DockTitleBar::onCloseClicked()
{
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
        dock->setVisible(!dock->isVisible());
}
