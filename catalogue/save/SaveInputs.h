#pragma once
// What the Save To nodes share: their first three inputs, the values read
// from them, and the backup namer they hand their builder.
#include <string>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/NodeDescription.h"
#include "photoshop/save/GuardedSave.h"

// Inputs 0 to 2 of every Save To node.
enum SaveTarget
{
    SaveFileName,
    SaveOverwrite,
    SaveCopy,
};

// "File Name:" with a save dialog titled caption and the filters "All Files
// (*.*)" and filter, "Overwrite:", and "A Copy:" under copyCaption and
// copyKey.
void addSaveTargetInputs(NodeDescription& d, const std::string& caption, const std::string& filter,
                         const std::string& copyCaption = "A Copy:", const std::string& copyKey = "copy");

struct SaveTargetValues
{
    std::string path;
    bool overwrite = true;
    bool copy = false;
};
SaveTargetValues readSaveTarget(CatalogueNode& node);

// The execute callback of a save node from its save: with the run's skip
// request set the node saves nothing and reports 0 at once.
ExecuteCallback unlessSkipped(void (*save)(CatalogueNode& node));

// The name of an existing target's backup, from the file service: the
// editor makes it, the plug-in asks the editor (an empty name when nobody
// answers, which stops the save).
BackupNamer fileServiceBackupName();
