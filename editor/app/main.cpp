#include <QApplication>
#include <QMainWindow>

// The editor program. The application shell (single instance, main window,
// link threads) is built on top of this entry point.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brindlewick Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Brindlewick"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brindlewick"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
