/*
 * Filters events by type alone, whichever object they are for: a listed type returns true, which
 * ends its delivery, so KeyPress (6) stops here while MouseMove (5) is not listed and passes on.
 */
#include "link/core/UserInputBlocker.h"

#include <QEvent>
#include <algorithm>
#include <iterator>

namespace {
const QEvent::Type kBlockedEvents[] = {
    QEvent::MouseButtonPress,    // 2
    QEvent::MouseButtonRelease,  // 3
    QEvent::MouseButtonDblClick, // 4
    QEvent::KeyPress,            // 6
    QEvent::KeyRelease,          // 7
    QEvent::Wheel,               // 31
    QEvent::ShortcutOverride,    // 51
    QEvent::ContextMenu,         // 82
    QEvent::Shortcut,            // 117
};
} // namespace

bool UserInputBlocker::eventFilter(QObject*, QEvent* event)
{
    return std::find(std::begin(kBlockedEvents), std::end(kBlockedEvents), event->type()) !=
           std::end(kBlockedEvents);
}
