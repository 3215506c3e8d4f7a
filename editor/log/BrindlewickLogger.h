#pragma once
#include <QObject>

// The process-wide UI log: producers (run notices, the plug-in's output
// lines, the output-window node) emit its signals and the output window shows
// them. Signals may be emitted on any thread.
class BrindlewickLogger : public QObject
{
    Q_OBJECT
public:
    static BrindlewickLogger* instance();

signals:
    // Everything shown so far belongs to an earlier run.
    void markAllLogOutdated();
    // An output line; writeTime asks for a time stamp in front of it.
    void newLogMessage(const QString& message, bool writeTime);
    // A notice of the program itself (HTML).
    void newSystemMessage(const QString& message);

private:
    BrindlewickLogger() = default;
};
