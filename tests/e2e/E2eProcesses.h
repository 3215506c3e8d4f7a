#pragma once
// The processes of an end-to-end test, all in one private user folder (the
// same link keys, settings and data folder) and on one port offset: pshost
// serving the link with the real plug-in, and the driven editor. Every wait
// has a time-out; a process a test leaves is killed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class E2eUser
{
public:
    E2eUser();
    QProcessEnvironment environment() const;
    QString path(const QString& name) const { return m_root.filePath(name); }
    int portOffset() const { return m_offset; }
    // The soft limit of open descriptors the user's programs start with, as
    // a login session sets it; 0 (the default) keeps the test's own.
    void setDescriptorSoftLimit(int limit) { m_descriptorSoftLimit = limit; }
    // Both limits of open descriptors the user's programs start with (no
    // program can raise them): a machine set up with a hard limit.
    void setDescriptorHardLimit(int limit) { m_descriptorHardLimit = limit; }
    // The user's programs all run on one processor (one of those the test
    // may use), as on a machine with one.
    void setOneProcessor(bool one) { m_oneProcessor = one; }
    // Sets the process up to start as one of the user's programs.
    void prepare(QProcess& process, const QProcessEnvironment& extra) const;

private:
    QTemporaryDir m_root;
    int m_offset;
    int m_descriptorSoftLimit = 0;
    int m_descriptorHardLimit = 0;
    bool m_oneProcessor = false;
};

class PsHostProcess
{
public:
    PsHostProcess(const E2eUser& user, const QStringList& arguments,
                  const QProcessEnvironment& extra = QProcessEnvironment());
    ~PsHostProcess();

    QProcess& process() { return m_process; }
    // Reads what it wrote so far.
    QString errorText();
    // Reads on until what it wrote holds the text; false after the time-out.
    bool waitForErrorText(const QString& text, int timeoutMs = 5000);
    bool waitForExit(int timeoutMs) { return m_process.waitForFinished(timeoutMs); }
    // Asks it to end (SIGTERM) and waits; killed if it does not end in time.
    // After a stop its log holds every play, which it writes only a tenth of
    // a second at a time while it serves.
    void stop(int timeoutMs = 5000);
    void kill();

private:
    QProcess m_process;
    QString m_error;
};

class DrivenEditor
{
public:
    explicit DrivenEditor(const E2eUser& user, const QProcessEnvironment& extra = QProcessEnvironment());
    ~DrivenEditor();

    void send(const QString& command);
    // The first line from the current read position on that starts with the
    // prefix; lines before it are kept in lines(). Empty after the time-out.
    QString waitFor(const QString& prefix, int timeoutMs = 10000);
    // Reads on until `count` lines in all start with the prefix, wherever the
    // read position is: for notices whose order against others is not fixed.
    bool waitForCount(const QString& prefix, int count, int timeoutMs = 10000);
    // Sends "link" until the link state is 1.
    bool waitUntilLinked(int timeoutMs = 10000);
    qint64 processId() const { return m_process.processId(); }
    // Every line read so far, in order.
    const QStringList& lines() const { return m_lines; }
    // Asks it to quit; true when it ended within the time with status 0.
    bool quit(int timeoutMs = 10000);
    // Waits for it to end by itself; true when it ended within the time with
    // status 0.
    bool waitForExit(int timeoutMs = 10000);
    // Ends it as a crash would, without a word to anyone.
    void kill();
    // Whether it still runs, and the end of what it wrote to its error
    // stream: for saying why a wait came to nothing.
    QString state();
    // Everything it wrote to its error stream so far.
    QString errorText();

private:
    bool readLine(int timeoutMs);

    QProcess m_process;
    QString m_error;
    QStringList m_lines;
    int m_position = 0;
};
