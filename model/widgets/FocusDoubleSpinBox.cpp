/*
 * Signals focus changes after the base spin box has handled them, and can trim the zeros that end
 * a value's decimals.
 */
#include "model/widgets/FocusDoubleSpinBox.h"

#include <QFocusEvent>

FocusDoubleSpinBox::FocusDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{}

void FocusDoubleSpinBox::setTrailingZerosHidden(bool hidden)
{
    if (hidden == m_trailingZerosHidden)
        return;
    m_trailingZerosHidden = hidden;
    // Setting a text of the box writes its value anew.
    setSpecialValueText(specialValueText());
}

QString FocusDoubleSpinBox::textFromValue(double value) const
{
    QString text = QDoubleSpinBox::textFromValue(value);
    if (!m_trailingZerosHidden)
        return text;
    const QString point = locale().decimalPoint();
    const QString zero = locale().zeroDigit();
    // Without a decimal point nothing is trimmed, so "100" keeps its zeros.
    const qsizetype at = text.indexOf(point);
    if (at < 0)
        return text;
    qsizetype end = text.size();
    // Stops at the point at the latest: "7.50" becomes "7.5", while "7.00" shrinks to "7." and the
    // next step drops the point too.
    while (end > at + point.size() && QStringView(text).sliced(end - zero.size(), zero.size()) == zero)
        end -= zero.size();
    if (end == at + point.size())
        end = at;
    text.truncate(end);
    return text;
}

void FocusDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusInEvent(event);
    emit focusIn();
}

void FocusDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusOutEvent(event);
    emit focusOut();
}
