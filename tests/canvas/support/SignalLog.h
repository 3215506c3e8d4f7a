#pragma once

#include "canvas/DataFlowGraphModel.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "tests/canvas/support/QtPrinters.h"

namespace canvastest {

QString describe(const QtNodes::ConnectionId& c);
QString describe(const QtNodes::ConnectionSelectionList& list);

// Records, in order, every graph and user signal of a data-flow model as one
// line of text, such as "connectionDeleted (0,0,1,0)".
class SignalLog : public QObject
{
    Q_OBJECT

public:
    explicit SignalLog(QtNodes::DataFlowGraphModel& model);

    QStringList lines;

    // Lines that start with the given signal name.
    QStringList named(const QString& signal) const;

    void clear() { lines.clear(); }

private:
    void add(const QString& line) { lines.append(line); }
};

} // namespace canvastest
