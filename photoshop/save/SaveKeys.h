#pragma once
// What every save builder writes alike.
#include "photoshop/core/DescriptorWriter.h"

// Dialog option 1 (the save dialog) when dialog is set, 2 otherwise.
inline PIDialogPlayOptions saveDialogOption(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}

// "saveStage" = "saveStageType" "saveBegin", the last key of every save.
inline void putSaveStage(DescriptorWriter& w)
{
    w.putEnumerated("saveStage", "saveStageType", "saveBegin");
}
