#pragma once
#include <QString>

// Who keeps the editor's configuration folder: the first editor that starts
// over a folder ("actions.config", the libraries and their list) holds an
// advisory lock (flock) on the open lock file beside "actions.config" for as
// long as it runs. The system drops that lock when the process ends, however
// it ends, so a lock file that a crash left behind (empty, half written,
// naming a process that is gone or another machine) is simply locked again:
// only a running editor keeps another one out. An editor that finds the lock
// held does not write that folder, so that no editor's quit replaces what
// another one saved, and says so. Only a regular file under the lock file's
// name takes the lock; anything else there (a folder, a FIFO) is a lock that
// cannot be used, and the editor does not write the folder either.
class ConfigFolderLock
{
public:
    // Tries to take the lock for the configuration file at configPath.
    explicit ConfigFolderLock(const QString& configPath);
    // A held lock is let go and its file removed.
    ~ConfigFolderLock();
    ConfigFolderLock(const ConfigFolderLock&) = delete;
    ConfigFolderLock& operator=(const ConfigFolderLock&) = delete;

    // True when this editor may write the folder.
    bool held() const { return m_held; }
    // When not held: what the user is told, naming the other editor (as far
    // as its lock file says), the lock file and how to go on.
    QString refusal() const { return m_refusal; }
    static QString lockPathFor(const QString& configPath);

private:
    // Something under the lock file's name that no lock can be taken on (a
    // folder, a FIFO, a device): the folder is not written, as under a held
    // lock, and the user is told why.
    void refuseUnusable(const QString& folder, const QString& reason);

    QString m_lockPath;
    int m_fd = -1;
    bool m_held = false;
    QString m_refusal;
};
