#pragma once
// Installed on the application object while a start request waits: swallows
// the user's input (mouse buttons, keys, wheel, shortcuts, context menus) to
// every window, so nothing typed during the wait reaches the editor, while
// paint, timer, mouse-move and window events pass.
#include <QObject>

class UserInputBlocker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
