// The X11 back end under an X server of the test's own: a grabbed
// combination pressed through XTest reaches its hot key, also with Num Lock
// on; other combinations and released grabs do not.
#include "platform/hotkeys/GlobalHotkey.h"
#include "platform/hotkeys/HotkeyBackend.h"
#include "platform/hotkeys/X11HotkeyBackend.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <unistd.h>

namespace {

bool g_haveServer = false;
QString g_skipReason;

void pressCombination(Display* display, const QList<KeySym>& keys)
{
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, CurrentTime);
    XFlush(display);
}

// Waits until the hits reach the expected count (or the time runs out).
int waitForHits(const int& hits, int expected, int timeoutMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (hits < expected && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A little longer, to see that nothing more arrives.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return hits;
}

class X11Hotkeys : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!g_haveServer)
            GTEST_SKIP() << g_skipReason.toStdString();
        m_display = X11HotkeyBackend::applicationDisplay();
        ASSERT_NE(m_display, nullptr);
        ASSERT_NE(dynamic_cast<X11HotkeyBackend*>(&HotkeyBackend::instance()), nullptr);
    }
    Display* m_display = nullptr;
};

TEST_F(X11Hotkeys, GrabbedCombinationReachesItsHotkey)
{
    GlobalHotkey hotkey(QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    int hits = 0;
    QObject::connect(&hotkey, &GlobalHotkey::activated, [&] { ++hits; });
    ASSERT_TRUE(hotkey.setRegistered(true));
    pressCombination(m_display, {XK_Control_L, XK_Alt_L, XK_k});
    EXPECT_EQ(waitForHits(hits, 1), 1);
    // Another combination on the same key is not ours.
    pressCombination(m_display, {XK_Control_L, XK_k});
    EXPECT_EQ(waitForHits(hits, 2, 400), 1);
    hotkey.setRegistered(false);
    pressCombination(m_display, {XK_Control_L, XK_Alt_L, XK_k});
    EXPECT_EQ(waitForHits(hits, 2, 400), 1);
}

TEST_F(X11Hotkeys, FunctionKeyWithNumLockOnStillActivates)
{
    GlobalHotkey hotkey(QKeySequence(QStringLiteral("Shift+F7")));
    int hits = 0;
    QObject::connect(&hotkey, &GlobalHotkey::activated, [&] { ++hits; });
    ASSERT_TRUE(hotkey.setRegistered(true));
    pressCombination(m_display, {XK_Num_Lock});
    pressCombination(m_display, {XK_Shift_L, XK_F7});
    pressCombination(m_display, {XK_Num_Lock});
    EXPECT_EQ(waitForHits(hits, 1), 1);
}

// Starts an X server of the test's own; false with the reason when none can
// run here.
bool startServer(QProcess& server, QString& display)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        g_skipReason = QStringLiteral("no Xvfb on this machine (install the xvfb package)");
        return false;
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        display = QStringLiteral(":%1").arg(200 + (getpid() + attempt * 7) % 500);
        server.start(xvfb, {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            // The probe is the first client: without this the server
                            // resets when it leaves, and the next client is refused.
                            QStringLiteral("-noreset")});
        if (!server.waitForStarted(3000))
            continue;
        // The display is ours only when the server's lock file names our
        // server: a display already served by another process makes this
        // one exit, and probing it would reach the other.
        const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(display.mid(1));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000 && server.state() == QProcess::Running) {
            QFile lockFile(lock);
            const bool ours = lockFile.open(QIODevice::ReadOnly) &&
                              lockFile.readAll().trimmed().toLongLong() == server.processId();
            Display* probe = ours ? XOpenDisplay(display.toLocal8Bit().constData()) : nullptr;
            if (probe) {
                XCloseDisplay(probe);
                return true;
            }
            QThread::msleep(50);
        }
        server.kill();
        server.waitForFinished(2000);
    }
    g_skipReason = QStringLiteral("Xvfb did not start");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QProcess server;
    QString display;
    // Listing the tests needs no server.
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    if (!listing && startServer(server, display)) {
        qputenv("DISPLAY", display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        g_haveServer = true;
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        int xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
        if (g_haveServer && !XTestQueryExtension(X11HotkeyBackend::applicationDisplay(), &xtestEvent, &xtestError,
                                                 &major, &minor)) {
            g_haveServer = false;
            g_skipReason = QStringLiteral("the X server has no XTest extension");
        }
        result = RUN_ALL_TESTS();
    }
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(3000))
            server.kill();
        server.waitForFinished(2000);
    }
    return result;
}
