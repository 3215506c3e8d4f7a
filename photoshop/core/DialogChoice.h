#pragma once
// The dialog option of a builder's show-dialog flag: the command's dialog when
// set, silent play otherwise.
#include "platform/photoshop/PITypes.h"

inline PIDialogPlayOptions dialogOptionOf(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}
