#pragma once
// The fixture files under tests/data, named by their path below it
// ("parameters/integer_settings_default_all.hex"): ".hex" files hold bytes as
// hexadecimal pairs, blanks and line breaks ignored, "#" to the end of a line
// a comment; ".json" files hold one object. A missing file throws, so a test
// never passes on an empty fixture.
#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cctype>
#include <stdexcept>

namespace testdata {
inline QString path(const QString& relative)
{
    return QStringLiteral(BW_TEST_DATA_DIR "/") + relative;
}

inline QByteArray readFile(const QString& relative)
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + relative.toStdString());
    return file.readAll();
}

inline QByteArray readHex(const QString& relative)
{
    QByteArray digits;
    for (const QByteArray& line : readFile(relative).split('\n')) {
        const int comment = line.indexOf('#');
        for (char c : comment < 0 ? line : line.left(comment))
            if (std::isxdigit(static_cast<unsigned char>(c)))
                digits.append(c);
    }
    return QByteArray::fromHex(digits);
}

inline QJsonObject readJson(const QString& relative)
{
    return QJsonDocument::fromJson(readFile(relative)).object();
}
} // namespace testdata
