#include "platform/hotkeys/X11HotkeyBackend.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// Num Lock and Caps Lock must not stop a hot key: each grab is made with
// every combination of the two.
const unsigned kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
const unsigned kIgnoredMask = LockMask | Mod2Mask;

// X key symbols of the Qt keys that are not plain Latin-1 characters.
struct KeyRow
{
    Qt::Key key;
    KeySym symbol;
};

const KeyRow kSpecialKeys[] = {
    {Qt::Key_Escape, XK_Escape},   {Qt::Key_Tab, XK_Tab},         {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Return, XK_Return},   {Qt::Key_Enter, XK_KP_Enter},  {Qt::Key_Insert, XK_Insert},
    {Qt::Key_Delete, XK_Delete},   {Qt::Key_Pause, XK_Pause},     {Qt::Key_Print, XK_Print},
    {Qt::Key_Home, XK_Home},       {Qt::Key_End, XK_End},         {Qt::Key_Left, XK_Left},
    {Qt::Key_Up, XK_Up},           {Qt::Key_Right, XK_Right},     {Qt::Key_Down, XK_Down},
    {Qt::Key_PageUp, XK_Page_Up},  {Qt::Key_PageDown, XK_Page_Down}, {Qt::Key_Space, XK_space},
};

// Private event filters see xcb events; the key press layout is the X
// protocol's.
const uint8_t kKeyPressType = XCB_KEY_PRESS;

} // namespace

Display* X11HotkeyBackend::applicationDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

X11HotkeyBackend::X11HotkeyBackend(Display* display)
    : m_display(display)
{
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filterInstalled = true;
    }
}

X11HotkeyBackend::~X11HotkeyBackend()
{
    for (int id : m_grabs.keys())
        unregisterHotkey(id);
    shutDown();
}

void X11HotkeyBackend::shutDown()
{
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    m_filterInstalled = false;
}

bool X11HotkeyBackend::toNative(const QKeyCombination& key, unsigned& keycode, unsigned& modifiers) const
{
    const Qt::Key qtKey = key.key();
    KeySym symbol = NoSymbol;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        symbol = XK_F1 + (qtKey - Qt::Key_F1);
    else if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
        // Latin-1 keys share their code with the X key symbol (lower case).
        symbol = QChar(int(qtKey)).toLower().unicode();
    for (const KeyRow& row : kSpecialKeys)
        if (row.key == qtKey)
            symbol = row.symbol;
    if (symbol == NoSymbol || !m_display)
        return false;
    keycode = XKeysymToKeycode(m_display, symbol);
    if (keycode == 0)
        return false;
    const Qt::KeyboardModifiers qtModifiers = key.keyboardModifiers();
    modifiers = 0;
    if (qtModifiers & Qt::ShiftModifier)
        modifiers |= ShiftMask;
    if (qtModifiers & Qt::ControlModifier)
        modifiers |= ControlMask;
    if (qtModifiers & Qt::AltModifier)
        modifiers |= Mod1Mask;
    if (qtModifiers & Qt::MetaModifier)
        modifiers |= Mod4Mask;
    return true;
}

namespace {

// A refused grab is reported asynchronously; this handler records it
// instead of ending the program.
bool g_grabFailed = false;

int onGrabError(Display*, XErrorEvent* error)
{
    if (error->error_code == BadAccess)
        g_grabFailed = true;
    return 0;
}

} // namespace

bool X11HotkeyBackend::registerHotkey(int id, const QKeySequence& sequence)
{
    unsigned keycode = 0;
    unsigned modifiers = 0;
    if (sequence.isEmpty() || !toNative(sequence[0], keycode, modifiers))
        return false;
    unregisterHotkey(id);
    const Window root = DefaultRootWindow(m_display);
    XSync(m_display, False);
    g_grabFailed = false;
    XErrorHandler previous = XSetErrorHandler(onGrabError);
    for (unsigned lock : kLockVariants)
        XGrabKey(m_display, int(keycode), modifiers | lock, root, True, GrabModeAsync, GrabModeAsync);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    if (g_grabFailed) {
        for (unsigned lock : kLockVariants)
            XUngrabKey(m_display, int(keycode), modifiers | lock, root);
        XSync(m_display, False);
        return false;
    }
    m_grabs.insert(id, Grab{keycode, modifiers});
    return true;
}

void X11HotkeyBackend::unregisterHotkey(int id)
{
    const auto it = m_grabs.find(id);
    if (it == m_grabs.end())
        return;
    const Window root = DefaultRootWindow(m_display);
    for (unsigned lock : kLockVariants)
        XUngrabKey(m_display, int(it->keycode), it->modifiers | lock, root);
    XSync(m_display, False);
    m_grabs.erase(it);
}

bool X11HotkeyBackend::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != kKeyPressType)
        return false;
    auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
    const unsigned state = press->state & ~kIgnoredMask & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask);
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
        if (it->keycode == press->detail && it->modifiers == state) {
            activate(it.key());
            return true;
        }
    }
    return false;
}
