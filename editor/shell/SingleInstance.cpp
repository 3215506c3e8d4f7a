#include "editor/shell/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QWidget>

#include <unistd.h>

const QString SingleInstance::kServerName = QStringLiteral("BrindlewickPSStartupServer");
const QByteArray SingleInstance::kRaiseMessage = QByteArrayLiteral("raise");

namespace {

const int kConnectTimeoutMs = 500;
const int kWriteTimeoutMs = 500;
const int kReadTimeoutMs = 100;

// The display part of the server's name, empty where the platform has no
// displays of its own (offscreen, minimal).
QString displaySuffix(const QString& platformName, const QProcessEnvironment& environment)
{
    QString display;
    if (platformName == QLatin1String("xcb")) {
        display = environment.value(QStringLiteral("DISPLAY"));
        // "host:1.0" and "host:1" are the same X server.
        static const QRegularExpression screen(QStringLiteral("(:\\d+)\\.\\d+$"));
        display.replace(screen, QStringLiteral("\\1"));
    } else if (platformName == QLatin1String("wayland")) {
        display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    }
    if (display.isEmpty())
        return {};
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QLatin1Char('-') + display;
}

} // namespace

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(serverName.isEmpty() ? defaultServerPath() : serverName)
{
    // Only the user's own processes may ask this editor to come forward.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
}

QString SingleInstance::defaultServerPath()
{
    return serverPathFor(QGuiApplication::platformName(), QProcessEnvironment::systemEnvironment());
}

QString SingleInstance::serverPathFor(const QString& platformName, const QProcessEnvironment& environment)
{
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const QFileInfo runtimeFolder(runtime);
    QString path;
    if (!runtime.isEmpty() && runtimeFolder.isAbsolute() && runtimeFolder.isDir())
        path = QDir::cleanPath(runtime) + QLatin1Char('/') + kServerName;
    else
        path = QDir::tempPath() + QLatin1Char('/') + kServerName + QStringLiteral("-u") +
               QString::number(::getuid());
    return path + displaySuffix(platformName, environment);
}

QString SingleInstance::raisedNotice()
{
    return tr("Brindlewick is already running on this display; its window was brought to the front.");
}

bool SingleInstance::raiseRunning()
{
    QLocalSocket probe;
    probe.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!probe.waitForConnected(kConnectTimeoutMs))
        return false;
    probe.write(kRaiseMessage);
    probe.flush();
    probe.waitForBytesWritten(kWriteTimeoutMs);
    return true;
}

SingleInstance::Outcome SingleInstance::claim()
{
    if (raiseRunning())
        return Outcome::OtherInstanceRaised;
    // A crashed instance leaves its socket behind.
    QLocalServer::removeServer(m_serverName);
    if (!m_server.listen(m_serverName))
        return Outcome::ListenFailed;
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return Outcome::Listening;
}

void SingleInstance::setWindow(QWidget* window)
{
    m_window = window;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* client = m_server.nextPendingConnection()) {
        client->waitForReadyRead(kReadTimeoutMs);
        const QByteArray bytes = client->readAll();
        if (bytes == kRaiseMessage) {
            if (m_window) {
                m_window->show();
                m_window->raise();
                m_window->activateWindow();
            }
            emit raiseRequested();
        }
        client->disconnectFromServer();
        client->deleteLater();
    }
}
