#pragma once
#include <QDateTime>
#include <QString>

// One message waiting for the log-file writer.
struct LogEntry
{
    QString message;
    // The Qt message type: 0 debug, 1 warning, 2 critical, 3 fatal, 4 info.
    int type = 0;
    QDateTime time;
};
