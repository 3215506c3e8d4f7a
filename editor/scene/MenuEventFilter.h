#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;

// On an add-node menu: Tab, Up and Down give the search field the keyboard
// focus and still reach the menu.
class MenuEventFilter : public QObject
{
    Q_OBJECT

public:
    MenuEventFilter(QObject* parent, QLineEdit* search);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> m_search;
};
