#pragma once
#include <QComboBox>

// A combo box that also tells when it gains and loses keyboard focus and when
// its popup list opens and closes. Focus moving into the popup is not a real
// focus-out: the popup's own view is watched so that leaving the popup for
// another widget still reports one.
class FocusComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FocusComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    void focusIn();
    void focusOut();
    void popupShown();
    void popupHidden();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_popupVisible = false;
};
