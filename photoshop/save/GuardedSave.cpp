#include "photoshop/save/GuardedSave.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/PlayEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const std::string& utf8)
{
    return fs::u8path(utf8);
}

// An operating system error as the node hears it; one whose low 16 bits are
// all clear would read as success, so it becomes kErrBWer.
OSErr nodeErrorOf(const std::error_code& error)
{
    const OSErr cut = osErrFromCode(static_cast<std::uint32_t>(error.value()));
    return cut != noErr ? cut : kErrBWer;
}

// "the file \"poster.png\" in the folder \"/work\"": how a reason names the
// file a save is about, so that a user knows where to look.
std::string fileInFolder(const std::string& path)
{
    const fs::path file = pathOf(path);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    return "the file \"" + file.filename().u8string() + "\" in the folder \"" + folder.u8string() + "\"";
}

// Whether something is at path; a status read that fails for another reason
// than a missing entry is error.
bool entryExists(const fs::path& path, std::error_code& error)
{
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) {
        error.clear();
        return false;
    }
    return !error && status.type() != fs::file_type::none;
}

// Puts the backup back under the target's name, over whatever a failed save
// left there.
void restoreBackup(const std::string& target, const std::string& backup)
{
    std::error_code error;
    fs::rename(pathOf(backup), pathOf(target), error);
}

// What the after-save step does, as the node's outcome, with its reason
// when it is not 0.
OSErr finishSave(const std::string& target, const std::string& backup, std::string& reason)
{
    std::error_code error;
    const bool produced = entryExists(pathOf(target), error);
    if (error) {
        // The backup stays where it is: nothing is lost.
        reason = "the save cannot be checked: " + fileInFolder(target) + " cannot be looked at";
        return nodeErrorOf(error);
    }
    if (produced) {
        fs::remove(pathOf(backup), error);
        if (error)
            reason = "the saved file's backup \"" + pathOf(backup).u8string() + "\" could not be removed";
        return error ? nodeErrorOf(error) : noErr;
    }
    fs::rename(pathOf(backup), pathOf(target), error);
    // Restored or not, the save wrote nothing.
    reason = "the save wrote no file: " + fileInFolder(target) +
             (error ? " could not be put back from its backup \"" + pathOf(backup).u8string() + "\""
                    : " was put back as it was");
    return error ? nodeErrorOf(error) : kErrBWer;
}

// The save step of a guarded save: its completion puts the backup back when
// the save failed, then hands the outcome on to the queue's completion.
class GuardedSaveCommandInfo : public PhotoshopCommandInfo
{
public:
    GuardedSaveCommandInfo(Auto_PIActionDescriptor& descriptor, PIDialogPlayOptions options, std::string target,
                           std::string backup)
        : PhotoshopCommandInfo(kEventSave, descriptor, options)
        , m_target(std::move(target))
        , m_backup(std::move(backup))
    {}

    OSErr execute(AsyncPlayCompletion completion, void* callerData, std::int32_t* requestId,
                  NodeInterface* node) override
    {
        auto played = std::make_unique<Played>(Played{completion, callerData, m_target, m_backup});
        OSErr e = noErr;
        try {
            e = PhotoshopCommandInfo::execute(onPlayed, played.get(), requestId, node);
        } catch (...) {
            // The request never reached the host (a suite it cannot give):
            // the user's file comes back before the exception goes on.
            restoreBackup(m_target, m_backup);
            throw;
        }
        if (e != noErr) {
            restoreBackup(m_target, m_backup);
            return e;
        }
        played.release(); // the completion frees it
        return noErr;
    }

private:
    struct Played
    {
        AsyncPlayCompletion completion;
        void* callerData;
        std::string target;
        std::string backup;
    };

    static void onPlayed(std::int32_t requestId, OSErr error, PIActionDescriptor result, void* data,
                         std::int32_t reserved, void* reservedData)
    {
        std::unique_ptr<Played> played(static_cast<Played*>(data));
        if (error != noErr) {
            try {
                restoreBackup(played->target, played->backup);
            } catch (...) {
                // Only a path that cannot be made throws; the node still hears the save's error.
            }
        }
        played->completion(requestId, error, result, played->callerData, reserved, reservedData);
    }

    std::string m_target;
    std::string m_backup;
};

} // namespace

AfterSaveProcessCommandInfo::AfterSaveProcessCommandInfo(std::string target, std::string backup)
    : m_target(std::move(target))
    , m_backup(std::move(backup))
{}

OSErr AfterSaveProcessCommandInfo::execute(AsyncPlayCompletion completion, void* callerData, std::int32_t*,
                                           NodeInterface* node)
{
    OSErr outcome = kErrBWer;
    std::string reason;
    try {
        outcome = finishSave(m_target, m_backup, reason);
    } catch (...) {
        // Only a path that cannot be made throws; the backup then stays where it is.
    }
    // The queue's completion reports the outcome to the node: its reason goes first.
    if (outcome != noErr)
        TellFailureReason(node, reason);
    completion(0, outcome, nullptr, callerData, 0, nullptr);
    return noErr;
}

bool IsUsableBackupPath(const std::string& target, const std::string& backup)
{
    if (backup.empty() || target.empty())
        return false;
    std::error_code error;
    const fs::path targetPath = fs::absolute(pathOf(target), error).lexically_normal();
    if (error)
        return false;
    const fs::path backupPath = fs::absolute(pathOf(backup), error).lexically_normal();
    if (error || !backupPath.has_filename() || backupPath == targetPath ||
        backupPath.parent_path() != targetPath.parent_path())
        return false;
    const bool taken = entryExists(backupPath, error);
    return !error && !taken;
}

OSErr PlayGuardedSave(Auto_PIActionDescriptor& descriptor, PIDialogPlayOptions options, const std::string& path,
                      bool overwrite, const BackupNamer& backupName, NodeInterface* node)
{
    std::error_code error;
    const bool exists = entryExists(pathOf(path), error);
    if (error) {
        ReportToNode(node, kErrBWer, "nothing was saved: " + fileInFolder(path) + " cannot be looked at (" +
                                         error.message() + ")");
        return kErrBWer;
    }
    if (!exists || !overwrite)
        return PlayDescriptorEvent(kEventSave, descriptor, options, node);
    const std::string backup = backupName ? backupName(path) : std::string();
    if (!IsUsableBackupPath(path, backup)) {
        ReportToNode(node, kErrBWer,
                     "nothing was saved: " + fileInFolder(path) + " could not be kept aside, as no backup name was found");
        return kErrBWer;
    }
    fs::rename(pathOf(path), pathOf(backup), error);
    if (error) {
        ReportToNode(node, kErrBWer, "nothing was saved: " + fileInFolder(path) + " could not be kept aside (" +
                                         error.message() + ")");
        return kErrBWer;
    }
    std::shared_ptr<ConsecutiveCommandsExecuter> queue;
    try {
        queue = ConsecutiveCommandsExecuter::create(node);
        queue->append(std::make_shared<GuardedSaveCommandInfo>(descriptor, options, path, backup));
        queue->append(std::make_shared<AfterSaveProcessCommandInfo>(path, backup));
    } catch (...) {
        restoreBackup(path, backup);
        throw;
    }
    return ConsecutiveCommandsExecuter::start(queue);
}

OSErr SaveWritten(PIDialogPlayOptions options, const std::string& path, bool overwrite,
                  const BackupNamer& backupName, NodeInterface* node,
                  const std::function<void(DescriptorWriter&)>& fill)
{
    return RunBuilder(node, [&] {
        Auto_PIActionDescriptor descriptor;
        if (OSErr e = FillGuarded(node, [&] {
                DescriptorWriter writer(descriptor);
                fill(writer);
                return writer.status();
            }))
            return e;
        return PlayGuardedSave(descriptor, options, path, overwrite, backupName, node);
    });
}
