#pragma once
// What the log writes for the output window, taken on the writers' threads
// and shown by the window in batches, one batch a turn of its event loop: a
// writer faster than the window (a peer sending output lines as fast as it
// can, an action printing in a long loop) costs neither the window's answer
// nor memory without bound. The feed holds at most its bound of entries; past
// it the oldest go and are counted, as the window's own oldest lines go past
// its bound.
#include <QString>
#include <QTime>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class OutputWindow;
class QObject;

class OutputFeed
{
public:
    struct Entry
    {
        enum Kind
        {
            // An output line (text), with its time stamp when asked for.
            Line,
            // A notice of the program itself (HTML).
            Notice,
            // Everything shown before belongs to an earlier run.
            Outdated,
        };
        Kind kind = Line;
        QString text;
        bool writeTime = false;
        // When it was written.
        QTime time;
    };
    struct Taken
    {
        std::vector<Entry> entries;
        // Entries that went before they were taken, and whether an outdated
        // mark was among them (what was shown before is greyed first).
        qint64 dropped = 0;
        bool markDropped = false;
        // Whether entries are left for another batch.
        bool more = false;
    };

    explicit OutputFeed(int bound);

    // Keeps the entry; true when a flush is to be asked for (none is pending).
    bool push(Entry entry);
    // Takes the oldest entries, at most the given number; once it leaves none
    // the next push asks for a flush again.
    Taken take(int most);

private:
    const int m_bound;
    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    qint64 m_dropped = 0;
    bool m_markDropped = false;
    bool m_flushAsked = false;
};

// Feeds the log's lines, notices and marks to an output window: taken on any
// thread, shown on the context's thread in batches of a bounded size, a turn
// of its event loop each. window(make) gives the window, made when make is
// set (a batch with something to show); a batch of marks alone makes none.
void feedOutputWindow(QObject* context, const std::shared_ptr<OutputFeed>& feed,
                      std::function<OutputWindow*(bool make)> window);
