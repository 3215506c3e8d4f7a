#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// Reads a golden byte fixture of tests/data/select: hexadecimal byte pairs
// separated by blanks, with "#" starting a comment up to the end of the line.
inline QByteArray selectFixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/select/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray("missing fixture");
    QByteArray hex;
    for (QByteArray line : file.readAll().split('\n')) {
        const int comment = line.indexOf('#');
        if (comment >= 0)
            line.truncate(comment);
        hex += line.simplified().replace(" ", "");
    }
    return QByteArray::fromHex(hex);
}
