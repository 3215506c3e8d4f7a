/*
 * Prints strings in double quotes and lists in braces, so an empty string shows as "" and an empty
 * list as {}.
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <ostream>

// Readable GoogleTest failure messages for Qt text types.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << '}';
}
