#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <functional>

// Bytes written through a QDataStream with Qt's default settings, as every
// stream form and undo record of the editor is.
inline QByteArray streamBytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

// "ff ff ff ff" style text of bytes, for readable failures.
inline QString hexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}
