#pragma once
// Carries one start request to the plug-in on port 5556 on a thread of its
// own and emits replied exactly once: ok when a reply came within 5000 ms,
// with its bytes ("started", "stopped" or "error"); not ok at once when an
// interruption was asked for (QThread::requestInterruption) before.
#include <QByteArray>
#include <QString>
#include <QThread>

#include "link/core/EditorLinkContext.h"
#include "link/core/ThreadRunGuard.h"

class ActionStartRequester : public QThread
{
    Q_OBJECT

public:
    ActionStartRequester(QByteArray request, QObject* parent, LinkSession& session = zmqContext());

    // int32 0, the action file's path, the parameters as compact JSON (the
    // empty text when there are none), then the group flag byte.
    static QByteArray makeStartRequest(const QString& path, const QString& parametersJson, bool group);

    // The reply that counts as a started run.
    static bool isStarted(const QByteArray& reply);

signals:
    void replied(bool ok, const QByteArray& reply);

protected:
    void run() override;

private:
    QByteArray m_request;
    LinkSession& m_session;
    // Last: destroyed first.
    ThreadRunGuard m_runGuard;
};
