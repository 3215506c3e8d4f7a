#pragma once
#include <QLockFile>
#include <QString>

#include <memory>

// Who keeps the editor's configuration folder: the first editor that starts
// over a folder ("actions.config", the libraries and their list) holds a lock
// file beside "actions.config" for as long as it runs. An editor that finds
// the lock held by a running process (another display, the same home) does
// not write that folder, so that no editor's quit replaces what another one
// saved, and says so. A lock whose process has ended is taken over.
class ConfigFolderLock
{
public:
    // Tries to take the lock for the configuration file at configPath.
    // The lock goes with the object (QLockFile removes a lock it holds).
    explicit ConfigFolderLock(const QString& configPath);

    // True when this editor may write the folder.
    bool held() const { return m_held; }
    // When not held: what the user is told, naming the other editor.
    QString refusal() const { return m_refusal; }
    static QString lockPathFor(const QString& configPath);

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
    QString m_refusal;
};
