#include "base/catalogue/NodeFlags.h"

#include <algorithm>

const std::vector<std::string>& nodeTypesSkippingCommandOnFlag()
{
    static const std::vector<std::string> identifiers = {
        "ClearHistory",
        "DeleteCurrentHistoryState",
        "NewSnapshot",
        "SelectHistoryStateByIndex",
        "SelectHistoryStateByID",
        "SelectHistoryStateByName",
        "SetHistoryBrushSourceByIndex",
        "SetHistoryBrushSourceByID",
        "SetHistoryBrushSourceByName",
        "Undo",
        "Redo",
        "OpenDocument",
        "CloseDocument",
        "NewDocumentFromCurrentState",
        "ImageDuplicate",
        "Save",
        "SaveToBMP",
        "SaveToGIF",
        "SaveToJPEG",
        "SaveToPDF",
        "SaveToPNG",
        "SaveToPSD",
        "SelectDocumentByIndex",
        "SelectDocumentByID",
        "SelectDocumentByTitle",
        "SelectDocumentByOffset",
        "DuplicateLayerByIndex",
        "DuplicateLayerByID",
        "DuplicateLayerByName",
        "PlayAction",
        "PlayActionByName",
        "PlayActionByIndex",
        "SmartObjectConvertToLinked",
        "SmartObjectEditContents",
        "SmartObjectExportContents",
        "SmartObjectRelinkToFile",
        "SmartObjectReplaceContents",
        "SmartObjectUpdateAllModifiedContent",
        "ReplaceFootage",
        "ExportCommentsAsHtml",
        "ExportCommentsAsText",
        "RunCEPfromText",
        "RunCEPfromFile",
        "RunUPXfromText",
        "RunUPXfromFile",
    };
    return identifiers;
}

bool nodeTypeFlag(const std::string& identifier)
{
    const auto& skipping = nodeTypesSkippingCommandOnFlag();
    return std::find(skipping.begin(), skipping.end(), identifier) == skipping.end();
}
