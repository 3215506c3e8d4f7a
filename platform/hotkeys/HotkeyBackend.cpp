#include "platform/hotkeys/HotkeyBackend.h"

#include "platform/hotkeys/TestHotkeyBackend.h"
#include "platform/hotkeys/X11HotkeyBackend.h"

#include <memory>

namespace {

std::unique_ptr<HotkeyBackend>& chosen()
{
    static std::unique_ptr<HotkeyBackend> backend;
    return backend;
}

HotkeyBackend*& replacement()
{
    static HotkeyBackend* backend = nullptr;
    return backend;
}

} // namespace

HotkeyBackend& HotkeyBackend::instance()
{
    if (replacement())
        return *replacement();
    if (!chosen()) {
        if (Display* display = X11HotkeyBackend::applicationDisplay())
            chosen() = std::make_unique<X11HotkeyBackend>(display);
        else
            chosen() = std::make_unique<TestHotkeyBackend>();
    }
    return *chosen();
}

void HotkeyBackend::setInstance(HotkeyBackend* backend)
{
    replacement() = backend;
}

void HotkeyBackend::shutDownChosen()
{
    if (chosen())
        chosen()->shutDown();
}
