// Opening and closing documents: 'Opn ' of an alias opens the file's
// document when the host's disk holds it (HostDocumentModel::files, from the
// fixture's "files"), and fails for any other path; 'Cls ' closes the active
// document.
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

OSErr onOpen(MemHost& host, const HostDescriptor* d, HostDescriptor&)
{
    const HostValue* file = d ? d->find(kKeyNull) : nullptr;
    if (!file || (file->type != kTypeAlias && file->type != kTypePath))
        return kHostErrBadParameter;
    HostDocumentModel& model = host.documents();
    for (const HostDocument& candidate : model.files) {
        if (candidate.filePath && *candidate.filePath == file->text) {
            model.open(candidate);
            return noErr;
        }
    }
    return host.refuse(kHostErrNoSuchElement, "no file \"" + utf16ToUtf8(file->text) + "\" on pshost's disk");
}

OSErr onClose(MemHost& host, HostDocument& active, const HostDescriptor*)
{
    host.documents().removeDocument(active.id);
    return noErr;
}

} // namespace

void registerDocumentFileEvents(MemHost& host)
{
    host.registerEventHandler(kEventOpen, onOpen);
    host.registerEventHandler(kEventClose, onActiveDocument(onClose));
}
