// The single-instance handshake: a second claim raises the first, only the
// exact word "raise" brings the window forward, every client is disconnected,
// a stale socket left by a crash does not block the next start, and the
// server is one per user and display session.
#include "editor/shell/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QTemporaryDir>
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

// The look that a start script takes before it starts anything: it raises a
// running instance, and where none runs it leaves nothing listening.
TEST(SingleInstance, RaiseRunningOnlyAsksAndNeverListens)
{
    const QString name = uniqueName();
    SingleInstance look(name);
    EXPECT_FALSE(look.raiseRunning());
    QLocalSocket client;
    client.connectToServer(name);
    EXPECT_FALSE(client.waitForConnected(300)) << "the look left a server behind";
    EXPECT_FALSE(look.server().isListening());

    SingleInstance first(name);
    ASSERT_EQ(first.claim(), SingleInstance::Outcome::Listening);
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });
    SingleInstance again(name);
    EXPECT_TRUE(again.raiseRunning());
    QElapsedTimer timer;
    timer.start();
    while (raised == 0 && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(again.server().isListening());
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

TEST(SingleInstance, TheServerIsOnePerUserAndDisplaySession)
{
    QTemporaryDir one;
    QTemporaryDir two;
    const auto environment = [](const QString& runtime, const QString& display) {
        QProcessEnvironment env;
        if (!runtime.isNull())
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        if (!display.isNull())
            env.insert(QStringLiteral("DISPLAY"), display);
        return env;
    };
    const QString name = SingleInstance::kServerName;
    const QString uidName = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-u") +
                            QString::number(::getuid());
    struct Case
    {
        const char* platform;
        QString runtime;
        QString display;
        QString expected;
    };
    const Case cases[] = {
        {"xcb", one.path(), ":1", one.path() + "/" + name + "-:1"},
        // A screen of the same X server is the same display.
        {"xcb", one.path(), ":1.0", one.path() + "/" + name + "-:1"},
        {"xcb", one.path(), "host:10.2", one.path() + "/" + name + "-host:10"},
        {"xcb", two.path(), ":2", two.path() + "/" + name + "-:2"},
        // Offscreen has no display, whatever DISPLAY says.
        {"offscreen", one.path(), ":1", one.path() + "/" + name},
        // No runtime folder (unset, relative or missing): the temporary
        // folder, with the user in the name.
        {"xcb", QString(), ":1", uidName + "-:1"},
        {"xcb", "relative/run", ":1", uidName + "-:1"},
        {"offscreen", one.filePath("missing"), QString(), uidName},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SingleInstance::serverPathFor(QString::fromLatin1(c.platform), environment(c.runtime, c.display)),
                  c.expected)
            << c.platform << " " << c.runtime.toStdString() << " " << c.display.toStdString();

    QProcessEnvironment wayland;
    wayland.insert(QStringLiteral("XDG_RUNTIME_DIR"), one.path());
    wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-1"));
    EXPECT_EQ(SingleInstance::serverPathFor(QStringLiteral("wayland"), wayland),
              one.path() + "/" + name + "-wayland-1");
}

TEST(SingleInstance, OnlyTheUserMayConnect)
{
    QTemporaryDir runtime;
    const QString path = runtime.filePath(SingleInstance::kServerName);
    SingleInstance first(path);
    ASSERT_EQ(first.claim(), SingleInstance::Outcome::Listening);
    const QFileInfo socket(path);
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                      QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // A second start of the same user still finds it.
    SingleInstance second(path);
    EXPECT_EQ(second.claim(), SingleInstance::Outcome::OtherInstanceRaised);
}

} // namespace
