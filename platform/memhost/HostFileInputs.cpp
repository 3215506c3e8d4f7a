/*
 * Checks, before a play, that the files its descriptor names can be read.
 * refuseUnreadableFileInputs walks the descriptor's items in order, and unreadableFile goes down
 * through nested objects and lists until it meets the first file that fails, whose path and reason
 * become the words of the refusal.
 */
#include "platform/memhost/HostFileInputs.h"

#include <cstdint>
#include <string>

#include "platform/filesystem/RegularFileRead.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// The commands whose file is written, not read, and Open, which looks for
// its file among the host's own (HostDocumentFiles.cpp).
const IdWords kCommandsWithTheirOwnFiles[] = {
    {kEventOpen, nullptr, "Open"},
    {kEventSave, nullptr, "Save"},
    {0, kIdPlacedLayerExportContents, "Export Contents"},
    {0, kIdPlacedLayerConvertToLinked, "Convert to Linked"},
    {0, kIdExportTimelineComments, "Export Timeline Comments"},
};

// The first file under value that cannot be read, with why; false when
// there is none.
bool unreadableFile(const HostValue& value, std::string& words)
{
    // An alias or path with empty text names no file and is not checked.
    if ((value.type == kTypeAlias || value.type == kTypePath) && !value.text.empty()) {
        const std::string path = utf16ToUtf8(value.text);
        std::string nothing;
        // The read is made for its outcome alone; what it puts in nothing is dropped.
        const FileReadResult read = readRegularFileStart(path, UINT64_MAX, 0, nothing);
        if (read.read())
            return false;
        words = "the file \"" + path + "\" cannot be read: " +
                (read.outcome == FileReadOutcome::Missing ? std::string("there is no such file") : read.reason);
        return true;
    }
    // Depth first, stopping at the first failure, so words tells of one file even when several
    // cannot be read.
    if (value.object)
        for (const auto& item : value.object->items)
            if (unreadableFile(item.second, words))
                return true;
    if (value.list)
        for (const HostValue& item : value.list->items)
            if (unreadableFile(item, words))
                return true;
    return false;
}

} // namespace

OSErr refuseUnreadableFileInputs(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor)
{
    // The null test comes first, as a play may have no descriptor; commands in the table above
    // skip the whole check.
    if (!descriptor || !host.checksFileInputs() || wordsOf(host, kCommandsWithTheirOwnFiles, event))
        return noErr;
    std::string words;
    for (const auto& item : descriptor->items)
        if (unreadableFile(item.second, words))
            return host.refuse(kHostErrNoSuchElement, words);
    return noErr;
}
