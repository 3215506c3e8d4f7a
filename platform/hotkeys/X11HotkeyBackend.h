#pragma once
#include "platform/hotkeys/HotkeyBackend.h"

#include <QAbstractNativeEventFilter>
#include <QHash>

typedef struct _XDisplay Display;

// Hot keys on an X server: a passive grab of the key on the root window for
// each combination (also with Num Lock and Caps Lock on), and a native event
// filter that turns the grabbed key presses into activations.
class X11HotkeyBackend : public HotkeyBackend, public QAbstractNativeEventFilter
{
public:
    // The display of the running application; null when it is not on X.
    static Display* applicationDisplay();

    explicit X11HotkeyBackend(Display* display);
    ~X11HotkeyBackend() override;

    bool registerHotkey(int id, const QKeySequence& sequence) override;
    void unregisterHotkey(int id) override;
    void shutDown() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X key code and modifier mask of a combination; false when the key
    // has no X key symbol.
    bool toNative(const QKeyCombination& key, unsigned& keycode, unsigned& modifiers) const;

private:
    struct Grab
    {
        unsigned keycode;
        unsigned modifiers;
    };

    Display* m_display;
    QHash<int, Grab> m_grabs;
    bool m_filterInstalled = false;
};
