#pragma once
#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cctype>
#include <stdexcept>

// Fixtures under tests/data/parameters3: ".hex" files hold bytes as
// hexadecimal pairs with "#" comments, ".json" files hold one object.
namespace fixtures3 {

inline QString path(const QString& name)
{
    return QStringLiteral(BW_TEST_DATA_DIR "/parameters3/") + name;
}

inline QByteArray readHex(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    QByteArray digits;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int comment = line.indexOf('#');
        for (char c : comment < 0 ? line : line.left(comment))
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

} // namespace fixtures3
