#pragma once

#include <QIcon>

// The 14 x 14 round mark of a value type in its colours: a disc, or for a
// two-colour type (Action, Search) an upper and a lower half disc; an
// unregistered type gets the Boolean type's mark. Drawn once per type.
QIcon valueTypeIcon(int valueType);
