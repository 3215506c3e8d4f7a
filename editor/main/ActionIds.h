#pragma once
#include <QSet>
#include <QtGlobal>

// The ids of the categories and actions of one list. Every id handed out is
// new to the list and one the list's reader takes back (1 to 2^53, what the
// file's numbers hold exactly), so that no id changes between two starts:
// ids go on from the highest one the list holds and, once that is 2^53,
// from the lowest one free.
class ActionIds
{
public:
    static constexpr qint64 kLargest = qint64(1) << 53;

    // An id the list holds (one the reader took).
    void use(qint64 id);
    // The id take() hands out next.
    qint64 next() const;
    qint64 take();

private:
    qint64 m_next = 1;
    QSet<qint64> m_used;
};
