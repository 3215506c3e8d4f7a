#pragma once
#include <QTextEdit>

// A rich-text edit that tells, after the base class handled it, when it gains
// and loses keyboard focus; the editor window records an edit of its
// description between the two.
class FocusTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit FocusTextEdit(QWidget* parent = nullptr);

signals:
    void focusIn(FocusTextEdit* edit);
    void focusOut(FocusTextEdit* edit);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
