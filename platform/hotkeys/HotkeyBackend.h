#pragma once
#include <QKeySequence>

#include <functional>

// Registers system-wide key combinations and reports when one is pressed.
// One back end serves the process: the X11 one when the application runs on
// an X server, otherwise the test back end.
class HotkeyBackend
{
public:
    using Activated = std::function<void(int id)>;

    virtual ~HotkeyBackend() = default;

    // The back end of this process, chosen on first use.
    static HotkeyBackend& instance();
    // Removes the native event filter of the chosen back end, if one was
    // chosen (at shut-down, before the application goes).
    static void shutDownChosen();
    // Replaces the process's back end (tests); null restores the choice.
    static void setInstance(HotkeyBackend* backend);

    // Grabs the combination (its first key) under the id; false when the
    // system refuses it or the sequence has no key.
    virtual bool registerHotkey(int id, const QKeySequence& sequence) = 0;
    virtual void unregisterHotkey(int id) = 0;
    // Removes the back end's native event filter (at shut-down).
    virtual void shutDown() {}
    void setActivatedCallback(Activated callback) { m_activated = std::move(callback); }

protected:
    void activate(int id)
    {
        if (m_activated)
            m_activated(id);
    }

private:
    Activated m_activated;
};
