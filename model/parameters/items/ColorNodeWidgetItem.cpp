/*
 * Shows a colour as a swatch and changes it through a dialog or the clipboard. Both user paths end
 * in setColor(), which keeps the colour and its shown name in step, followed by reportUserValue().
 * Painting fixes the swatch rectangle that valueRect() hands out.
 */
#include "model/parameters/items/ColorNodeWidgetItem.h"

#include "model/editors/DarkStyleSheet.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"

#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

ColorNodeWidgetItem::ColorNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseClickableNodeWidgetItem(settings)
    , m_typed(settingsAs<ColorNodeParameterSettings>(settings))
{
    m_size = QSize(4, height);
    // m_color is still invalid here, so even black counts as different and gets its name, #000000.
    setColor(m_typed ? m_typed->defaultColor : QColor(0, 0, 0));
}

void ColorNodeWidgetItem::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    // The name leaves out the alpha part, so colours that differ only in opacity show the same
    // text.
    m_colorName = color.name().toUpper();
    requestNodeUpdate();
}

// Tries the text as Qt reads it first, such as red or #ff8000, and only then as bare digits:
// ff8000 gets a hash sign and is read again.
QColor ColorNodeWidgetItem::colorFromText(const QString& pasted)
{
    const QString text = pasted.trimmed();
    if (QColor::isValidColorName(text))
        return QColor::fromString(text);
    static const QRegularExpression kHex(QStringLiteral("\\A[0-9A-Fa-f]+\\z"));
    // The digit counts Qt accepts after a hash sign: one to four digits for each of red, green and
    // blue, or eight with alpha first. So 80FF0000 is a half-transparent red, while four or five
    // digits are refused.
    static const int kLengths[] = {3, 6, 8, 9, 12};
    const bool length = std::find(std::begin(kLengths), std::end(kLengths), text.size()) != std::end(kLengths);
    if (!text.startsWith(QLatin1Char('#')) && length && kHex.match(text).hasMatch())
        return QColor::fromString(QLatin1Char('#') + text);
    return QColor();
}

bool ColorNodeWidgetItem::pasteText(const QString& text)
{
    const QColor pasted = colorFromText(text);
    if (!pasted.isValid())
        return false;
    // setColor() does nothing for the current colour, yet the paste is still reported.
    setColor(pasted);
    reportUserValue();
    return true;
}

// The static width is shared by all rows and does not follow a later font change.
int ColorNodeWidgetItem::minimumValueWidth() const
{
    // The same for every colour row; measured once.
    static const int width = bodyitems::textExtent(QStringLiteral("#AAAAAA")) + 61;
    return width;
}

int ColorNodeWidgetItem::preferredValueWidth() const
{
    return minimumValueWidth();
}

void ColorNodeWidgetItem::paintValue(QPainter* painter, const QRectF& rect, const QRectF& captionRect)
{
    // The buttons are laid out first, and the swatch gets the rectangle that layOut() returns.
    m_swatchRect = m_buttons.layOut(rect, captionRect);
    m_buttons.paint(painter, m_enabled);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(m_swatchRect, m_color);
    // The name sits on a translucent dark plate so that it stays readable on a light swatch.
    if (m_valueHovered) {
        QRectF text = painter->fontMetrics().boundingRect(m_colorName);
        text.moveCenter(m_swatchRect.center());
        painter->setBrush(QColor(30, 30, 30, 150));
        painter->drawRoundedRect(text.adjusted(-2, -1, 2, 1), 3, 3);
        painter->setPen(QColor(250, 250, 250));
        painter->drawText(m_swatchRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, m_colorName);
    }
    painter->restore();
    // Drawn last so that the veil lies over the finished swatch.
    if (!m_enabled)
        m_buttons.paintDisabledVeil(painter, m_swatchRect);
}

bool ColorNodeWidgetItem::openDialog(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                     QMouseEvent*, QRectF, QPointF)
{
    QColorDialog dialog(nullptr);
    dialog.setStyleSheet(QStringLiteral("\nQWidget {\n   background-color: rgb(83, 83, 83);\n   color: rgb(240, 240, 240);\n}\n") +
                         sharedDarkStyleSheet());
    dialog.setCurrentColor(m_color);
    // Cancelling, or accepting the colour already stored, changes and reports nothing.
    if (ModalDialogRunner::exec(dialog) == QDialog::Accepted && dialog.currentColor() != m_color) {
        setColor(dialog.currentColor());
        reportUserValue();
    }
    return false;
}

void ColorNodeWidgetItem::copyValue()
{
    // Lower case and without alpha, so a translucent colour copied here pastes as an opaque one.
    QGuiApplication::clipboard()->setText(m_color.name());
}

void ColorNodeWidgetItem::pasteValue()
{
    // Clipboard text that names no colour leaves the row as it was.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        pasteText(data->text());
}

QString ColorNodeWidgetItem::copyToolTip() const
{
    return QStringLiteral("Copy a color to the clipboard");
}

QString ColorNodeWidgetItem::pasteToolTip() const
{
    return QStringLiteral("Paste a color from the clipboard (if it was copied)");
}
