#pragma once
#include <QSharedPointer>
#include <QString>

#include <memory>

class BaseNodeDataModel;
class BaseNodeParameterSettings;

// What both switch prototypes share: the help text, the Sequence input
// "seq_in", the given Index settings and the outputs Default and Index.
void describeSwitchPrototype(BaseNodeDataModel& prototype, const QString& caption, const QString& kind,
                             BaseNodeParameterSettings* indexSettings, int indexValueType);
