/*
 * Puts the log's three signals into one bounded queue and empties it on the context's thread. The
 * push runs in the emitting thread and tells whether a flush must be queued; flush() takes a batch
 * under the feed's lock and shows it after the lock is released, so painting never holds up a
 * writer. At most one flush is queued for a feed at a time: push() sets the flag and the take()
 * that empties the queue clears it.
 */
#include "editor/log/OutputFeed.h"

#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace {

// Entries shown in one turn of the event loop: the window paints and takes
// the user's input between batches.
constexpr int kEntriesPerTurn = 500;

void flush(QObject* context, const std::shared_ptr<OutputFeed>& feed,
           const std::function<OutputWindow*(bool make)>& window)
{
    // With 1200 entries waiting and none added meanwhile, three turns show 500, 500 and 200.
    const OutputFeed::Taken taken = feed->take(kEntriesPerTurn);
    const bool shows = std::any_of(taken.entries.begin(), taken.entries.end(), [](const OutputFeed::Entry& entry) {
        return entry.kind != OutputFeed::Entry::Outdated;
    });
    if (OutputWindow* shown = window(shows || taken.dropped > 0))
        shown->show(taken);
    // What is left, or came meanwhile, is the next turn's batch.
    if (taken.more)
        QMetaObject::invokeMethod(
            context, [context, feed, window] { flush(context, feed, window); }, Qt::QueuedConnection);
}

} // namespace

OutputFeed::OutputFeed(int bound)
    : m_bound(std::max(1, bound))
{}

bool OutputFeed::push(Entry entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(std::move(entry));
    // The bound is at least 1, so the entry just added is never the one that goes. With a bound of
    // 3, a fourth push before any take drops the first entry and m_dropped becomes 1.
    while (static_cast<int>(m_entries.size()) > m_bound) {
        m_markDropped = m_markDropped || m_entries.front().kind == Entry::Outdated;
        m_entries.pop_front();
        ++m_dropped;
    }
    if (m_flushAsked)
        return false;
    m_flushAsked = true;
    return true;
}

OutputFeed::Taken OutputFeed::take(int most)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Taken taken;
    const std::size_t count = std::min<std::size_t>(m_entries.size(), static_cast<std::size_t>(std::max(0, most)));
    taken.entries.assign(std::make_move_iterator(m_entries.begin()),
                         std::make_move_iterator(m_entries.begin() + static_cast<std::ptrdiff_t>(count)));
    m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(count));
    taken.dropped = m_dropped;
    taken.markDropped = m_markDropped;
    m_dropped = 0;
    m_markDropped = false;
    // Stays set while entries remain: flush() queues its own successor when more is set, and a
    // push in between must not ask for a second one.
    m_flushAsked = !m_entries.empty();
    taken.more = m_flushAsked;
    return taken;
}

void feedOutputWindow(QObject* context, const std::shared_ptr<OutputFeed>& feed,
                      std::function<OutputWindow*(bool make)> window)
{
    // Taken on the writer's thread: a line written while the window's thread
    // is busy waits in the feed, bounded, not in the event queue.
    const auto push = [context, feed, window](OutputFeed::Entry entry) {
        // Stamped at the push, as the entry may be shown much later.
        entry.time = QTime::currentTime();
        if (feed->push(std::move(entry)))
            QMetaObject::invokeMethod(
                context, [context, feed, window] { flush(context, feed, window); }, Qt::QueuedConnection);
    };
    BrindlewickLogger* log = BrindlewickLogger::instance();
    QObject::connect(
        log, &BrindlewickLogger::markAllLogOutdated, context,
        [push] { push({OutputFeed::Entry::Outdated, QString(), false, QTime()}); }, Qt::DirectConnection);
    QObject::connect(
        log, &BrindlewickLogger::newLogMessage, context,
        [push](const QString& message, bool writeTime) {
            push({OutputFeed::Entry::Line, message, writeTime, QTime()});
        },
        Qt::DirectConnection);
    QObject::connect(
        log, &BrindlewickLogger::newSystemMessage, context,
        [push](const QString& message) { push({OutputFeed::Entry::Notice, message, false, QTime()}); },
        Qt::DirectConnection);
}
