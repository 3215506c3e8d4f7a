#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The real editor program started offscreen in a private home, configuration
// and temporary folder, so that its local server, settings and log file never
// meet those of another run.
class EditorProcess
{
public:
    // Starts in the given root (the folders of one user); a second process
    // given the same root is a second start of the same user. A temporary
    // folder given here is shared with the processes of other roots, as the
    // system's is between users.
    explicit EditorProcess(const QString& root, const QString& tempFolder = QString());
    // Another program started the same way (a baseline beside the editor),
    // with its arguments.
    EditorProcess(const QString& root, const QString& program, const QStringList& arguments);
    ~EditorProcess();

    bool start();
    // Waits until the program serves its local server and has run its event
    // loop (it drops a client only from there, after the window is shown).
    bool waitUntilShown(int timeoutMs);
    // Asks the program to close in order (SIGTERM) and waits for its exit.
    bool terminate(int timeoutMs);
    bool waitForExit(int timeoutMs);

    QProcess& process() { return m_process; }
    QString logFilePath() const;
    QString serverPath() const { return serverPathIn(m_root); }
    // The local server's path of the program started in root.
    static QString serverPathIn(const QString& root);
    // What the program wrote on standard output so far.
    QByteArray readStandardOutput();
    // The program's resident memory now, in kilobytes; 0 when unknown.
    double residentKilobytes() const;

private:
    QString m_root;
    QProcess m_process;
};
