#pragma once

#include <QMetaType>

// Where a value chooser takes its value from. The numbers are stored in the
// node forms ("var_kind" of Get Value, "var_type" of the typed getters, the
// int32 source kind of the binary and stream forms), so they never change.
enum GetValueKind : int
{
    kConstantValue = 0, // the constant edited in the node body
    kInputValue = 1,    // an action parameter, or an input of a custom node
    kVariableValue = 2, // a variable of the action or custom node
};

Q_DECLARE_METATYPE(GetValueKind)
