// What the open documents are: a document's ID, index and title, its
// information (file path, size in pixels, resolution, bit depth, pixel ratio,
// unsaved changes), and the number of open documents. Every read asks the
// image editor again; one it could not answer (no such document, no
// document open) refuses its value in both programs, so that a missing
// title's ID never reaches a Document-by-ID target as the current document.
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/documents/DocumentNodeTypes.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/documents/DocumentBuilders.h"

inline namespace documentGetterFamily {

namespace {

enum Input
{
    Document,
};

using T = Target;

enum class Query
{
    Identifier,
    Index,
    Title,
};

// One getter of one value: its form, the words of its target's tool tip, its
// output and its help body.
struct DocumentGetterRow
{
    const char* identifier;
    const char* caption;
    Target target;
    const char* tooltipWords;
    Query query;
    const char* help;
};

// In the order of the registry: titles, indexes, IDs.
const DocumentGetterRow kRows[] = {
    {"GetDocumentTitleByIndex", "Get Document Title By Index", T::DocumentByIndex, "Title", Query::Title,
     "Returns the title of the document specified by <b>Document Index</b>."},
    {"GetDocumentTitleByID", "Get Document Title By ID", T::DocumentById, "Title", Query::Title,
     "Returns the title of the document specified by <b>Document ID</b>."},
    {"GetDocumentIndexByID", "Get Document Index By ID", T::DocumentById, "Index", Query::Index,
     "Returns the index of the document specified by <b>Document ID</b>."},
    {"GetDocumentIndexByTitle", "Get Document Index By Title", T::DocumentByTitle, "Index", Query::Index,
     "Returns the index of the document specified by <b>Document Title</b>."},
    {"GetDocumentIDByIndex", "Get Document ID By Index", T::DocumentByIndex, "ID", Query::Identifier,
     "Returns the ID of the document specified by <b>Document Index</b>."},
    {"GetDocumentIDByTitle", "Get Document ID By Title", T::DocumentByTitle, "ID", Query::Identifier,
     "Returns the ID of the document specified by <b>Document Title</b>."},
};

NodeDescription describeDocumentGetter(const DocumentGetterRow& row)
{
    const Target target = row.target;
    const Query query = row.query;
    NodeDescription d = describeQueryNode(row.caption, row.identifier);
    d.addParameter(targetInput(target, Document, row.tooltipWords));
    if (query == Query::Title) {
        addQueriedOutput(d, {NeutralValueType::String, "title", "Title"},
                         typedQuery<std::string>([target](CatalogueNode& node, std::string& title) {
                             return GetStringPropertyOfElement(readTarget(node, target, Document), kClassDocument,
                                                               kKeyTitle, title);
                         }));
    } else {
        const bool identifier = query == Query::Identifier;
        const DescriptorKeyID key = identifier ? kKeyDocumentId : kKeyItemIndex;
        addQueriedOutput(d,
                         identifier ? OutputDeclaration{NeutralValueType::Integer, "id", "ID"}
                                    : OutputDeclaration{NeutralValueType::Integer, "index", "Index"},
                         typedQuery<std::int32_t>([target, key](CatalogueNode& node, std::int32_t& value) {
                             return GetIntegerPropertyOfElement(readTarget(node, target, Document), kClassDocument,
                                                                key, value);
                         }));
    }
    d.setHelp(row.caption, row.help);
    return d;
}

// The seven information outputs in port order; port 6 reads whether the
// document has unsaved changes.
OSErr readDocumentInfo(CatalogueNode& node, int output, Target target, NodeValue& value)
{
    const LayerTarget document = readTarget(node, target, Document);
    const std::int32_t info = output < kDocumentInfoDirty ? output : kDocumentInfoDirty;
    std::string path;
    double width = 0.0;
    double height = 0.0;
    double resolution = 0.0;
    std::int32_t depth = 0;
    double ratio = 0.0;
    bool dirty = false;
    std::string* const noPath = nullptr;
    OSErr result = noErr;
    switch (info) {
    case kDocumentInfoPath:
        result = PsGetDocumentInfo(document, info, &path, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        value = path;
        break;
    case kDocumentInfoWidth:
        result = PsGetDocumentInfo(document, info, noPath, &width, nullptr, &resolution, nullptr, nullptr, nullptr);
        value = width;
        break;
    case kDocumentInfoHeight:
        result = PsGetDocumentInfo(document, info, noPath, nullptr, &height, &resolution, nullptr, nullptr, nullptr);
        value = height;
        break;
    case kDocumentInfoResolution:
        result = PsGetDocumentInfo(document, info, noPath, nullptr, nullptr, &resolution, nullptr, nullptr, nullptr);
        value = resolution;
        break;
    case kDocumentInfoDepth:
        result = PsGetDocumentInfo(document, info, noPath, nullptr, nullptr, nullptr, &depth, nullptr, nullptr);
        value = depth;
        break;
    case kDocumentInfoDirty:
        result = PsGetDocumentInfo(document, info, noPath, nullptr, nullptr, nullptr, nullptr, nullptr, &dirty);
        value = dirty;
        break;
    default:
        result = PsGetDocumentInfo(document, info, noPath, nullptr, nullptr, nullptr, nullptr, &ratio, nullptr);
        value = ratio;
        break;
    }
    return result;
}

NodeDescription describeDocumentInfo(const char* identifier, const char* caption, Target target, const char* help)
{
    NodeDescription d = describeQueryNode(caption, identifier);
    d.addParameter(documentInfoTargetInput(target, Document, "info"));
    addQueriedOutputs(d,
                      {{NeutralValueType::String, "file_name", "File Name"},
                       {NeutralValueType::Decimal, "width", "Width"},
                       {NeutralValueType::Decimal, "height", "Height"},
                       {NeutralValueType::Decimal, "resol", "Resolution"},
                       {NeutralValueType::Integer, "depth", "Depth"},
                       {NeutralValueType::Decimal, "ratio", "Pixel Ratio"},
                       {NeutralValueType::Boolean, "dirty", "Is Dirty"}},
                      [target](CatalogueNode& node, int output, NodeValue& value) {
                          return readDocumentInfo(node, output, target, value);
                      });
    d.setHelp(caption, help);
    return d;
}

// 'NmbD' of the application: an answer without it leaves the count at 0.
OSErr readDocumentsCount(CatalogueNode&, std::int32_t& count)
{
    return GetOptionalPropertyOfTarget(kClassApplication, kKeyDocumentCount, &count, nullptr);
}

} // namespace

NodeDescription Instantiate_GetDocumentInfoByIndexNode()
{
    return describeDocumentInfo("GetDocumentInfoByIndex", "Get Document Info By Index", T::DocumentByIndex,
                                "Returns document info for the document specified by <b>Index</b>.");
}

NodeDescription Instantiate_GetDocumentInfoByIDNode()
{
    return describeDocumentInfo("GetDocumentInfoByID", "Get Document Info By ID", T::DocumentById,
                                "Returns document info for the document specified by <b>ID</b>.");
}

NodeDescription Instantiate_GetDocumentInfoByNameNode()
{
    return describeDocumentInfo("GetDocumentInfoByName", "Get Document Info By Name", T::DocumentByTitle,
                                "Returns document info for the document specified by <b>Document Name</b>.");
}

NodeDescription Instantiate_GetDocumentsCountNode()
{
    // The number of open documents is the application's, 0 an answer.
    NodeDescription d = describeQueryNode("Get Documents Count", "GetDocumentsCount", QueryScope::Application);
    addQueriedOutput(d, {NeutralValueType::Integer, "count", "Count"}, typedQuery<std::int32_t>(readDocumentsCount));
    d.setHelp("Get Documents Count", "Returns the number of documents that are currently open.");
    return d;
}

std::vector<NodeDescription> documentGetterNodeTypes()
{
    std::vector<NodeDescription> all = {Instantiate_GetDocumentInfoByIndexNode(), Instantiate_GetDocumentInfoByIDNode(),
                                        Instantiate_GetDocumentInfoByNameNode()};
    for (NodeDescription& d : describeRows(kRows, describeDocumentGetter))
        all.push_back(std::move(d));
    all.push_back(Instantiate_GetDocumentsCountNode());
    return all;
}

} // namespace documentGetterFamily
