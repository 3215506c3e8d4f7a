#pragma once

class QApplication;

namespace canvastest {

// The one QApplication of a test process (the offscreen platform is set by the
// test runner), created on first use.
QApplication& application();

} // namespace canvastest
