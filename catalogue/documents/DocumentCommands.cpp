// File > Open and the choice of the active document: command nodes that read
// their one input and call one builder, which reports the outcome to the
// node. A negative index or ID is sent as 0; names, titles and offsets go to
// the image editor unchanged.
#include <limits>

#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/documents/DocumentNodeTypes.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/documents/DocumentBuilders.h"

inline namespace documentCommandFamily {

NodeDescription Instantiate_OpenDocumentNode();
NodeDescription Instantiate_SelectDocumentByIndexNode();
NodeDescription Instantiate_SelectDocumentByIDNode();
NodeDescription Instantiate_SelectDocumentByTitleNode();
NodeDescription Instantiate_SelectDocumentByOffsetNode();

std::vector<NodeDescription> documentCommandNodeTypes()
{
    return {Instantiate_OpenDocumentNode(), Instantiate_SelectDocumentByIndexNode(),
            Instantiate_SelectDocumentByIDNode(), Instantiate_SelectDocumentByTitleNode(),
            Instantiate_SelectDocumentByOffsetNode()};
}

namespace {

enum Input
{
    Value,
};

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

// The index or ID read (1 when it cannot be read), a negative one sent as 0.
std::int32_t documentNumber(CatalogueNode& node)
{
    const std::int32_t number = node.inputOr(Value, std::int32_t(1));
    return number < 0 ? 0 : number;
}

void Execute_SelectDocumentByIndexNode(CatalogueNode& node, bool)
{
    PsSelectDocumentByIndex(documentNumber(node), &node);
}

void Execute_SelectDocumentByIDNode(CatalogueNode& node, bool)
{
    PsSelectDocumentByID(documentNumber(node), &node);
}

void Execute_SelectDocumentByTitleNode(CatalogueNode& node, bool)
{
    PsSelectDocumentByName(node.inputOr(Value, std::string()), &node);
}

void Execute_SelectDocumentByOffsetNode(CatalogueNode& node, bool)
{
    PsSelectDocumentByOffset(node.inputOr(Value, std::int32_t(1)), &node);
}

} // namespace

NodeDescription Instantiate_OpenDocumentNode()
{
    NodeDescription d = describeCommandNode(playOptions<OpenDocumentOptions, PsOpenDocument>, "Open Document",
                                            "OpenDocument", true);
    addOptionInputsOf<OpenDocumentOptions>(d);
    d.setHelp("Open Document", "Performs the <b>File > Open...</b> command.");
    return d;
}

NodeDescription Instantiate_SelectDocumentByIndexNode()
{
    NodeDescription d = describeCommandNode(Execute_SelectDocumentByIndexNode, "Select Document By Index",
                                            "SelectDocumentByIndex", false);
    d.addParameter(integerInput(Value, "Index:", "index")
                       .byDefault(1)
                       .range(1, kLargest)
                       .tooltip("Document's index which to select. Document's indexes start from 1."));
    d.setHelp("Select Document By Index", "Makes the document specified by <b>Index</b> the active document.");
    return d;
}

NodeDescription Instantiate_SelectDocumentByIDNode()
{
    NodeDescription d = describeCommandNode(Execute_SelectDocumentByIDNode, "Select Document By ID",
                                            "SelectDocumentByID", false);
    d.addParameter(integerInput(Value, "Document ID:", "id")
                       .byDefault(1)
                       .range(1, kLargest)
                       .tooltip("Document's ID which to select. Document's ID start from 1."));
    d.setHelp("Select Document By ID", "Makes the document specified by <b>Document ID</b> the active document.");
    return d;
}

NodeDescription Instantiate_SelectDocumentByTitleNode()
{
    NodeDescription d = describeCommandNode(Execute_SelectDocumentByTitleNode, "Select Document By Title",
                                            "SelectDocumentByTitle", false);
    d.addParameter(stringInput(Value, "Title:", "title").tooltip("Document's Title which to select."));
    d.setHelp("Select Document By Title", "Makes the document with the specified title the active document.");
    return d;
}

NodeDescription Instantiate_SelectDocumentByOffsetNode()
{
    NodeDescription d = describeCommandNode(Execute_SelectDocumentByOffsetNode, "Select Document By Offset",
                                            "SelectDocumentByOffset", false);
    d.addParameter(integerInput(Value, "Offset:", "offset")
                       .byDefault(1)
                       .range(kSmallest, kLargest)
                       .tooltip("Document's offset which to select. It is an offset relative to the current "
                                "document, where\npositive values correspond to right offsets and negative values "
                                "correspond to left offsets.\nFor example, -1 is the previous document and +1 is the "
                                "next document."));
    d.setHelp("Select Document By Offset",
              "Makes a document active by index offset relative to the current document's index.");
    return d;
}

} // namespace documentCommandFamily
