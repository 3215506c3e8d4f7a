#pragma once
#include <QLocalServer>
#include <QObject>
#include <QPointer>

class QWidget;

// Makes the editor a single-instance program over a named local server: a
// second start asks the running one to come to the front and exits. The
// running instance shows, raises and activates its window when a client sends
// exactly "raise".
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

    explicit SingleInstance(const QString& serverName = kServerName, QObject* parent = nullptr);

    // Connects to a running instance (waiting up to 500 ms) and tells it to
    // raise; otherwise removes a stale server of the name and listens.
    Outcome claim();
    // The window that a "raise" brings to the front.
    void setWindow(QWidget* window);
    QLocalServer& server() { return m_server; }

signals:
    // A client sent "raise" (after the window was brought forward).
    void raiseRequested();

private:
    void onNewConnection();

    QString m_serverName;
    QLocalServer m_server;
    QPointer<QWidget> m_window;
};
