// The slice getters of the current document: value nodes that ask the image
// editor again on every read of an output and compute only that output. A
// slice is named by its index (its position in the document's slice list,
// from 0) or by its slice ID. No failure is reported: a read that fails (no
// document, no such slice, a slice without the value) refuses the value to
// its reader in both programs; a test whose slice was read gives its answer,
// false included.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "base/catalogue/NodeRows.h"
#include "base/values/Color.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/slices/SliceNodeTypes.h"
#include "photoshop/slices/SliceReaders.h"

inline namespace sliceInformationFamily {

namespace {

// The slice a node names with its one input: by index or by ID.
// The slice's ID or index.
enum LookupInput
{
    Slice,
};

struct SliceLookup
{
    bool byId = false;
    std::int32_t number = 0;

    SliceSelector selector() const
    {
        return byId ? SliceSelector::byIdentifier(number) : SliceSelector::byIndex(number);
    }
};

SliceLookup lookupOf(CatalogueNode& node, bool byId)
{
    return {byId, node.inputOr(Slice, std::int32_t(0))};
}

OSErr noSliceWithId(std::int32_t id)
{
    return refusedBecause("no slice with ID " + std::to_string(id));
}

// The slice object the lookup names; a slice ID no slice has is refused.
OSErr fetchSlice(const SliceLookup& lookup, Auto_PIActionDescriptor& slice)
{
    if (!lookup.byId)
        return PsGetSliceByIndex(lookup.number, slice);
    std::int32_t index = -1;
    if (OSErr e = PsGetSliceByID(lookup.number, slice, index))
        return e;
    return index == -1 ? noSliceWithId(lookup.number) : noErr;
}

std::int32_t clampedDifference(std::int32_t high, std::int32_t low)
{
    const std::int64_t difference = static_cast<std::int64_t>(high) - low;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        difference, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Reads output of the slice the lookup names into value.
using SliceQuery = std::function<OSErr(CatalogueNode& node, int output, const SliceLookup& lookup, NodeValue& value)>;

OSErr readSliceID(CatalogueNode&, int, const SliceLookup& lookup, NodeValue& value)
{
    Auto_PIActionDescriptor slice(false);
    if (OSErr e = fetchSlice(lookup, slice))
        return e;
    std::int32_t id = 0;
    const OSErr e = ReadSliceID(slice, id);
    value = id;
    return e;
}

OSErr readSliceIndex(CatalogueNode&, int, const SliceLookup& lookup, NodeValue& value)
{
    Auto_PIActionDescriptor slice(false);
    std::int32_t found = -1;
    if (OSErr e = PsGetSliceByID(lookup.number, slice, found))
        return e;
    if (found == -1)
        return noSliceWithId(lookup.number);
    value = found;
    return noErr;
}

// X, Y, W, H of the slice's rectangle; all four are read on every read.
OSErr readSliceBounds(CatalogueNode&, int output, const SliceLookup& lookup, NodeValue& value)
{
    Auto_PIActionDescriptor slice(false);
    if (OSErr e = fetchSlice(lookup, slice))
        return e;
    SliceBounds bounds;
    if (OSErr e = ReadSliceBounds(slice, bounds))
        return e;
    switch (output) {
    case 1:
        value = bounds.top;
        break;
    case 2:
        value = clampedDifference(bounds.right, bounds.left);
        break;
    case 3:
        value = clampedDifference(bounds.bottom, bounds.top);
        break;
    default:
        value = bounds.left;
        break;
    }
    return noErr;
}

// The port number is the info item; each port reads its one field.
OSErr readSliceInfo(CatalogueNode&, int output, const SliceLookup& lookup, NodeValue& value)
{
    SliceInfoValues values;
    const OSErr e = PsGetSliceInfo(lookup.selector(), output, values);
    switch (output) {
    case 1:
        value = values.cellText;
        break;
    case 2:
        value = values.name;
        break;
    case 3:
        value = values.url;
        break;
    case 4:
        value = values.target;
        break;
    case 5:
        value = values.message;
        break;
    case 6:
        value = values.altTag;
        break;
    case 7:
        value = values.backgroundType;
        break;
    case 8:
        value = values.backgroundColor;
        break;
    default:
        value = values.sliceType;
        break;
    }
    return e;
}

// Whether the slice's origin is the one asked for. The origin starts at -1,
// no origin at all, so that an origin the reader cannot name (another
// enumeration type, which it leaves unread) is none of the three.
SliceQuery originTest(std::int32_t wanted)
{
    return [wanted](CatalogueNode&, int, const SliceLookup& lookup, NodeValue& value) {
        std::int32_t origin = -1;
        const OSErr e = PsGetSliceOrigin(lookup.selector(), origin);
        value = e == noErr && origin == wanted;
        return e;
    };
}

struct SliceGetter
{
    const char* stem;
    const char* caption;
    // The tool tip of the index form and of the ID form; null for a form the
    // getter does not have.
    const char* indexTooltip;
    const char* idTooltip;
    const char* helpBefore;
    const char* helpAfter;
    std::vector<OutputDeclaration> outputs;
    SliceQuery query;
};

const std::vector<OutputDeclaration> kBoundsOutputs = {{NeutralValueType::Integer, "x", "X"},
                                                       {NeutralValueType::Integer, "y", "Y"},
                                                       {NeutralValueType::Integer, "w", "W"},
                                                       {NeutralValueType::Integer, "h", "H"}};

const std::vector<OutputDeclaration> kInfoOutputs = {
    {NeutralValueType::Integer, "slice_type", "Slice Type"},
    {NeutralValueType::String, "txt_cell", "Cell Text"},
    {NeutralValueType::String, "txt_name", "Name"},
    {NeutralValueType::String, "txt_url", "URL"},
    {NeutralValueType::String, "txt_target", "Target"},
    {NeutralValueType::String, "txt_msg", "Message"},
    {NeutralValueType::String, "txt_alt", "Alt Tag"},
    {NeutralValueType::Integer, "back_type", "Background Type"},
    {NeutralValueType::Color, "back_color", "Background Color"}};

const std::vector<OutputDeclaration> kResult = {{NeutralValueType::Boolean, "result", "Result"}};

const char kIndexCheck[] = "Slice index which to check. Slice's index starts from 0.";
const char kIdCheck[] = "Slice ID which to check.";

const SliceGetter kGetters[] = {
    {"GetSliceID",
     "Get Slice ID",
     "Slice index which ID to return. Slice's index starts from 0.",
     nullptr,
     "Returns the ID of the slice specified by <b>",
     "</b>.",
     {{NeutralValueType::Integer, "id", "ID"}},
     readSliceID},
    {"GetSliceIndex",
     "Get Slice Index",
     nullptr,
     "Slice ID which Index to return. Returned slice's index starts from 0.",
     "Returns the index of the slice specified by <b>",
     "</b>.",
     {{NeutralValueType::Integer, "index", "Index"}},
     readSliceIndex},
    {"GetSliceBounds", "Get Slice Bounds", "Slice index which bounds to return. Slice's index starts from 0.",
     "Slice ID which bounds to return.", "Returns the bounds for the slice specified by <b>",
     "</b>.<br>The values are returned through separate outputs.", kBoundsOutputs, readSliceBounds},
    {"GetSliceInfo", "Get Slice Info", "Slice index which info to return. Slice's index starts from 0.",
     "Slice ID which info to return.", "Returns information for the slice specified by <b>",
     "</b>.<br>Each value is returned through a separate output.", kInfoOutputs, readSliceInfo},
    {"IsAutoSlice", "Is Auto Slice", kIndexCheck, kIdCheck, "Returns whether the slice specified by <b>",
     "</b> is an auto slice.", kResult, originTest(0)},
    {"IsLayerSlice", "Is Layer Slice", kIndexCheck, kIdCheck, "Returns whether the slice specified by <b>",
     "</b> is a layer-based slice.", kResult, originTest(1)},
    {"IsUserSlice", "Is User Slice", kIndexCheck, kIdCheck, "Returns whether the slice specified by <b>",
     "</b> is a user slice.", kResult, originTest(2)},
};

NodeDescription describeForm(const SliceGetter& row, bool byId)
{
    const std::string identifier = std::string(row.stem) + (byId ? "ByID" : "ByIndex");
    const std::string caption = std::string(row.caption) + (byId ? " By ID" : " By Index");
    NodeDescription d = describeQueryNode(caption, identifier);
    d.addParameter(integerInput(Slice, byId ? "Slice ID:" : "Slice Index:", byId ? "id" : "index")
                       .byDefault(0)
                       .range(0, std::numeric_limits<std::int32_t>::max())
                       .step(1)
                       .tooltip(byId ? row.idTooltip : row.indexTooltip));
    addQueriedOutputs(d, row.outputs, [query = row.query, byId](CatalogueNode& node, int output, NodeValue& value) {
        return query(node, output, lookupOf(node, byId), value);
    });
    d.setHelp(caption, row.helpBefore + std::string(byId ? "Slice ID" : "Slice Index") + row.helpAfter);
    return d;
}

std::vector<NodeDescription> describeGetter(const SliceGetter& row)
{
    std::vector<NodeDescription> forms;
    if (row.indexTooltip)
        forms.push_back(describeForm(row, false));
    if (row.idTooltip)
        forms.push_back(describeForm(row, true));
    return forms;
}

NodeDescription describeSlicesCount()
{
    NodeDescription d = describeQueryNode("Get Slices Count", "GetSlicesCount");
    addQueriedOutput(d, {NeutralValueType::Integer, "count", "Count"},
                     typedQuery<std::int32_t>([](CatalogueNode&, std::int32_t& count) { return PsGetSliceCount(count); }));
    d.setHelp("Get Slices Count", "Returns the number of slices in the current document.");
    return d;
}

} // namespace

std::vector<NodeDescription> sliceInformationNodeTypes()
{
    std::vector<NodeDescription> all = {describeSlicesCount()};
    for (NodeDescription& d : describeRows(kGetters, describeGetter))
        all.push_back(std::move(d));
    return all;
}

} // namespace sliceInformationFamily
