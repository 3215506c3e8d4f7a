#pragma once
#include <functional>

class QWidget;

// Brings the editor to the front before it asks the user something while
// another program (Photoshop) has the focus. On Linux the window is raised
// and activated; tests replace the step to see that it ran.
class WindowActivation
{
public:
    using Step = std::function<void(QWidget* window)>;

    static void bringToFront(QWidget* widget);
    // An empty step restores the platform's.
    static void setStep(Step step);
};
