#pragma once

#include "base/values/ActionSelector.h"
#include "base/values/GradientData.h"
#include "model/types/ValueForms.h"

#include <QMetaType>

// The shared value classes travel inside QVariant in the editor (widgets,
// parameters, undo data); their equality and stream operators serve the
// meta-type system as well.
Q_DECLARE_METATYPE(ActionSelector)
Q_DECLARE_METATYPE(GradientData)
