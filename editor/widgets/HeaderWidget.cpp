/*
 * Draws a clickable row whose arrow and caption colour show whether a section is open. A press
 * records its position, moves compare against it to report a drag, and the release announces the
 * new state and then applies it through setExpanded. The caption is white while expanded or under
 * the pointer, and grey otherwise after the pointer leaves.
 */
#include "editor/widgets/HeaderWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

const QString kWhiteCaption = QStringLiteral("QLabel { color: rgb(255, 255, 255); }");
const QString kGreyCaption = QStringLiteral("QLabel { color: rgb(220, 220, 220); }");
const int kArrowSize = 22;

// Loaded once and shared by every header of the process.
const QIcon& expandedIcon()
{
    // Created on the first call, not as a global, because pixmaps need the application object to
    // exist.
    static const QIcon icon(QStringLiteral(":/CollapseWidget/Icons/arrow_expanded_100.png"));
    return icon;
}

const QIcon& collapsedIcon()
{
    static const QIcon icon(QStringLiteral(":/CollapseWidget/Icons/arrow_collapsed_100.png"));
    return icon;
}

} // namespace

HeaderWidget::HeaderWidget(QWidget* parent, const QString& caption)
    : QWidget(parent)
    , m_arrowLabel(new QLabel(this))
    , m_iconLabel(new QLabel(this))
    , m_captionLabel(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_arrowLabel);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_captionLabel);
    layout->addStretch();
    m_captionLabel->setTextFormat(Qt::PlainText);
    QFont bold = m_captionLabel->font();
    bold.setBold(true);
    m_captionLabel->setFont(bold);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_captionLabel->setStyleSheet(kGreyCaption);
    setCaption(caption);
    setExpanded(false);
}

void HeaderWidget::setCaption(const QString& caption)
{
    m_captionText = caption;
    m_captionLabel->setText(caption);
}

// Emits no signal, so code can set the state without triggering the slots of a click.
void HeaderWidget::setExpanded(bool expanded)
{
    m_expanded = expanded;
    // The enabled state is read at this moment to choose the arrow's look.
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QIcon& icon = expanded ? expandedIcon() : collapsedIcon();
    m_arrowLabel->setPixmap(
        icon.pixmap(QSize(kArrowSize, kArrowSize), mode, expanded ? QIcon::On : QIcon::Off));
    if (expanded) {
        m_captionLabel->setContentsMargins(3, 3, 1, 1);
        m_captionLabel->setStyleSheet(kWhiteCaption);
    } else {
        // The colour is left alone: after a click the pointer is usually still over the row, and
        // leaveEvent turns the caption grey.
        m_captionLabel->setContentsMargins(0, 0, 0, 0);
    }
}

void HeaderWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->position().toPoint();
    m_pressed = true;
}

void HeaderWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is horizontal plus vertical, so 6 right and 5 down count as 11. The signal
    // repeats with each further move past the distance while the button is held.
    if (m_pressed &&
        (event->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance())
        emit widgetStartDragging(m_pressPosition);
}

void HeaderWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    const bool expanded = !m_expanded;
    // Emitted before the state changes: a slot gets the new value as argument, while isExpanded()
    // still returns the old one. A setExpanded call made in a slot is overridden by the next line.
    emit widgetClicked(expanded);
    setExpanded(expanded);
}

void HeaderWidget::enterEvent(QEnterEvent* event)
{
    if (!m_expanded)
        m_captionLabel->setStyleSheet(kWhiteCaption);
    QWidget::enterEvent(event);
}

void HeaderWidget::leaveEvent(QEvent* event)
{
    if (!m_expanded)
        m_captionLabel->setStyleSheet(kGreyCaption);
    QWidget::leaveEvent(event);
}
