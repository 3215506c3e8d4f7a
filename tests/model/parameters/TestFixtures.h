#pragma once
#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <stdexcept>

// Fixtures under tests/data/parameters: ".hex" files hold bytes as
// hexadecimal pairs with "#" comments, ".json" files hold one object.
namespace fixtures {

inline QString path(const QString& name)
{
    return QStringLiteral(BW_TEST_DATA_DIR "/parameters/") + name;
}

inline QByteArray readHex(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    QByteArray digits;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray data = line.left(line.indexOf('#') < 0 ? line.size() : line.indexOf('#'));
        for (char c : data)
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

} // namespace fixtures
