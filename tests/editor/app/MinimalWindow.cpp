// The least Qt Widgets program with a main window, the baseline of the
// editor's start: it shows its window and, like the editor, drops a client of
// its local server (at the path given) only from its running event loop.
#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    QLocalServer server;
    QLocalServer::removeServer(QString::fromLocal8Bit(argv[1]));
    if (!server.listen(QString::fromLocal8Bit(argv[1])))
        return 1;
    QObject::connect(&server, &QLocalServer::newConnection, [&server] {
        while (QLocalSocket* client = server.nextPendingConnection()) {
            client->disconnectFromServer();
            client->deleteLater();
        }
    });
    return app.exec();
}
