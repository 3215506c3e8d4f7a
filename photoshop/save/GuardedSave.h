#pragma once
// Saving over an existing file without ever losing it.
//
// When the target exists and the caller asked to overwrite it, the file is
// first renamed to a backup in the same folder under a name that names
// nothing yet, and 'save' is played as the first step of a queue whose
// second step looks at the result: a file at the target means the save
// worked, so the backup is removed; no file means the save produced nothing,
// so the backup goes back under its name and the node hears an error. A save
// that fails, is cancelled, or cannot be started puts the backup back over
// whatever is at the target. Every rename, removal and status read is checked
// and its failure reaches the node; none throws, so no exception leaves a
// completion callback.
#include <functional>
#include <string>

#include "photoshop/core/ConsecutiveCommandsExecuter.h"
#include "photoshop/core/DescriptorWriter.h"

// The name a backup of target may take: a path in target's folder under which
// nothing exists, or an empty text when there is none. The editor makes it
// itself; the plug-in asks the editor for it.
using BackupNamer = std::function<std::string(const std::string& target)>;

// The step after a save that Photoshop reported as done.
class AfterSaveProcessCommandInfo : public BaseCommandInfo
{
public:
    AfterSaveProcessCommandInfo(std::string target, std::string backup);

    int kind() const override { return 1; }
    // Removes the backup when a file is at the target, else renames the
    // backup back and reports that the save produced nothing (kErrBWer). The
    // outcome (an operating system error cut to 16 bits when a removal,
    // rename or status read fails) goes to completion at once, which takes it
    // over, so the step itself returns 0.
    OSErr execute(AsyncPlayCompletion completion, void* callerData, std::int32_t* requestId,
                  NodeInterface* node) override;

    const std::string& targetPath() const { return m_target; }
    const std::string& backupPath() const { return m_backup; }

private:
    std::string m_target;
    std::string m_backup;
};

// Whether backup may take target's file: a path other than target, in the
// same folder, under which nothing exists (not even a dangling link).
bool IsUsableBackupPath(const std::string& target, const std::string& backup);

// Plays 'save' with descriptor (handed over to the play) and options. With
// overwrite set and a file at path, the file is kept as a backup named by
// backupName (kErrBWer, nothing played and the file untouched, when there is
// no usable name or the rename fails) and restored unless the save produced a
// new file. Otherwise the save is played directly. A status read of path
// that fails for another reason than a missing file gives kErrBWer. The node
// hears the outcome exactly once.
OSErr PlayGuardedSave(Auto_PIActionDescriptor& descriptor, PIDialogPlayOptions options, const std::string& path,
                      bool overwrite, const BackupNamer& backupName, NodeInterface* node);

// The whole of a save builder: makes the save descriptor, lets fill write it
// and plays it through PlayGuardedSave. A failed put is reported and
// returned before any file is touched; any exception (no host in the editor,
// a namer that throws) is reported and returned as kErrBWer.
OSErr SaveWritten(PIDialogPlayOptions options, const std::string& path, bool overwrite,
                  const BackupNamer& backupName, NodeInterface* node,
                  const std::function<void(DescriptorWriter&)>& fill);
