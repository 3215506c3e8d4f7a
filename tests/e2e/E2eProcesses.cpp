#include "tests/e2e/E2eProcesses.h"

#include <algorithm>
#include <vector>

#include <sched.h>
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include "tests/link/support/LinkTestSupport.h"

E2eUser::E2eUser()
    : m_offset(linktest::freePortOffset())
{
    for (const char* folder : {"home/.config", "home/.local/share", "tmp", "runtime"})
        QDir().mkpath(m_root.filePath(QString::fromLatin1(folder)));
    QFile::setPermissions(m_root.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcessEnvironment E2eUser::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", path("home"));
    env.insert("XDG_CONFIG_HOME", path("home/.config"));
    env.insert("XDG_DATA_HOME", path("home/.local/share"));
    env.insert("TMPDIR", path("tmp"));
    env.insert("XDG_RUNTIME_DIR", path("runtime"));
    env.insert("BRINDLEWICK_PORT_OFFSET", QString::number(m_offset));
    // The link's time-outs (a plug-in silent for 2 s is not responding, a
    // start unanswered after 5 s failed, a silent connection is dropped after
    // its 2 s handshake) three times as long: a quiet machine needs a small
    // part of them, and one loaded by other work starves both programs for
    // seconds at a time, which the link would take for a plug-in gone. Not
    // longer: a flood's silent connections are held for the handshake
    // time-out, and five times as long keeps a table at a hard limit full
    // for the whole flood. A case that needs them shorter or at their length
    // says so in its own extra environment.
    env.insert("BRINDLEWICK_LINK_TIME_PERCENT", "300");
    return env;
}

namespace {

QProcessEnvironment withExtra(QProcessEnvironment env, const QProcessEnvironment& extra)
{
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    return env;
}

} // namespace

void E2eUser::prepare(QProcess& process, const QProcessEnvironment& extra) const
{
    process.setProcessEnvironment(withExtra(environment(), extra));
    if (m_descriptorSoftLimit > 0 || m_descriptorHardLimit > 0 || m_oneProcessor) {
        const rlim_t soft = static_cast<rlim_t>(m_descriptorSoftLimit);
        const rlim_t hard = static_cast<rlim_t>(m_descriptorHardLimit);
        cpu_set_t processors;
        CPU_ZERO(&processors);
        if (m_oneProcessor && sched_getaffinity(0, sizeof processors, &processors) == 0) {
            // One of those the test may use, picked by the user's port offset
            // so that tests run side by side do not all share the same one.
            std::vector<int> allowed;
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
                if (CPU_ISSET(cpu, &processors))
                    allowed.push_back(cpu);
            if (!allowed.empty()) {
                CPU_ZERO(&processors);
                CPU_SET(allowed[std::size_t(m_offset / 10) % allowed.size()], &processors);
            }
        }
        const bool oneProcessor = m_oneProcessor;
        // Runs in the child between fork and exec: only calls safe there.
        process.setChildProcessModifier([soft, hard, oneProcessor, processors] {
            if (oneProcessor)
                sched_setaffinity(0, sizeof processors, &processors);
            rlimit limits{};
            if (getrlimit(RLIMIT_NOFILE, &limits) != 0)
                return;
            if (hard > 0 && hard <= limits.rlim_max) {
                limits.rlim_max = hard;
                limits.rlim_cur = hard;
            }
            if (soft > 0 && soft <= limits.rlim_max)
                limits.rlim_cur = soft;
            setrlimit(RLIMIT_NOFILE, &limits);
        });
    }
}

PsHostProcess::PsHostProcess(const E2eUser& user, const QStringList& arguments,
                             const QProcessEnvironment& extra)
{
    user.prepare(m_process, extra);
    m_process.start(QStringLiteral(BW_PSHOST_EXE), arguments);
    m_process.waitForStarted(5000);
}

PsHostProcess::~PsHostProcess()
{
    stop();
}

void PsHostProcess::stop(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(timeoutMs))
            kill();
    }
}

QString PsHostProcess::errorText()
{
    m_error += QString::fromUtf8(m_process.readAllStandardError());
    return m_error;
}

bool PsHostProcess::waitForErrorText(const QString& text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!errorText().contains(text) && timer.elapsed() < timeoutMs)
        m_process.waitForReadyRead(50);
    return errorText().contains(text);
}

void PsHostProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

DrivenEditor::DrivenEditor(const E2eUser& user, const QProcessEnvironment& extra)
{
    user.prepare(m_process, extra);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral(BW_DRIVEN_EDITOR), QStringList());
    m_process.waitForStarted(5000);
}

DrivenEditor::~DrivenEditor()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void DrivenEditor::kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString DrivenEditor::errorText()
{
    m_error += QString::fromUtf8(m_process.readAllStandardError());
    return m_error;
}

QString DrivenEditor::state()
{
    const QString errors = errorText().right(2000);
    if (m_process.state() == QProcess::NotRunning)
        return QStringLiteral("the editor ended (exit code %1): %2").arg(m_process.exitCode()).arg(errors);
    return QStringLiteral("the editor runs: %1").arg(errors);
}

void DrivenEditor::send(const QString& command)
{
    m_process.write((command + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(1000);
}

bool DrivenEditor::readLine(int timeoutMs)
{
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(timeoutMs))
            return false;
    }
    m_lines << QString::fromUtf8(m_process.readLine()).chopped(1);
    return true;
}

QString DrivenEditor::waitFor(const QString& prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        while (m_position < m_lines.size()) {
            const QString line = m_lines.at(m_position++);
            if (line.startsWith(prefix))
                return line;
        }
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || !readLine(left))
            return QString();
    }
}

bool DrivenEditor::waitForCount(const QString& prefix, int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const auto seen = std::count_if(m_lines.cbegin(), m_lines.cend(),
                                        [&](const QString& line) { return line.startsWith(prefix); });
        if (seen >= count)
            return true;
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || !readLine(left))
            return false;
    }
}

bool DrivenEditor::waitUntilLinked(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        send("link");
        if (waitFor("link ", 2000) == QLatin1String("link 1"))
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool DrivenEditor::quit(int timeoutMs)
{
    send("quit");
    // A clean end: a sanitizer that found a fault at exit ends the program
    // with a status of its own.
    return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

bool DrivenEditor::waitForExit(int timeoutMs)
{
    // What it still writes is kept for lines().
    QElapsedTimer timer;
    timer.start();
    while (m_process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
        readLine(50);
    while (m_process.canReadLine())
        readLine(0);
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}
