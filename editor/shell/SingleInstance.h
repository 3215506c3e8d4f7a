#pragma once
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>

class QWidget;

// Makes the editor a single-instance program over a named local server: a
// second start asks the running one to come to the front and exits. The
// running instance shows, raises and activates its window when a client sends
// exactly "raise".
//
// One instance runs per user and per display session: the server's socket
// lies in the user's runtime folder, and on X11 (or Wayland) the display is
// part of its name, so another user, or the same user on another display,
// starts an editor of their own.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static const QString kServerName;
    static const QByteArray kRaiseMessage;

    enum class Outcome
    {
        // Another instance answered and was told to raise itself.
        OtherInstanceRaised,
        // This process serves the name now.
        Listening,
        // The name could not be served.
        ListenFailed
    };

    // An empty name serves defaultServerPath(); a bare name lies in the
    // temporary folder, a path where it says.
    explicit SingleInstance(const QString& serverName = QString(), QObject* parent = nullptr);

    // The server's socket for this process: serverPathFor with the GUI
    // platform's name and the process's environment.
    static QString defaultServerPath();
    // The socket in the user's runtime folder ($XDG_RUNTIME_DIR, when it names
    // a folder) named kServerName, followed on "xcb" by "-" and the X display
    // without its screen number (":1.0" and ":1" are one display) and on
    // "wayland" by "-" and the Wayland display. Without a runtime folder it
    // lies in the temporary folder with the user's id in its name.
    static QString serverPathFor(const QString& platformName, const QProcessEnvironment& environment);
    // The line a second start prints on standard output.
    static QString raisedNotice();

    // Connects to a running instance (waiting up to 500 ms) and tells it to
    // raise; otherwise removes a stale server of the name and listens.
    Outcome claim();
    // Only the first half of claim: true when a running instance was told to
    // raise. Nothing listens afterwards, and a stale server stays.
    bool raiseRunning();
    // The window that a "raise" brings to the front.
    void setWindow(QWidget* window);
    QLocalServer& server() { return m_server; }
    const QString& serverName() const { return m_serverName; }

signals:
    // A client sent "raise" (after the window was brought forward).
    void raiseRequested();

private:
    void onNewConnection();

    QString m_serverName;
    QLocalServer m_server;
    QPointer<QWidget> m_window;
};
