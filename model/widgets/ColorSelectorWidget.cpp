/*
 * Paints a colour swatch with an optional hex text and lets a left press on the swatch choose
 * another colour. The press asks a chooser shared by all selectors, or a modal dialog when none is
 * installed, and the answer passes through setColor(), which updates the text, repaints and
 * signals. The size hint is cached, so changes to what it depends on must recompute it.
 */
#include "model/widgets/ColorSelectorWidget.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
// The dark look of the editor's dialogs.
const char* const kDarkWidgetStyleSheet =
    "\nQWidget {\n   background-color: rgb(83, 83, 83);\n   color: rgb(240, 240, 240);\n}\n";

std::optional<QColor> askWithColorDialog(const QColor& current)
{
    QColorDialog dialog;
    dialog.setStyleSheet(QString::fromLatin1(kDarkWidgetStyleSheet));
    dialog.setCurrentColor(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.currentColor();
}

// A function-local static, empty until setColorChooser() fills it; an empty function selects the
// built-in dialog.
ColorSelectorWidget::ColorChooser& installedChooser()
{
    static ColorSelectorWidget::ColorChooser chooser;
    return chooser;
}
} // namespace

ColorSelectorWidget::ColorSelectorWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(22);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    updateSizeHint();
}

void ColorSelectorWidget::setColor(const QColor& color)
{
    m_color = color;
    // Each channel becomes two hex digits padded with zero, so (255, 128, 0) gives "#ff8000".
    // Alpha isn't part of the text.
    m_text = QStringLiteral("#%1%2%3")
                 .arg(color.red(), 2, 16, QLatin1Char('0'))
                 .arg(color.green(), 2, 16, QLatin1Char('0'))
                 .arg(color.blue(), 2, 16, QLatin1Char('0'));
    update();
    emit colorChanged(color);
}

void ColorSelectorWidget::setTextVisible(bool visible)
{
    m_textVisible = visible;
    updateSizeHint();
    updateGeometry();
}

void ColorSelectorWidget::updateSizeHint()
{
    // Measured on a fixed sample, so the hint doesn't change with the colour. With the text hidden
    // it is 30 + 2 = 32 wide and max(20, 22) = 22 high.
    const int textWidth = m_textVisible ? fontMetrics().horizontalAdvance(QStringLiteral("#000000")) + 7 : 2;
    m_cachedSizeHint = QSize(m_swatchWidth + textWidth, std::max(m_swatchHeight, 22));
}

void ColorSelectorWidget::setColorChooser(ColorChooser chooser)
{
    installedChooser() = std::move(chooser);
}

QRect ColorSelectorWidget::swatchRect() const
{
    // Centred vertically: a height of 22 puts the top at (22 - 20) / 2 = 1, a height of 30 at 5.
    return QRect(1, (height() - m_swatchHeight) / 2, m_swatchWidth, std::min(m_swatchHeight, height()));
}

void ColorSelectorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool enabled = isEnabled();
    painter.setPen(QPen(enabled ? Qt::black : Qt::darkGray, 1));
    // A disabled selector hides its colour behind light gray, but m_color is kept.
    painter.setBrush(enabled ? m_color : QColor(Qt::lightGray));
    painter.drawRect(swatchRect());
    if (!m_textVisible)
        return;
    QStyleOption option;
    option.initFrom(this);
    const QRect textRect(m_swatchWidth + 6, 0, width() - m_swatchWidth - 6, height());
    style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, option.palette, enabled,
                          m_text, QPalette::WindowText);
}

void ColorSelectorWidget::mousePressEvent(QMouseEvent* event)
{
    const QRect swatch = swatchRect();
    const QPoint pos = event->position().toPoint();
    const bool inside =
        pos.x() >= 0 && pos.x() < m_swatchWidth && pos.y() >= swatch.top() && pos.y() <= swatch.bottom();
    if (event->button() != Qt::LeftButton || !inside)
        return;
    event->accept();
    const ColorChooser& chooser = installedChooser();
    const std::optional<QColor> chosen = chooser ? chooser(m_color) : askWithColorDialog(m_color);
    if (!chosen)
        return;
    // Emitted before setColor(), so handlers still read the old colour from color(); colorChanged
    // follows, even when the same colour was accepted.
    if (*chosen != m_color)
        emit userColorChanged(m_color, *chosen);
    setColor(*chosen);
}
