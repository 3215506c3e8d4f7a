#include "photoshop/core/MenuCommands.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr RunMenuCommandByStringID(const char* stringID, NodeInterface* node)
{
    return PlayWritten(kEventSelect, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return r.putEnumerated(kClassMenuItem, kEnumTypeMenuItem, stringID);
        });
    });
}
