#include "platform/hotkeys/GlobalHotkey.h"

#include "platform/hotkeys/HotkeyBackend.h"

#include <QHash>
#include <QPointer>

namespace {

int g_nextId = 1;

// The hot keys by id, for the back end's one callback.
QHash<int, QPointer<GlobalHotkey>>& hotkeys()
{
    static QHash<int, QPointer<GlobalHotkey>> map;
    return map;
}

void ensureCallback()
{
    HotkeyBackend::instance().setActivatedCallback([](int id) {
        if (GlobalHotkey* hotkey = hotkeys().value(id))
            emit hotkey->activated();
    });
}

} // namespace

GlobalHotkey::GlobalHotkey(const QKeySequence& sequence, QObject* parent)
    : QObject(parent)
    , m_sequence(sequence)
    , m_id(g_nextId++)
{
    hotkeys().insert(m_id, this);
}

GlobalHotkey::~GlobalHotkey()
{
    setRegistered(false);
    hotkeys().remove(m_id);
}

bool GlobalHotkey::setRegistered(bool registered)
{
    if (registered == m_registered)
        return true;
    HotkeyBackend& backend = HotkeyBackend::instance();
    if (!registered) {
        backend.unregisterHotkey(m_id);
        m_registered = false;
        return true;
    }
    ensureCallback();
    m_registered = backend.registerHotkey(m_id, m_sequence);
    return m_registered;
}
