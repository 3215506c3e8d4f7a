#pragma once
#include <QSpinBox>

// A spin box that also tells when it gains and loses keyboard focus; the
// settings editors remember a field's value on focus-in and report a finished
// edit on focus-out.
class FocusSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit FocusSpinBox(QWidget* parent = nullptr);

signals:
    void focusIn();
    void focusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
