#pragma once
// UTF-8 bytes to QString, keeping every character. QString::fromStdString and
// QString::fromUtf8 drop a leading U+FEFF as a byte-order mark, so a name or
// a JSON string that starts with one would not read back as it was written;
// every conversion of stored or shared UTF-8 text goes through here.
#include <QString>

#include <string>

QString utf8ToQString(const std::string& bytes);
QString utf8ToQString(const char* data, qsizetype size);
