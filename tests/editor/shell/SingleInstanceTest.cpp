// The single-instance handshake: a second claim raises the first, only the
// exact word "raise" brings the window forward, every client is disconnected,
// and a stale socket left by a crash does not block the next start.
#include "editor/shell/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QUuid>
#include <QWidget>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString uniqueName()
{
    return QStringLiteral("BrindlewickTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

// Sends the bytes and waits until the server has handled and dropped the client.
bool sendAndWaitForDisconnect(const QString& name, const QByteArray& bytes)
{
    QLocalSocket client;
    client.connectToServer(name);
    if (!client.waitForConnected(1000))
        return false;
    client.write(bytes);
    client.flush();
    QElapsedTimer timer;
    timer.start();
    while (client.state() != QLocalSocket::UnconnectedState && timer.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        client.waitForDisconnected(10);
    }
    return client.state() == QLocalSocket::UnconnectedState;
}

TEST(SingleInstance, SecondClaimRaisesTheFirst)
{
    const QString name = uniqueName();
    SingleInstance first(name);
    ASSERT_EQ(first.claim(), SingleInstance::Outcome::Listening);
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });
    QWidget window;
    first.setWindow(&window);

    SingleInstance second(name);
    EXPECT_EQ(second.claim(), SingleInstance::Outcome::OtherInstanceRaised);
    QElapsedTimer timer;
    timer.start();
    while (raised == 0 && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(SingleInstance, OnlyTheExactWordRaisesAndEveryClientIsDropped)
{
    const QString name = uniqueName();
    SingleInstance first(name);
    ASSERT_EQ(first.claim(), SingleInstance::Outcome::Listening);
    QWidget window;
    first.setWindow(&window);
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });
    for (const QByteArray& bytes : {QByteArray("raise "), QByteArray("RAISE"), QByteArray("rais"), QByteArray()}) {
        EXPECT_TRUE(sendAndWaitForDisconnect(name, bytes)) << bytes.constData();
        EXPECT_EQ(raised, 0) << bytes.constData();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(sendAndWaitForDisconnect(name, QByteArray("raise")));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(SingleInstance, StaleSocketOfACrashedInstanceIsRemoved)
{
    const QString name = uniqueName();
    // A socket file bound and then abandoned, as a crash leaves it.
    const QString path = QDir::tempPath() + QLatin1Char('/') + name;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
    memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    SingleInstance next(name);
    EXPECT_EQ(next.claim(), SingleInstance::Outcome::Listening);
}

} // namespace
