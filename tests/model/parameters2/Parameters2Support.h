#pragma once
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QWidget>

#include <cctype>
#include <stdexcept>

// The widget tests share one application object (offscreen platform).
inline QApplication& parameters2Application()
{
    static int argc = 1;
    static char name[] = "model_parameters2_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing it down among the other statics at exit would
    // delete Qt's input devices after their registry is gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void focusIn(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

inline void focusOut(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

// Fixtures under tests/data/parameters2: ".hex" files hold bytes as
// hexadecimal pairs with "#" comments, ".json" files one object.
namespace fixtures2 {

inline QString path(const QString& name)
{
    return QStringLiteral(BW_TEST_DATA_DIR "/parameters2/") + name;
}

inline QByteArray readHex(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    QByteArray digits;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int hash = line.indexOf('#');
        for (char c : hash < 0 ? line : line.left(hash))
            if (std::isxdigit(static_cast<unsigned char>(c)))
                digits.append(c);
    }
    return QByteArray::fromHex(digits);
}

inline QJsonObject readJson(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace fixtures2
