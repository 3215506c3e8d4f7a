#pragma once
#include <QLineEdit>

// A line edit that also tells when it gains and loses keyboard focus; the
// settings editors remember a field's value on focus-in and report a finished
// edit on focus-out.
class FocusLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FocusLineEdit(QWidget* parent = nullptr);

signals:
    void focusIn();
    void focusOut();
    // Emitted just before and just after the context menu runs, so that a
    // focus-out caused by the menu can be told apart from a real one.
    void beforeContextMenu();
    void afterContextMenu();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
