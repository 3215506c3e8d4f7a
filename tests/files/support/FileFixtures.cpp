/*
 * Loads test fixtures from the data directory fixed at build time; hexFile decodes what rawFile
 * reads, and a file that cannot be opened throws.
 */
#include "tests/files/support/FileFixtures.h"

#include <QFile>

#include <stdexcept>

namespace filefixtures {

QString fixturePath(const QString& name)
{
    return QStringLiteral(BW_TEST_DATA_DIR "/files/") + name;
}

QByteArray rawFile(const QString& name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return file.readAll();
}

QByteArray hexFile(const QString& name)
{
    QByteArray hex;
    for (const QByteArray& line : rawFile(name).split('\n')) {
        const int comment = line.indexOf('#');
        // The comment is cut off first because fromHex would take letters such as "a" in it for
        // digits.
        hex += (comment < 0 ? line : line.left(comment)).simplified().replace(' ', QByteArray());
    }
    return QByteArray::fromHex(hex);
}

} // namespace filefixtures
