#pragma once
#include <QWidget>

// A plain widget that tells when it gains and loses keyboard focus, before
// the base class handles the change.
class FocusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FocusWidget(QWidget* parent = nullptr);

signals:
    void focusIn();
    void focusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
