#include "platform/hotkeys/TestHotkeyBackend.h"

bool TestHotkeyBackend::registerHotkey(int id, const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return false;
    m_keys.insert(id, sequence[0]);
    return true;
}

void TestHotkeyBackend::unregisterHotkey(int id)
{
    m_keys.remove(id);
}

bool TestHotkeyBackend::trigger(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return false;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (it.value() == sequence[0]) {
            activate(it.key());
            return true;
        }
    }
    return false;
}

bool TestHotkeyBackend::isRegistered(const QKeySequence& sequence) const
{
    if (sequence.isEmpty())
        return false;
    for (const QKeyCombination& key : m_keys)
        if (key == sequence[0])
            return true;
    return false;
}
