/*
 * Declares the three target inputs that the save nodes share, reads them back, and supplies two
 * callables: a save wrapped in the skip check, and a backup namer. Declaring and reading meet on
 * the SaveTarget indices, so a change on one side has to reach the other.
 */
#include "catalogue/save/SaveInputs.h"

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"

void addSaveTargetInputs(NodeDescription& d, const std::string& caption, const std::string& filter,
                         const std::string& copyCaption, const std::string& copyKey)
{
    d.addParameter(fileNameInput(SaveFileName, "File Name:", "file_name")
                       .dialogTitle(caption)
                       .filters("All Files (*.*);;" + filter)
                       .saveDialog()
                       .tooltip("The full file name to which save current document."));
    d.addParameter(booleanInput(SaveOverwrite, "Overwrite:", "overwrite")
                       .byDefault(true)
                       .tooltip("Overwrite file if it already exists."));
    d.addParameter(booleanInput(SaveCopy, copyCaption, copyKey).byDefault(false));
}

SaveTargetValues readSaveTarget(CatalogueNode& node)
{
    SaveTargetValues values;
    values.path = node.inputOr(SaveFileName, std::string());
    // Both fallbacks repeat the defaults declared above; change them in pairs.
    values.overwrite = node.inputOr(SaveOverwrite, true);
    values.copy = node.inputOr(SaveCopy, false);
    return values;
}

ExecuteCallback unlessSkipped(void (*save)(CatalogueNode& node))
{
    return [save](CatalogueNode& node, bool skip) {
        if (skip) {
            node.reportExecuted(noErr);
            return;
        }
        save(node);
    };
}

BackupNamer fileServiceBackupName()
{
    return [](const std::string& target) {
        // Paths are UTF-8 on this side and UTF-16 at the file service, hence a conversion each
        // way.
        return utf8FromUnits(fileService().uniqueFileName(utf16Units(target), std::u16string()));
    };
}
