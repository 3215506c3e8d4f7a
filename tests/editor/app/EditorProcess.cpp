/*
 * Runs a program as a child process whose home, configuration and runtime folders lie under one
 * root. The constructors make the folders and set the environment, so both come before start().
 * waitUntilShown() then polls the local server under that root until the program drops a probe
 * client, and terminate() or the destructor ends the process. Two objects with the same root meet
 * at the same server path and log file.
 */
#include "tests/editor/app/EditorProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QThread>

#include "tests/link/support/LinkTestSupport.h"
#include "tests/support/ProcessMemory.h"

EditorProcess::EditorProcess(const QString& root, const QString& tempFolder)
    : m_root(root)
{
    QDir(root).mkpath(QStringLiteral("home/.config"));
    QDir(root).mkpath(QStringLiteral("tmp"));
    QDir(root).mkpath(QStringLiteral("runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks this.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/home/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/home/.local/share"));
    env.insert(QStringLiteral("TMPDIR"), tempFolder.isEmpty() ? root + QStringLiteral("/tmp") : tempFolder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    // The link's ports of the editor move to free ones, unless the test has
    // chosen them (a test with a plug-in on the same ports).
    if (!env.contains(QStringLiteral("BRINDLEWICK_PORT_OFFSET")))
        env.insert(QStringLiteral("BRINDLEWICK_PORT_OFFSET"), QString::number(linktest::freePortOffset()));
    m_process.setProcessEnvironment(env);
    m_process.setProgram(QStringLiteral(BW_EDITOR_PROGRAM));
    // Errors go straight to the test's own error stream; standard output stays buffered for
    // readStandardOutput().
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

EditorProcess::EditorProcess(const QString& root, const QString& program, const QStringList& arguments)
    : EditorProcess(root)
{
    m_process.setProgram(program);
    m_process.setArguments(arguments);
}

EditorProcess::~EditorProcess()
{
    // Kills what a failed test left running and waits, so that the process is gone before a
    // caller's temporary root, declared earlier, is removed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool EditorProcess::start()
{
    m_process.start();
    return m_process.waitForStarted(5000);
}

QString EditorProcess::serverPathIn(const QString& root)
{
    // Offscreen there is no display in the name.
    return root + QStringLiteral("/runtime/BrindlewickPSStartupServer");
}

// Reading empties the buffer: a second call returns only what came since the first.
QByteArray EditorProcess::readStandardOutput()
{
    return m_process.readAllStandardOutput();
}

double EditorProcess::residentKilobytes() const
{
    return ::residentKilobytes(std::to_string(m_process.processId()));
}

QString EditorProcess::logFilePath() const
{
    return m_root + QStringLiteral("/home/.config/Brindlewick Software/Brindlewick/Brindlewick.log");
}

bool EditorProcess::waitUntilShown(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // A program that exits early ends the wait at once instead of using up the timeout.
    while (timer.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
        QLocalSocket probe;
        probe.connectToServer(serverPath());
        if (probe.waitForConnected(50)) {
            probe.write("raise");
            probe.flush();
            while (timer.elapsed() < timeoutMs && probe.state() != QLocalSocket::UnconnectedState)
                probe.waitForDisconnected(20);
            return probe.state() == QLocalSocket::UnconnectedState;
        }
        // A connection to a socket not yet there fails at once, so without this pause the loop
        // would spin.
        QThread::msleep(5);
    }
    return false;
}

bool EditorProcess::terminate(int timeoutMs)
{
    m_process.terminate();
    return waitForExit(timeoutMs);
}

bool EditorProcess::waitForExit(int timeoutMs)
{
    // Also false when the process had already finished before the call, not only on a timeout.
    return m_process.waitForFinished(timeoutMs);
}
