// 'save' against the host's documents and the real file system: the file
// named by the alias 'In  ' is written (or not, or partly, as the test chose),
// and the active document takes the path as its file unless it saved a copy.
#include "platform/memhost/HostSaving.h"

#include <filesystem>

#include "platform/filesystem/WholeFileSave.h"
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFailureText.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

namespace fs = std::filesystem;

// Why a file cannot be made at path, naming its folder, as the user reads it
// after the save's error; the system's own reason closes it.
std::string unwritableReason(const fs::path& path, const std::string& systemReason)
{
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string named = "\"" + folder.u8string() + "\"";
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (status.type() == fs::file_type::not_found)
        return "the folder " + named + " does not exist";
    if (!error && status.type() != fs::file_type::directory)
        return named + " is not a folder";
    std::string text = "the file \"" + path.filename().u8string() + "\" cannot be written in the folder " + named;
    if (!systemReason.empty())
        text += " (" + systemReason + ")";
    return text;
}

// Saves content at path whole; false, the old file kept and the reason given,
// when it cannot be saved. A cloud alias names no file of this machine and is
// only recorded.
bool writeFile(const HostValue& file, const std::string& content, std::string* reason = nullptr)
{
    if (file.cloudAlias)
        return true;
    const std::string path = utf16ToUtf8(file.text);
    std::string systemReason;
    if (saveWholeFile(path, content, systemReason))
        return true;
    if (reason)
        *reason = unwritableReason(fs::u8path(path), systemReason);
    return false;
}

OSErr onSave(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    const HostValue* file = d ? d->find(kKeyIn) : nullptr;
    if (!file || file->type != kTypeAlias)
        return kHostErrBadParameter;
    HostDocument* active = nullptr;
    if (OSErr e = activeDocument(host, active))
        return e;
    HostSaving& saving = host.application().saving;
    if (saving.cancelInDialog && host.playingOptions() == kDialogDisplay)
        return kHostErrUserCancelled;
    const HostValue* format = d->find(kKeyAs);
    const HostValue* copy = d->find(kKeyAsCopy);
    HostSavedFile saved;
    saved.path = file->text;
    saved.format = format && format->type == kTypeObject ? format->id : 0;
    saved.copy = copy && copy->type == kTypeBoolean && copy->boolean;
    saved.document = active->name;
    switch (saving.outcome) {
    case HostSaveOutcome::Fail:
        return host.failWithoutWords(saving.failure);
    case HostSaveOutcome::FailAfterPartialFile:
        writeFile(*file, hostSavedFileContent(saved).substr(0, 4));
        return host.failWithoutWords(saving.failure);
    case HostSaveOutcome::WriteNothing:
        break;
    case HostSaveOutcome::WriteFile:
        if (std::string reason; !writeFile(*file, hostSavedFileContent(saved), &reason)) {
            setFailureText(result, reason);
            return saving.failure;
        }
        break;
    }
    if (!saved.copy) {
        active->filePath = saved.path;
        active->dirty = false;
        if (active->history)
            active->history->markCurrentUnchanged();
    }
    saving.saved.push_back(std::move(saved));
    return noErr;
}

} // namespace

std::string hostSavedFileContent(const HostSavedFile& file)
{
    const DescriptorClassID format = file.format;
    const char code[] = {static_cast<char>(format >> 24), static_cast<char>(format >> 16),
                         static_cast<char>(format >> 8), static_cast<char>(format), '\0'};
    return "pshost saved " + utf16ToUtf8(file.document) + " as '" + (format ? code : "own file") + "'\n";
}

void registerSaveEvents(MemHost& host)
{
    host.registerEventHandler(kEventSave, onSave);
}
