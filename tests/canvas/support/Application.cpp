#include "tests/canvas/support/Application.h"

#include <QtWidgets/QApplication>

namespace canvastest {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "canvas_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own process-wide objects (input devices among them)
    // are torn down at exit and must not outlive a destroyed application.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace canvastest
