#pragma once
#include <QDoubleSpinBox>

// A double spin box that also tells when it gains and loses keyboard focus; the
// settings editors remember a field's value on focus-in and report a finished
// edit on focus-out.
class FocusDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit FocusDoubleSpinBox(QWidget* parent = nullptr);

    // On: the value is written without the zeros that end its decimals
    // ("7 px", not "7.00000000 px"), as a node's Decimal row shows it; the
    // digits it has are all kept, so the text reads back as the same value.
    void setTrailingZerosHidden(bool hidden);

    QString textFromValue(double value) const override;

signals:
    void focusIn();
    void focusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_trailingZerosHidden = false;
};
