/*
 * Raises and activates the top-level window that holds a given widget, or hands that window to a
 * replacement step.
 */
#include "editor/main/WindowActivation.h"

#include <QWidget>

namespace {

WindowActivation::Step& installedStep()
{
    // Constructed on first use, empty until setStep fills it.
    static WindowActivation::Step step;
    return step;
}

void raiseAndActivate(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

void WindowActivation::bringToFront(QWidget* widget)
{
    if (!widget)
        return;
    QWidget* window = widget->window();
    if (installedStep())
        installedStep()(window);
    else
        raiseAndActivate(window);
}

void WindowActivation::setStep(Step step)
{
    installedStep() = std::move(step);
}
