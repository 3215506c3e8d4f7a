#pragma once
#include "platform/hotkeys/HotkeyBackend.h"

#include <QHash>

// Keeps the registered combinations and lets tests press one.
class TestHotkeyBackend : public HotkeyBackend
{
public:
    bool registerHotkey(int id, const QKeySequence& sequence) override;
    void unregisterHotkey(int id) override;

    // Reports the hot key registered for the combination; false when none is.
    bool trigger(const QKeySequence& sequence);
    bool isRegistered(const QKeySequence& sequence) const;
    int registeredCount() const { return int(m_keys.size()); }

private:
    QHash<int, QKeyCombination> m_keys;
};
