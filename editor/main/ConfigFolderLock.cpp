#include "editor/main/ConfigFolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filesystem/RegularFileRead.h"
#include "platform/waits/InterruptedWaits.h"

namespace {

// Times the lock is tried again when its file was replaced between the open
// and the lock (the holder removed it as it quit).
constexpr int kLockAttempts = 5;
// What is read of another editor's lock file for the message.
constexpr ssize_t kMostInfoBytes = 512;

// Same file: the lock was taken on the file that the path names now, not on
// one that its holder removed on the way out.
bool namesOpenFile(const QByteArray& path, int fd)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// What is under the name when it is not a regular file ("it is a folder, not
// a regular file"); empty otherwise.
QString notRegularReason(const QByteArray& path)
{
    std::string nothing;
    const FileReadResult look = readRegularFileStart(path.toStdString(), UINT64_MAX, 0, nothing);
    return look.outcome == FileReadOutcome::NotRegular ? QString::fromLocal8Bit(look.reason.c_str()) : QString();
}

// The holder's "<pid>\n<host>\n" as far as it has been written.
void readHolder(int fd, qint64& pid, QString& host)
{
    char buffer[kMostInfoBytes];
    const ssize_t got = waits::pread(fd, buffer, sizeof buffer, 0);
    if (got <= 0)
        return;
    const QList<QByteArray> lines = QByteArray(buffer, got).split('\n');
    bool ok = false;
    const qint64 number = lines.value(0).trimmed().toLongLong(&ok);
    if (ok && number > 0)
        pid = number;
    // Only a name a user can read reaches the message and the log: a line
    // with control characters (an escape sequence) is left out whole.
    const QString named = QString::fromUtf8(lines.value(1).trimmed());
    const bool printable = std::all_of(named.begin(), named.end(), [](QChar c) { return c.isPrint(); });
    host = printable ? named : QString();
}

void writeHolder(int fd)
{
    const QByteArray info = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n';
    // Only for the message another editor shows: the lock is the flock, so
    // a failed write changes nothing.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, info.constData(), size_t(info.size()), 0);
    }
}

} // namespace

QString ConfigFolderLock::lockPathFor(const QString& configPath)
{
    return configPath + QStringLiteral(".lock");
}

ConfigFolderLock::ConfigFolderLock(const QString& configPath)
    : m_lockPath(lockPathFor(configPath))
{
    const QString folder = QFileInfo(configPath).absolutePath();
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(m_lockPath);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // Non-blocking, so that a FIFO under the name cannot keep the start
        // waiting for a writer.
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        // A lock file left without write permission still takes the lock.
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            struct stat named {};
            if (::lstat(path.constData(), &named) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
                // Nothing under the name, and a folder where no lock file can
                // be made (not writable, or no folder at all): no other editor
                // is in it; its saves fail and say so themselves.
                m_held = true;
                return;
            }
            const QString kind = notRegularReason(path);
            refuseUnusable(folder, kind.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : kind);
            return;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            refuseUnusable(folder, notRegularReason(path));
            return;
        }
        if (waits::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (!namesOpenFile(path, fd)) {
                ::close(fd);
                continue;
            }
            m_fd = fd;
            m_held = true;
            writeHolder(fd);
            return;
        }
        const int error = errno;
        if (error != EWOULDBLOCK) {
            // A file system without locks: as without a lock file.
            ::close(fd);
            m_held = true;
            return;
        }
        qint64 pid = 0;
        QString host;
        readHolder(fd, pid, host);
        ::close(fd);
        const QString other =
            pid > 0 && !host.isEmpty()
                ? QCoreApplication::translate("MainWindow", "Another Brindlewick (process %1 on %2)").arg(pid).arg(host)
            : pid > 0 ? QCoreApplication::translate("MainWindow", "Another Brindlewick (process %1)").arg(pid)
                      : QCoreApplication::translate("MainWindow", "Another Brindlewick");
        m_refusal = QCoreApplication::translate(
                        "MainWindow",
                        "%1 keeps its actions and libraries in %2: it holds the lock file %3. This window shows them "
                        "as they were when it started and saves no change to them: changes made here are lost when "
                        "it closes. To keep changes, close the other Brindlewick and start this one again; its lock "
                        "is let go as soon as it ends, also when it crashed.")
                        .arg(other, QDir::toNativeSeparators(folder), QDir::toNativeSeparators(m_lockPath));
        return;
    }
    // Replaced again and again: some other program is at work on the file.
    m_held = true;
}

void ConfigFolderLock::refuseUnusable(const QString& folder, const QString& reason)
{
    m_held = false;
    m_refusal =
        QCoreApplication::translate(
            "MainWindow",
            "The lock file %1, which keeps a second Brindlewick from writing the actions and libraries in %2, cannot "
            "be used (%3). This window shows them as they were when it started and saves no change to them: changes "
            "made here are lost when it closes. To keep changes, close this Brindlewick, remove what is at %1 and "
            "start it again.")
            .arg(QDir::toNativeSeparators(m_lockPath), QDir::toNativeSeparators(folder), reason);
}

ConfigFolderLock::~ConfigFolderLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no editor locks the file on its
    // way out; one that opened it just before sees that it is gone.
    ::unlink(QFile::encodeName(m_lockPath).constData());
    ::close(m_fd);
}
