/*
 * Keeps one pending notice under a mutex and passes it on through deliver(), which a queued call
 * starts and the single-shot timer repeats until an interval brings nothing new.
 */
#include "editor/main/NodeNoticeRelay.h"

#include <QMutexLocker>

NodeNoticeRelay::NodeNoticeRelay(QObject* parent)
    : QObject(parent)
{
    m_interval.setSingleShot(true);
    m_interval.setInterval(kIntervalMs);
    connect(&m_interval, &QTimer::timeout, this, &NodeNoticeRelay::deliver);
}

void NodeNoticeRelay::offer(quint32 scriptId, const QString& caption)
{
    QMutexLocker lock(&m_mutex);
    m_pending = Notice{scriptId, caption};
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &NodeNoticeRelay::deliver, Qt::QueuedConnection);
}

void NodeNoticeRelay::discard()
{
    QMutexLocker lock(&m_mutex);
    m_pending.reset();
}

void NodeNoticeRelay::deliver()
{
    // Taken out under the lock but emitted after it: a directly connected slot that calls offer()
    // would otherwise block on the non-recursive mutex.
    std::optional<Notice> notice;
    {
        QMutexLocker lock(&m_mutex);
        notice.swap(m_pending);
        // Nothing came during the interval: the next offer is delivered at
        // once again.
        m_scheduled = notice.has_value();
    }
    if (!notice)
        return;
    m_interval.start();
    emit latest(notice->scriptId, notice->caption);
}
