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
    NodeDescription d = describePureNode(
        [target, query](CatalogueNode& node, int output) {
            const LayerTarget document = readTarget(node, target, Document);
            if (query == Query::Title) {
                setQueriedOutput(node, output, std::string(), [&](std::string& title) {
                    return GetStringPropertyOfElement(document, kClassDocument, kKeyTitle, title);
                });
                return;
            }
            const DescriptorKeyID key = query == Query::Identifier ? kKeyDocumentId : kKeyItemIndex;
            setQueriedOutput(node, output, std::int32_t(0), [&](std::int32_t& value) {
                return GetIntegerPropertyOfElement(document, kClassDocument, key, value);
            });
        },
        row.caption, row.identifier);
    d.addParameter(targetInput(target, Document, row.tooltipWords));
    switch (query) {
    case Query::Identifier:
        d.addOutput(NeutralValueType::Integer, "id", "ID");
        break;
    case Query::Index:
        d.addOutput(NeutralValueType::Integer, "index", "Index");
        break;
    case Query::Title:
        d.addOutput(NeutralValueType::String, "title", "Title");
        break;
    }
    d.setHelp(row.caption, row.help);
    return d;
}

// The seven information outputs in port order; port 6 and any higher port
// read whether the document has unsaved changes.
void Compute_GetDocumentInfoNode(CatalogueNode& node, int output, Target target)
{
    const LayerTarget document = readTarget(node, target, Document);
    const std::int32_t info = output < kDocumentInfoDirty ? output : kDocumentInfoDirty;
    const auto read = [&](auto* path, double* width, double* height, double* resolution, std::int32_t* depth,
                          double* ratio, bool* dirty) {
        return PsGetDocumentInfo(document, info, path, width, height, resolution, depth, ratio, dirty);
    };
    switch (info) {
    case kDocumentInfoPath:
        setQueriedOutput(node, output, std::string(),
                         [&](std::string& path) { return read(&path, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); });
        return;
    case kDocumentInfoDepth:
        setQueriedOutput(node, output, std::int32_t(0), [&](std::int32_t& depth) {
            return read(static_cast<std::string*>(nullptr), nullptr, nullptr, nullptr, &depth, nullptr, nullptr);
        });
        return;
    case kDocumentInfoDirty:
        setQueriedOutput(node, output, false, [&](bool& dirty) {
            return read(static_cast<std::string*>(nullptr), nullptr, nullptr, nullptr, nullptr, nullptr, &dirty);
        });
        return;
    default:
        break;
    }
    setQueriedOutput(node, output, 0.0, [&](double& value) {
        double resolution = 0.0;
        std::string* noPath = nullptr;
        switch (info) {
        case kDocumentInfoWidth:
            return read(noPath, &value, nullptr, &resolution, nullptr, nullptr, nullptr);
        case kDocumentInfoHeight:
            return read(noPath, nullptr, &value, &resolution, nullptr, nullptr, nullptr);
        case kDocumentInfoResolution:
            return read(noPath, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
        default:
            return read(noPath, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
        }
    });
}

NodeDescription describeDocumentInfo(const char* identifier, const char* caption, Target target, const char* help)
{
    NodeDescription d = describePureNode(
        [target](CatalogueNode& node, int output) { Compute_GetDocumentInfoNode(node, output, target); }, caption,
        identifier);
    d.addParameter(documentInfoTargetInput(target, Document, "info"));
    d.addOutput(NeutralValueType::String, "file_name", "File Name");
    d.addOutput(NeutralValueType::Decimal, "width", "Width");
    d.addOutput(NeutralValueType::Decimal, "height", "Height");
    d.addOutput(NeutralValueType::Decimal, "resol", "Resolution");
    d.addOutput(NeutralValueType::Integer, "depth", "Depth");
    d.addOutput(NeutralValueType::Decimal, "ratio", "Pixel Ratio");
    d.addOutput(NeutralValueType::Boolean, "dirty", "Is Dirty");
    d.setHelp(caption, help);
    return d;
}

// 'NmbD' of the application: an answer without it leaves the count at 0.
void Compute_GetDocumentsCountNode(CatalogueNode& node, int output)
{
    setQueriedOutput(node, output, std::int32_t(0), [](std::int32_t& count) {
        return GetOptionalPropertyOfTarget(kClassApplication, kKeyDocumentCount, &count, nullptr);
    });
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
    NodeDescription d = describePureNode(Compute_GetDocumentsCountNode, "Get Documents Count", "GetDocumentsCount");
    d.addOutput(NeutralValueType::Integer, "count", "Count");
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
