// Clipboard nodes: what the system clipboard holds at the moment of the read
// (a file list and its paths, an image and its size). The editor reads its
// own clipboard; the plug-in, which has none, asks the running editor, and
// asks again on every read because the user may copy something else at any
// time.
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/utilities/UtilityNodeTypes.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"

// Describes six nodes that report on the clipboard and computes their outputs. clipboardNodeTypes
// gathers the descriptions, and each description binds one Compute function to its titles, inputs
// and result. When a node is read, its Compute function first marks the node for recomputation,
// then puts one question to clipboardService() and stores the answer in output Value. No answer is
// kept here between reads, so a file count and a later file name are separate questions and the
// clipboard may change between them.
inline namespace clipboardFamily {

std::vector<NodeDescription> clipboardNodeTypes()
{
    return {Instantiate_ClipboardHasFileListNode(), Instantiate_GetClipboardFileListCountNode(),
            Instantiate_GetClipboardFileNameNode(),  Instantiate_ClipboardHasImageNode(),
            Instantiate_GetClipboardImageWidthNode(), Instantiate_GetClipboardImageHeightNode()};
}

namespace {
enum ClipboardInput
{
    // Index handed both to integerInput in the description and to inputOr in the compute function;
    // the two must agree, or the node would read another input.
    FileIndex,
};

enum Output
{
    // The six nodes have a single output each, so they share this index.
    Value,
};

void Compute_ClipboardHasFileListNode(CatalogueNode& node, int)
{
    // Requested in every compute function here, because a kept result would go stale once the user
    // copies something else.
    node.recomputeOnEveryRead();
    node.setOutput(Value, clipboardService().hasFileList());
}

void Compute_GetClipboardFileListCountNode(CatalogueNode& node, int)
{
    node.recomputeOnEveryRead();
    node.setOutput(Value, clipboardService().fileCount());
}

void Compute_GetClipboardFileNameNode(CatalogueNode& node, int)
{
    node.recomputeOnEveryRead();
    // A missing index counts as 0, the first path. It goes to the service without being compared
    // with fileCount().
    const std::int32_t index = node.inputOr(FileIndex, std::int32_t(0));
    // The service answers in UTF-16 units while the node's text is UTF-8, hence the conversion.
    node.setOutput(Value, utf8FromUnits(clipboardService().fileName(index)));
}

void Compute_ClipboardHasImageNode(CatalogueNode& node, int)
{
    node.recomputeOnEveryRead();
    node.setOutput(Value, clipboardService().hasImage());
}

void Compute_GetClipboardImageWidthNode(CatalogueNode& node, int)
{
    node.recomputeOnEveryRead();
    // hasImage() is not consulted here; the help text leaves that check to the user through
    // kImageSizeNote.
    node.setOutput(Value, clipboardService().imageWidth());
}

void Compute_GetClipboardImageHeightNode(CatalogueNode& node, int)
{
    node.recomputeOnEveryRead();
    node.setOutput(Value, clipboardService().imageHeight());
}

// Shared end of the width and height help; it opens with a line break because it is joined
// straight after a finished sentence.
constexpr char kImageSizeNote[] =
    "<br>Check <b>Clipboard Has Image</b> first &mdash; the result is undefined when the clipboard does not contain "
    "an image.";
} // namespace

NodeDescription Instantiate_ClipboardHasFileListNode()
{
    return describeValueNode(Compute_ClipboardHasFileListNode, "Clipboard Has File List",
                             "ClipboardHasFileList", {}, {NeutralValueType::Boolean, "result", "Result"},
                             "Returns <b>true</b> when the system clipboard currently holds one or more file "
                             "paths (e.g. after a file copy in Explorer).");
}

NodeDescription Instantiate_GetClipboardFileListCountNode()
{
    return describeValueNode(Compute_GetClipboardFileListCountNode, "Get Clipboard File List Count",
                             "GetClipboardFileListCount", {}, {NeutralValueType::Integer, "count", "Count"},
                             "Returns the number of file paths currently stored in the system clipboard.<br>"
                             "Returns <b>0</b> when the clipboard does not contain a file list.");
}

NodeDescription Instantiate_GetClipboardFileNameNode()
{
    // The upper bound is the largest 32-bit integer, since the length of the list is not known
    // when the node is described; the range only keeps negatives out.
    return describeValueNode(
        Compute_GetClipboardFileNameNode, "Get Clipboard File Name", "GetClipboardFileName",
        {integerInput(FileIndex, "Index:", "index")
             .range(0, 2147483647)
             .tooltip("Index of file name in the list to return.")},
        {NeutralValueType::String, "name", "Name"},
        "Returns the file path at the given <b>Index</b> from the file list stored in the system "
        "clipboard.<br>"
        "Indexes start from <b>0</b>. Use <b>Get Clipboard File List Count</b> to obtain the valid range.");
}

NodeDescription Instantiate_ClipboardHasImageNode()
{
    return describeValueNode(Compute_ClipboardHasImageNode, "Clipboard Has Image", "ClipboardHasImage", {},
                             {NeutralValueType::Boolean, "result", "Result"},
                             "Returns <b>true</b> when the system clipboard currently holds an image (raster "
                             "bitmap).");
}

NodeDescription Instantiate_GetClipboardImageWidthNode()
{
    // One operand of the + below must be a std::string: a literal and kImageSizeNote are both
    // plain character arrays, which + cannot join.
    return describeValueNode(
        Compute_GetClipboardImageWidthNode, "Get Clipboard Image Width", "GetClipboardImageWidth", {},
        {NeutralValueType::Integer, "width", "Width"},
        std::string("Returns the <b>Width</b> in pixels of the image currently stored in "
                    "the system clipboard.") +
            kImageSizeNote);
}

NodeDescription Instantiate_GetClipboardImageHeightNode()
{
    return describeValueNode(
        Compute_GetClipboardImageHeightNode, "Get Clipboard Image Height", "GetClipboardImageHeight", {},
        {NeutralValueType::Integer, "height", "Height"},
        std::string("Returns the <b>Height</b> in pixels of the image currently stored in "
                    "the system clipboard.") +
            kImageSizeNote);
}

} // namespace clipboardFamily
