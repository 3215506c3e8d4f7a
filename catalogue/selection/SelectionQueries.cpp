// Whether a document has a selection, and the selection's bounds, with the
// document named by index, ID or name. A negative index or ID (the default
// -1) names the current document; any other number, 0 included, and any
// name, the empty one included, go to the image editor unchanged. Every read
// of every output asks again. A document without a selection answers "has"
// no; its bounds, and any read of a document that does not answer, refuse
// the value in both programs.
#include <limits>

#include "catalogue/commandkit/Getters.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/selection/SelectionNodeTypes.h"
#include "photoshop/selection/SelectionQueries.h"

inline namespace selectionQueryFamily {

namespace {

enum Input
{
    Document,
};

enum class By
{
    Index,
    Id,
    Name,
};

struct SelectionQueryRow
{
    const char* identifier;
    const char* caption;
    By by;
    bool bounds;
};

const SelectionQueryRow kRows[] = {
    {"HasSelectionByDocIndex", "Has Selection By Document Index", By::Index, false},
    {"HasSelectionByDocID", "Has Selection By Document ID", By::Id, false},
    {"HasSelectionByDocName", "Has Selection By Document Name", By::Name, false},
    {"GetSelectionBoundsByDocIndex", "Get Selection Bounds By Document Index", By::Index, true},
    {"GetSelectionBoundsByDocID", "Get Selection Bounds By Document ID", By::Id, true},
    {"GetSelectionBoundsByDocName", "Get Selection Bounds By Document Name", By::Name, true},
};

LayerTarget documentOf(CatalogueNode& node, By by)
{
    switch (by) {
    case By::Index:
        return LayerTarget::byIndex(node.inputOr(Document, std::int32_t(-1)));
    case By::Id:
        return LayerTarget::byIdentifier(node.inputOr(Document, std::int32_t(-1)));
    case By::Name:
        break;
    }
    return LayerTarget::byName(node.inputOr(Document, std::string()));
}

// A port outside 1 to 5 answers as port 0 (Left).
SelectionBound boundOf(int output)
{
    return output >= 1 && output <= 5 ? static_cast<SelectionBound>(output) : SelectionBound::Left;
}

ParameterDeclaration documentInput(By by, const std::string& what)
{
    switch (by) {
    case By::Index:
        return integerInput(Document, "Document Index:", "index")
            .byDefault(-1)
            .range(-1, std::numeric_limits<std::int32_t>::max())
            .specialValueText("Current Document")
            .tooltip("Document's index which " + what +
                     ". Document's index starts from 1. -1 corresponds to the current document's index.");
    case By::Id:
        return integerInput(Document, "Document ID:", "id")
            .byDefault(-1)
            .range(-1, std::numeric_limits<std::int32_t>::max())
            .specialValueText("Current Document")
            .tooltip("Document's ID which " + what + ". -1 corresponds to the current document's ID.");
    case By::Name:
        break;
    }
    return stringInput(Document, "Document Name:", "name").tooltip("Document's Name which " + what + ".");
}

const char* boldWords(By by)
{
    return by == By::Index ? "Document Index" : by == By::Id ? "Document ID" : "Document Name";
}

NodeDescription describeSelectionQuery(const SelectionQueryRow& row)
{
    const By by = row.by;
    if (!row.bounds) {
        NodeDescription d = describeQueryNode(row.caption, row.identifier);
        d.addParameter(documentInput(by, "selection to check"));
        addQueriedOutput(d, {NeutralValueType::Boolean, "result", "Result"},
                         typedQuery<bool>([by](CatalogueNode& node, bool& has) {
                             return PsHasSelection(documentOf(node, by), has);
                         }));
        d.setHelp(row.caption, std::string("Returns whether the document specified by <b>") + boldWords(by) +
                                   "</b> has an active selection.");
        return d;
    }
    NodeDescription d = describeQueryNode(row.caption, row.identifier);
    d.addParameter(documentInput(by, "selection bounds to get"));
    addBoundsOutputs(d, [by](CatalogueNode& node, int output, NodeValue& value) {
        double bound = 0.0;
        const OSErr result = PsGetSelectionBound(documentOf(node, by), boundOf(output), bound);
        value = bound;
        return result;
    });
    d.setHelp(row.caption, std::string("Returns the selection bounds for the document specified by <b>") +
                               boldWords(by) +
                               "</b>.<br>The values are returned through separate <b>X</b>, <b>Y</b>, <b>W</b>, and "
                               "<b>H</b> outputs.");
    return d;
}

} // namespace

std::vector<NodeDescription> selectionQueryNodeTypes()
{
    return describeRows(kRows, describeSelectionQuery);
}

} // namespace selectionQueryFamily
