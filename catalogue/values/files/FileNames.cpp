// File name nodes: test for folders and files, create folders, make unique
// file names, and take paths apart or put them together. Every answer comes
// from the file service, which the editor computes itself and the plug-in
// asks of the editor.
#include <string>

#include "base/catalogue/FailureReasonSink.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/values/files/FileNodeTypes.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"

// Pairs small callbacks with the descriptions that declare them as nodes. A callback reads its
// inputs by number through pathOf or inputOr, puts one question to fileService() and writes the
// answer to an output, with text going back through setText. The input and output numbers are the
// link between the two halves, so a callback and its description have to change together. Create
// Path is the one command: it acts when run and reports a status, while the others compute values
// and keep nothing here between calls.
inline namespace fileNamesFamily {

// Calls functions that are defined further down, so a new node type needs its declaration in
// FileNodeTypes.h as well as an entry here. Without the entry it is described but not handed out
// with the family.
std::vector<NodeDescription> fileNameNodeTypes()
{
    return {Instantiate_CreatePathNode(),        Instantiate_DirectoryExistsNode(),           Instantiate_FileExistsNode(),
            Instantiate_GetUniqueFileNameNode(), Instantiate_GetFileInfoNode(),          Instantiate_GetFolderFromPathNode(),
            Instantiate_GetFoldersCountInPathNode(), Instantiate_RemoveLastFoldersFromPathNode(), Instantiate_ReplaceFileExtensionNode(),
            Instantiate_ReplaceFileNameNode()};
}

namespace {
// Input numbers shared by the whole family: 0 is the path or file name, 1 the second value of the
// nodes that take one. The same constant goes to the parameter's declaration and to the read in
// the callback.
enum Input
{
    Path,
    // Extension, Index, Count, New Extension, New Name.
    Second,
};

// The number of a node's single output, 0. Get File Info has four outputs and works with the raw
// output number instead.
enum Output
{
    Result,
};

// Converts a text input to the UTF-16 units the file service takes, with the empty string as
// fallback. It also reads second inputs that are not paths, such as Extension and New Name.
std::u16string pathOf(CatalogueNode& node, int input)
{
    return utf16Units(node.inputOr(input, std::string()));
}

// The way back from pathOf: the service answers in UTF-16 units, the text outputs here are written
// as UTF-8.
void setText(CatalogueNode& node, int output, const std::u16string& text)
{
    node.setOutput(output, utf8FromUnits(text));
}

// Reports whether the folder exists afterwards: an empty Path, a folder that
// could not be made or no answer from the editor stop the run with
// kFolderNotCreated, so later nodes never write into a folder that is not
// there.
void Execute_CreatePathNode(CatalogueNode& node, bool)
{
    const std::u16string path = pathOf(node, Path);
    // The empty test comes first, so the service is not asked to create a folder with no name.
    const bool exists = !path.empty() && fileService().createPath(path);
    // The cast gives null for a node that takes no reasons; the failure then shows in the reported
    // status alone. The reason is handed over before the status is reported.
    if (!exists)
        if (auto* sink = dynamic_cast<FailureReasonSink*>(&node))
            sink->reportFailureReason(path.empty() ? "no path is given" : "the folder could not be made there");
    node.reportExecuted(exists ? noErr : kFolderNotCreated);
}

// Asks folderExists, where Compute_FileExistsNode asks entryExists, so the two calls are not
// interchangeable. An empty Path goes to the service as it is.
void Compute_PathExistsNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fileService().folderExists(pathOf(node, Path)));
}

// Folders count too.
void Compute_FileExistsNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fileService().entryExists(pathOf(node, Path)));
}

// Accepts both kinds of slash: "D:/out/" and "D:\out\" give true, "D:/out" gives false. The empty
// test must stay in front, because back() on an empty string is undefined.
bool endsWithSeparator(const std::u16string& path)
{
    return !path.empty() && (path.back() == u'/' || path.back() == u'\\');
}

// A Path that names an existing folder (as the folder editor gives it, with
// no separator at its end) is the folder the name goes in, as the help says;
// any other Path gives a name beside the entry it names.
void Compute_GetUniqueFileNameNode(CatalogueNode& node, int)
{
    std::u16string path = pathOf(node, Path);
    const std::u16string extension = pathOf(node, Second);
    // The separator is what tells the service that the name goes inside the folder. If "D:/out" is
    // an existing folder it becomes "D:/out/"; if there is no such folder it stays "D:/out" and
    // the name is made beside it. The disk is asked last, and only for a path that is not empty
    // and has no separator at its end.
    if (!path.empty() && !endsWithSeparator(path) && fileService().folderExists(path)) {
        path += u'/';
    }
    // An empty Path gives empty text without asking the service. Extension is passed on as read,
    // even when empty.
    setText(node, Result, path.empty() ? std::u16string() : fileService().uniqueFileName(path, extension));
}

// Output 0 the folder, 1 the base name, 2 the suffix, 3 the file name; the
// kind asked for is the output's number, 0 for any other.
void Compute_GetFileInfoNode(CatalogueNode& node, int output)
{
    // Keeps the service to kinds 0 to 3: output 2 asks for kind 2, while -1 or 7 would ask for
    // kind 0.
    const std::int32_t kind = output >= 0 && output <= 3 ? output : 0;
    // Written to the output that was asked for, not to Result, since each call fills just one of
    // the four.
    setText(node, output, fileService().fileInformation(pathOf(node, Path), kind));
}

void Compute_GetFolderFromPathNode(CatalogueNode& node, int)
{
    const std::u16string path = pathOf(node, Path);
    // Index goes to the service unchecked, because negative values have a meaning: -1 is the last
    // folder. Clamping it here would break counting from the end. The fallback 0 is the first
    // folder.
    setText(node, Result, fileService().pathPart(path, node.inputOr(Second, std::int32_t(0))));
}

void Compute_GetFoldersCountInPathNode(CatalogueNode& node, int)
{
    node.setOutput(Result, fileService().pathPartCount(pathOf(node, Path)));
}

// A Count below 1 gives Path as it is, separators and all.
void Compute_RemoveLastFoldersFromPathNode(CatalogueNode& node, int)
{
    const std::u16string path = pathOf(node, Path);
    const std::int32_t count = node.inputOr(Second, std::int32_t(0));
    // The input's declared range starts at 0, but this test covers negative values too, so the
    // service is only asked to remove 1 or more parts. With Count 2 it is asked for two; with 0 or
    // -1 it is not asked at all.
    setText(node, Result, count < 1 ? path : fileService().removeLastPathParts(path, count));
}

// Both texts go to the service as read, so how an empty New Extension or one with a leading dot is
// treated is decided there.
void Compute_ReplaceFileExtensionNode(CatalogueNode& node, int)
{
    const std::u16string path = pathOf(node, Path);
    setText(node, Result, fileService().replaceExtension(path, pathOf(node, Second)));
}

// Built like Compute_ReplaceFileExtensionNode, with New Name as the second text, also passed on
// unchecked.
void Compute_ReplaceFileNameNode(CatalogueNode& node, int)
{
    const std::u16string path = pathOf(node, Path);
    setText(node, Result, fileService().replaceFileName(path, pathOf(node, Second)));
}

ParameterDeclaration text(int index, const std::string& caption, const std::string& key,
                          const std::string& tooltip)
{
    return stringInput(index, caption, key).tooltip(tooltip);
}

// Fixed to input Path and the key "file_name", so a node can use it for one parameter only; a
// second file input needs its own index and key.
ParameterDeclaration file(const std::string& caption, const std::string& tooltip)
{
    return fileNameInput(Path, caption, "file_name")
        .dialogTitle("Select File")
        .filters("All Files (*.*)")
        .saveDialog()
        .tooltip(tooltip);
}
} // namespace

// Declares no value output: success or failure leaves the node through reportExecuted in
// Execute_CreatePathNode.
NodeDescription Instantiate_CreatePathNode()
{
    NodeDescription d = describeCommandNode(Execute_CreatePathNode, "Create Path", "CreatePath", false);
    d.addParameter(text(Path, "Path:", "path", "The path to create. All subfolders will also be created."));
    d.setHelp("Create Path", "Creates the directory specified by <b>Path</b>, including all missing intermediate "
                             "folders.<br>Existing folders are left untouched.");
    return d;
}

// The node's caption and identifier say Path Exists, although this function is named for
// directories.
NodeDescription Instantiate_DirectoryExistsNode()
{
    return describeValueNode(
        Compute_PathExistsNode, "Path Exists", "PathExists",
        {text(Path, "Path:", "path", "The path that needs to check.")}, NeutralValueType::Boolean,
        "Returns <b>true</b> when the directory specified by <b>Path</b> exists on disk.");
}

NodeDescription Instantiate_FileExistsNode()
{
    return describeValueNode(
        Compute_FileExistsNode, "File Exists", "FileExists",
        {file("Full File Name:", "The full name of the file that needs to check.")},
        NeutralValueType::Boolean,
        "Returns <b>true</b> when the file specified by <b>Full File Name</b> exists on disk.");
}

NodeDescription Instantiate_GetUniqueFileNameNode()
{
    NodeDescription d = describePureNode(Compute_GetUniqueFileNameNode, "Get Unique File Name", "GetUniqueFileName");
    // Uses a path input, whose chosen folder comes without a separator at its end;
    // Compute_GetUniqueFileNameNode adds it.
    d.addParameter(pathInput(Path, "Path", "path")
                       .dialogTitle("Select Path")
                       .tooltip("Specify the path for which to generate a unique file name."));
    // "tmp" is the declared default; a user who clears the field sends an empty extension on to
    // the service.
    d.addParameter(stringInput(Second, "Extension", "ext")
                       .byDefault("tmp")
                       .tooltip("Extension of resulting file name.\nIf it is empty, the 'tmp' extension will be used"));
    d.addOutput(NeutralValueType::String, "file_name", "Full File Name");
    d.setHelp("Get Unique File Name",
              "Returns a full file path inside <b>Path</b> with the given <b>Extension</b> that is guaranteed not "
              "to exist on disk yet.<br>Handy for creating temporary files. When <b>Extension</b> is empty, "
              "<b>tmp</b> is used.");
    return d;
}

NodeDescription Instantiate_GetFileInfoNode()
{
    NodeDescription d = describePureNode(Compute_GetFileInfoNode, "Get File Info", "GetFileInfo");
    d.addParameter(file("File:", "The full name of the file for which information is to be obtained."));
    // The order of these four calls is a rule: an output's place is its number and also the kind
    // asked of the service. Path is 0, Name 1, Extension 2 and Full Name 3, so swapping two lines
    // would put the wrong part on an output.
    d.addOutput(NeutralValueType::String, "path", "Path");
    d.addOutput(NeutralValueType::String, "name", "Name");
    d.addOutput(NeutralValueType::String, "ext", "Extension");
    d.addOutput(NeutralValueType::String, "name_w_ext", "Full Name");
    d.setHelp("Get File Info",
              "Splits a full file path into its parts: <b>Path</b> (directory), <b>Name</b> (file name without "
              "extension), <b>Extension</b> and <b>Full Name</b> (name with extension).<br>The file does not need "
              "to exist on disk &mdash; the node only parses the string.");
    return d;
}

// Index is declared without a range, because negative values are valid input.
NodeDescription Instantiate_GetFolderFromPathNode()
{
    return describeValueNode(
        Compute_GetFolderFromPathNode, "Get Folder From Path", "GetFolderFromPath",
        {text(Path, "Path:", "path", "The path you want to get the folder name from."),
         integerInput(Second, "Index:", "index")
             .tooltip(
                 "The index of the folder in the path to return. 0 \u2014 the first folder, 1 \u2014 the "
                 "second folder, etc. If the index\nis less than 0, then the index goes from the end in the "
                 "opposite direction: -1 \u2014 the last folder, -2 \u2014 the penultimate folder, etc.")},
        NeutralValueType::String,
        "Returns the folder name at position <b>Index</b> in <b>Path</b>. <b>0</b> is the first folder, "
        "<b>1</b> "
        "the second, and so on.<br>Negative indexes count from the end: <b>-1</b> is the last folder, "
        "<b>-2</b> "
        "the penultimate. An out-of-range index returns an empty string.");
}

NodeDescription Instantiate_GetFoldersCountInPathNode()
{
    return describeValueNode(
        Compute_GetFoldersCountInPathNode, "Get Folders Count In Path", "GetFoldersCountInPath",
        {text(Path, "Path:", "path",
              "Path string in which the number of folders (separated by \"/\") should be "
              "counted.")},
        NeutralValueType::Integer,
        "Returns the number of folder segments in <b>Path</b> separated by <b>/</b> or <b>\\</b>.");
}

// Count's upper limit, 2147483647, is the largest std::int32_t, the type in which the callback
// reads it.
NodeDescription Instantiate_RemoveLastFoldersFromPathNode()
{
    return describeValueNode(
        Compute_RemoveLastFoldersFromPathNode, "Remove Last Folders From Path", "RemoveLastFoldersFromPath",
        {text(Path, "Path:", "path", "The path you want to remove the last folders from."),
         integerInput(Second, "Count:", "count")
             .range(0, 2147483647)
             .tooltip("The count of the last folders to "
                      "remove.")},
        NeutralValueType::String,
        "Returns <b>Path</b> with the last <b>Count</b> folders stripped off.<br>When <b>Count</b> is "
        "<b>0</b> the "
        "input is returned unchanged. Both forward and backward slashes are accepted as separators.");
}

// The file helper takes input 0 and the text input 1, the two numbers
// Compute_ReplaceFileExtensionNode reads.
NodeDescription Instantiate_ReplaceFileExtensionNode()
{
    return describeValueNode(
        Compute_ReplaceFileExtensionNode, "Replace File Extension", "ReplaceFileExtension",
        {file("Full File Name:", "The full name of the file which extension to replace."),
         text(Second, "New Extension:", "new_ext", "The new file extension to replace with.")},
        NeutralValueType::String,
        "Returns a new full file path where the extension of <b>Full File Name</b> is replaced with <b>New "
        "Extension</b>.<br>The directory and file name are kept intact. The file does not need to exist on "
        "disk.");
}

// Same layout as Replace File Extension, but the second input has its own key, "new_name".
NodeDescription Instantiate_ReplaceFileNameNode()
{
    return describeValueNode(
        Compute_ReplaceFileNameNode, "Replace File Name", "ReplaceFileName",
        {file("Full File Name:", "The full name of the file which name to replace."),
         text(Second, "New Name:", "new_name", "The new file name to replace with.")},
        NeutralValueType::String,
        "Returns a new full file path where the file name part of <b>Full File Name</b> is replaced with "
        "<b>New "
        "Name</b>.<br>The directory and extension are kept intact. The file does not need to exist on disk.");
}

} // namespace fileNamesFamily
