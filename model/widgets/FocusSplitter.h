#pragma once
#include <QSplitter>

// A splitter that tells when it gains and loses keyboard focus, before the
// base class handles the change.
class FocusSplitter : public QSplitter
{
    Q_OBJECT
public:
    explicit FocusSplitter(QWidget* parent = nullptr);

signals:
    void focusIn();
    void focusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
