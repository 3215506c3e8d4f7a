// File Delete, File Copy and File Rename: sequence nodes that act on a file
// when the flow reaches them and keep the outcome for their value outputs.
// Failure shows only as Result false; the run goes on. Copy and rename that
// replace a destination keep it under a backup name until the new file is
// in place, so a failure leaves the old destination (and the source) as they
// were. A folder is never deleted.
#include <memory>
#include <string>

#include "catalogue/values/files/FileNodeTypes.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"

// Works in two steps: an execute callback asks fileService() to act and stores a new record on the
// node, and a compute callback later reads that record to fill the outputs. Computing an output
// therefore never touches a file, and before the first run the outputs are false and empty. Copy
// and rename share their execute body, record type, compute callback and description, and differ
// in the service method and the texts. Delete has its own record because it also gives the name in
// the trash.
inline namespace fileOperationsFamily {

std::vector<NodeDescription> fileOperationNodeTypes()
{
    return {Instantiate_FileDeleteNode(), Instantiate_FileCopyNode(), Instantiate_FileRenameNode()};
}

namespace {
// Both input enums count from 0, each for its own nodes. They are unscoped and share one
// namespace, so an enumerator name can't be used in both.
enum DeleteInput
{
    FileName,
    MoveToTrash,
};

enum TransferInput
{
    Source,
    Destination,
    Overwrite,
};

// Result is output 0 of all three nodes; NameInTrash belongs to File Delete alone.
enum Output
{
    Result,
    NameInTrash,
};

// Starts as false, so a record counts as a failure until the service has reported success.
class FileOpResult : public NodeResultObject
{
public:
    bool result = false;
};

// Not derived from FileOpResult, so each compute callback's cast finds only its own kind of
// record.
class FileDeleteResults : public NodeResultObject
{
public:
    bool result = false;
    std::string nameInTrash;
};

std::u16string pathOf(CatalogueNode& node, int input)
{
    return utf16Units(node.inputOr(input, std::string()));
}

void Execute_FileDeleteNode(CatalogueNode& node, bool)
{
    const std::u16string path = pathOf(node, FileName);
    // The fallback is the milder choice, the trash, and agrees with the default that flagInput
    // declares.
    const bool toTrash = node.inputOr(MoveToTrash, true);
    // A new record for each run: after a success and then a failure, the trash name of the first
    // run is gone instead of standing beside a false Result.
    auto record = std::make_shared<FileDeleteResults>();
    std::u16string inTrash;
    // An empty name counts as a failure without asking the service, which receives inTrash as the
    // place for the new name.
    record->result = !path.empty() && fileService().deleteFile(path, toTrash, inTrash);
    // The name is taken over only on success, so a failed delete leaves Name in Trash empty
    // whatever the service put in inTrash.
    if (record->result) {
        record->nameInTrash = utf8FromUnits(inTrash);
    }
    // Stored before the run is reported as done, so that whatever follows the report finds this
    // run's outcome.
    node.setResultObject(record);
    node.reportExecuted(noErr);
}

void Compute_FileDeleteNode(CatalogueNode& node, int output)
{
    // Null when the node has not run yet or holds another kind of object; both outputs below allow
    // for that.
    const auto record = std::dynamic_pointer_cast<FileDeleteResults>(node.resultObject());
    if (output == NameInTrash) {
        node.setOutput(NameInTrash, record ? record->nameInTrash : std::string());
    } else {
        // Any output number other than NameInTrash is answered as Result.
        node.setOutput(Result, record && record->result);
    }
}

using Transfer = bool (FileService::*)(const std::u16string&, const std::u16string&, bool);

// Nothing is asked when either name is empty.
void transferFile(CatalogueNode& node, Transfer transfer)
{
    const std::u16string source = pathOf(node, Source);
    const std::u16string destination = pathOf(node, Destination);
    // The fallback true matches the declared default, so an Overwrite without a value replaces an
    // existing destination.
    const bool overwrite = node.inputOr(Overwrite, true);
    auto record = std::make_shared<FileOpResult>();
    // The service method comes in as a member pointer, so one body serves both nodes: from
    // Execute_FileCopyNode this calls copyFile(source, destination, overwrite). The tests for
    // empty names must stay in front of the call.
    record->result = !source.empty() && !destination.empty() &&
                     (fileService().*transfer)(source, destination, overwrite);
    node.setResultObject(record);
    node.reportExecuted(noErr);
}

void Execute_FileCopyNode(CatalogueNode& node, bool)
{
    transferFile(node, &FileService::copyFile);
}

// Renaming is a move: the destination is a whole file name, not just a new last part, so it can
// lie in another folder.
void Execute_FileRenameNode(CatalogueNode& node, bool)
{
    transferFile(node, &FileService::moveFile);
}

// Ignores the output number, since copy and rename have Result as their only output.
void Compute_FileOpResultNode(CatalogueNode& node, int)
{
    const auto record = std::dynamic_pointer_cast<FileOpResult>(node.resultObject());
    node.setOutput(Result, record && record->result);
}

ParameterDeclaration fileInput(int index, const std::string& caption, const std::string& key,
                               const std::string& dialogTitle, bool save, const std::string& tooltip)
{
    // Kept as a FileNameInput until the end, because saveDialog() is applied only on request; the
    // return then converts it to the general declaration.
    FileNameInput input = fileNameInput(index, caption, key);
    input.dialogTitle(dialogTitle).filters("Any File (*.*)").tooltip(tooltip);
    if (save) {
        input.saveDialog();
    }
    return input;
}

// Sets true for both flags of this family. The callbacks repeat that value as their inputOr
// fallback, so a change here needs the same change there.
ParameterDeclaration flagInput(int index, const std::string& caption, const std::string& key,
                               const std::string& tooltip)
{
    return booleanInput(index, caption, key).byDefault(true).tooltip(tooltip);
}

// The caller must have given source and destination the numbers Source and Destination; only
// Overwrite gets its number here.
NodeDescription describeTransfer(ExecuteCallback execute, const std::string& caption, const std::string& identifier,
                                 ParameterDeclaration source, ParameterDeclaration destination,
                                 const std::string& overwriteTip, const std::string& help)
{
    NodeDescription d =
        describeCommandWithResultsNode(std::move(execute), Compute_FileOpResultNode, caption, identifier, false);
    d.addParameter(std::move(source));
    d.addParameter(std::move(destination));
    d.addParameter(flagInput(Overwrite, "Overwrite", "overwrite", overwriteTip));
    d.addOutput(NeutralValueType::Boolean, "result", "Result");
    d.setHelp(caption, help);
    return d;
}
} // namespace

NodeDescription Instantiate_FileDeleteNode()
{
    NodeDescription d = describeCommandWithResultsNode(Execute_FileDeleteNode, Compute_FileDeleteNode, "File Delete",
                                                       "FileDelete", false);
    d.addParameter(fileInput(FileName, "File Name:", "file_name", "Select File To Delete", false,
                             "Set file name to delete."));
    d.addParameter(flagInput(MoveToTrash, "Move To Trash", "trash",
                             "Safe delete. Move the file to the trash instead of deleting it."));
    // Added in the order of the Output enum: Result is 0, Name in Trash 1.
    d.addOutput(NeutralValueType::Boolean, "result", "Result");
    d.addOutput(NeutralValueType::String, "new_name", "Name in Trash");
    d.setHelp("File Delete", "Deletes the file specified by <b>File Name</b>. Enable <b>Move To Trash</b> to move the "
                             "file to the recycle bin instead of permanently removing it.<br>Outputs <b>Result</b> "
                             "(success flag) and, when moved to trash, the actual <b>Name in Trash</b>.");
    return d;
}

// Only the destination asks for a save dialog, as it may name a file that does not exist yet.
NodeDescription Instantiate_FileCopyNode()
{
    return describeTransfer(
        Execute_FileCopyNode, "File Copy", "FileCopy",
        fileInput(Source, "Source File Name:", "src_file", "Select Source File To Copy", false,
                  "Set source file name to copy."),
        fileInput(Destination, "Destination File Name:", "dst_file", "Set Destination File Name To Copy", true,
                  "Set destination file name to copy."),
        "Overwrite file if the destination file name already exists.",
        "Copies <b>Source File Name</b> to <b>Destination File Name</b>.<br>When <b>Overwrite</b> is <b>true</b> any "
        "existing destination is replaced atomically; when <b>false</b> the copy fails if the destination already "
        "exists. Outputs <b>Result</b> (success flag).");
}

// The keys differ from File Copy's: "file_name" and "new_name" here, "src_file" and "dst_file"
// there, though the input numbers are the same.
NodeDescription Instantiate_FileRenameNode()
{
    return describeTransfer(
        Execute_FileRenameNode, "File Rename", "FileRename",
        fileInput(Source, "File Name:", "file_name", "Select File To Rename", false, "Set file name to rename."),
        fileInput(Destination, "New File Name:", "new_name", "Set New File Name", true,
                  "Set the new file name to rename to."),
        "Overwrite file if the file with the new name already exists.",
        "Renames (or moves) <b>File Name</b> to <b>New File Name</b>.<br>When <b>Overwrite</b> is <b>true</b> any "
        "existing destination is replaced atomically; when <b>false</b> the operation fails if the destination "
        "already exists. Outputs <b>Result</b> (success flag).");
}

} // namespace fileOperationsFamily
