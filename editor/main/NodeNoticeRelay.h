#pragma once
// Node-started notices arrive at the link's pace, thousands a second, on the
// command server's thread; the progress form's label needs only the latest
// one, and no screen shows more than a few dozen changes a second. The relay
// takes every notice on any thread and hands the GUI thread the latest one:
// the first of a burst at once, the rest at most once per interval. The GUI
// thread is then not woken for every node, which would put its wake-up on the
// path of each node's exchange with the plug-in.
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class NodeNoticeRelay : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 20;

    // Lives on the thread that receives `latest`.
    explicit NodeNoticeRelay(QObject* parent = nullptr);

    // Any thread: remembers the notice as the latest.
    void offer(quint32 scriptId, const QString& caption);
    // The relay's thread: forgets a notice not delivered yet (its run ended).
    void discard();

signals:
    void latest(quint32 scriptId, const QString& caption);

private:
    struct Notice
    {
        quint32 scriptId;
        QString caption;
    };

    void deliver();

    QMutex m_mutex;
    std::optional<Notice> m_pending;
    // A delivery is posted or the interval runs; offers only store meanwhile.
    bool m_scheduled = false;
    QTimer m_interval;
};
