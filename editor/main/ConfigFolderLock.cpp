#include "editor/main/ConfigFolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ConfigFolderLock::lockPathFor(const QString& configPath)
{
    return configPath + QStringLiteral(".lock");
}

ConfigFolderLock::ConfigFolderLock(const QString& configPath)
    : m_lock(std::make_unique<QLockFile>(lockPathFor(configPath)))
{
    const QString folder = QFileInfo(configPath).absolutePath();
    QDir().mkpath(folder);
    // Only an ended process frees the lock: an editor runs for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_held = true;
        return;
    }
    // A folder where no lock file can be made (not writable) has no other
    // editor in it; its saves fail and say so themselves.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock->error() != QLockFile::LockFailedError || !m_lock->getLockInfo(&pid, &host, &application)) {
        m_held = true;
        return;
    }
    m_refusal = QCoreApplication::translate(
                    "MainWindow",
                    "Another Brindlewick (process %1 on %2) keeps its actions and libraries in %3. This window "
                    "shows them as they were when it started and saves no change to them: changes made here are "
                    "lost when it closes. Close the other Brindlewick and start this one again to keep changes.")
                    .arg(pid)
                    .arg(host, QDir::toNativeSeparators(folder));
}
