#pragma once
// The files a play names: every alias or path in a command's descriptor (at
// any depth) is a file the command reads, except in the commands that write
// the file they name (Save, exporting a smart object's contents or the
// timeline's comments, converting a smart object to a linked one) and Open,
// which opens only the host's own files (HostDocumentModel::files). A file
// the host cannot read refuses the play before any handler sees it, in
// words that name the file and say why.
#include "platform/memhost/HostValue.h"

class MemHost;

// noErr when every file the play reads can be read, or the host does not
// check them (MemHost::setChecksFileInputs); else the refusal.
OSErr refuseUnreadableFileInputs(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor);
