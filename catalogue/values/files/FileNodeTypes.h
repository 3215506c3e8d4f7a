#pragma once
// The node types of the catalogue folders "File>Name" and "File>Operations",
// one registration list per family source file.
// Each family's block is the inline namespace its source file lies in, so
// that the families' file-local names stay apart in a unity build.
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline constexpr char kFileNameCategory[] = "File>Name";
inline constexpr char kFileOperationsCategory[] = "File>Operations";

// Create Path, Path Exists, File Exists, Get Unique File Name, Get File Info,
// Get Folder From Path, Get Folders Count In Path, Remove Last Folders From
// Path, Replace File Extension, Replace File Name (FileNames.cpp).
inline namespace fileNamesFamily {
std::vector<NodeDescription> fileNameNodeTypes();
NodeDescription Instantiate_CreatePathNode();
NodeDescription Instantiate_DirectoryExistsNode();
NodeDescription Instantiate_FileExistsNode();
NodeDescription Instantiate_GetUniqueFileNameNode();
NodeDescription Instantiate_GetFileInfoNode();
NodeDescription Instantiate_GetFolderFromPathNode();
NodeDescription Instantiate_GetFoldersCountInPathNode();
NodeDescription Instantiate_RemoveLastFoldersFromPathNode();
NodeDescription Instantiate_ReplaceFileExtensionNode();
NodeDescription Instantiate_ReplaceFileNameNode();
} // namespace fileNamesFamily
// File Name Mask Match (FileNameMask.cpp).
inline namespace fileNameMaskFamily {
std::vector<NodeDescription> fileNameMaskNodeTypes();
NodeDescription Instantiate_FileNameMaskMatchNode();
} // namespace fileNameMaskFamily
// File Delete, File Copy, File Rename (FileOperations.cpp).
inline namespace fileOperationsFamily {
std::vector<NodeDescription> fileOperationNodeTypes();
NodeDescription Instantiate_FileDeleteNode();
NodeDescription Instantiate_FileCopyNode();
NodeDescription Instantiate_FileRenameNode();
} // namespace fileOperationsFamily
