#pragma once
#include <QSharedPointer>
#include <QString>

#include <memory>

#include "base/catalogue/ParameterDeclaration.h"

class BaseNodeDataModel;

// What both switch prototypes share: the help text, the Sequence input
// "seq_in", the given Index settings and the outputs Default and Index.
void describeSwitchPrototype(BaseNodeDataModel& prototype, const QString& caption, const QString& kind,
                             const ParameterDeclaration& indexInput, int indexValueType);
