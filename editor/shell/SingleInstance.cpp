#include "editor/shell/SingleInstance.h"

#include <QLocalSocket>
#include <QWidget>

const QString SingleInstance::kServerName = QStringLiteral("BrindlewickPSStartupServer");
const QByteArray SingleInstance::kRaiseMessage = QByteArrayLiteral("raise");

namespace {

const int kConnectTimeoutMs = 500;
const int kWriteTimeoutMs = 500;
const int kReadTimeoutMs = 100;

} // namespace

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(serverName)
{}

SingleInstance::Outcome SingleInstance::claim()
{
    QLocalSocket probe;
    probe.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        probe.write(kRaiseMessage);
        probe.flush();
        probe.waitForBytesWritten(kWriteTimeoutMs);
        return Outcome::OtherInstanceRaised;
    }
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
