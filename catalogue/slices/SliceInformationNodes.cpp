// The slice getters of the current document: value nodes that ask the image
// editor again on every read of an output and compute only that output. A
// slice is named by its index (its position in the document's slice list,
// from 0) or by its slice ID. No failure is reported: a read that fails (no
// document, no such slice, a slice without the value) refuses the value to
// its reader in both programs, the node holding the output's fixed value; a
// test whose slice was read gives its answer, false included.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/slices/SliceNodeTypes.h"
#include "model/values/Color.h"
#include "photoshop/slices/SliceReaders.h"

inline namespace sliceInformationFamily {

namespace {

enum Output
{
    First,
};

// The slice a node names with its one input: by index or by ID.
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
    return {byId, node.inputOr(0, std::int32_t(0))};
}

// The slice object the lookup names; a slice ID no slice has is kErrBWer.
OSErr fetchSlice(const SliceLookup& lookup, Auto_PIActionDescriptor& slice)
{
    if (!lookup.byId)
        return PsGetSliceByIndex(lookup.number, slice);
    std::int32_t index = -1;
    if (OSErr e = PsGetSliceByID(lookup.number, slice, index))
        return e;
    return index == -1 ? kErrBWer : noErr;
}

std::int32_t clampedDifference(std::int32_t high, std::int32_t low)
{
    const std::int64_t difference = static_cast<std::int64_t>(high) - low;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        difference, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

using SliceCompute = std::function<void(CatalogueNode& node, int output, const SliceLookup& lookup)>;

void computeSliceID(CatalogueNode& node, int, const SliceLookup& lookup)
{
    setQueriedOutput(node, First, std::int32_t(0), [&](std::int32_t& id) {
        Auto_PIActionDescriptor slice(false);
        if (OSErr e = fetchSlice(lookup, slice))
            return e;
        return ReadSliceID(slice, id);
    });
}

void computeSliceIndex(CatalogueNode& node, int, const SliceLookup& lookup)
{
    setQueriedOutput(node, First, std::int32_t(-1), [&](std::int32_t& index) {
        Auto_PIActionDescriptor slice(false);
        std::int32_t found = -1;
        if (OSErr e = PsGetSliceByID(lookup.number, slice, found))
            return e;
        if (found == -1)
            return kErrBWer;
        index = found;
        return noErr;
    });
}

// X, Y, W, H of the slice's rectangle; all four are read on every read.
void computeSliceBounds(CatalogueNode& node, int output, const SliceLookup& lookup)
{
    setQueriedOutput(node, output, std::int32_t(-1), [&](std::int32_t& value) {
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
    });
}

// The port number is the info item; each port reads its one field.
void computeSliceInfo(CatalogueNode& node, int output, const SliceLookup& lookup)
{
    const auto query = [&](auto member, auto fallback) {
        setQueriedOutput(node, output, fallback, [&](auto& value) {
            SliceInfoValues values;
            values.*member = fallback;
            const OSErr e = PsGetSliceInfo(lookup.selector(), output, values);
            value = values.*member;
            return e;
        });
    };
    switch (output) {
    case 1:
        return query(&SliceInfoValues::cellText, std::string());
    case 2:
        return query(&SliceInfoValues::name, std::string());
    case 3:
        return query(&SliceInfoValues::url, std::string());
    case 4:
        return query(&SliceInfoValues::target, std::string());
    case 5:
        return query(&SliceInfoValues::message, std::string());
    case 6:
        return query(&SliceInfoValues::altTag, std::string());
    case 7:
        return query(&SliceInfoValues::backgroundType, std::int32_t(-1));
    case 8:
        return query(&SliceInfoValues::backgroundColor, Color(0, 0, 0));
    default:
        return query(&SliceInfoValues::sliceType, std::int32_t(-1));
    }
}

// Whether the slice's origin is the one asked for. The origin starts at -1,
// no origin at all, so that an origin the reader cannot name (another
// enumeration type, which it leaves unread) is none of the three.
SliceCompute originTest(std::int32_t wanted)
{
    return [wanted](CatalogueNode& node, int, const SliceLookup& lookup) {
        setQueriedOutput(node, First, false, [&](bool& result) {
            std::int32_t origin = -1;
            const OSErr e = PsGetSliceOrigin(lookup.selector(), origin);
            result = e == noErr && origin == wanted;
            return e;
        });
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
    SliceCompute compute;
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
     computeSliceID},
    {"GetSliceIndex",
     "Get Slice Index",
     nullptr,
     "Slice ID which Index to return. Returned slice's index starts from 0.",
     "Returns the index of the slice specified by <b>",
     "</b>.",
     {{NeutralValueType::Integer, "index", "Index"}},
     computeSliceIndex},
    {"GetSliceBounds", "Get Slice Bounds", "Slice index which bounds to return. Slice's index starts from 0.",
     "Slice ID which bounds to return.", "Returns the bounds for the slice specified by <b>",
     "</b>.<br>The values are returned through separate outputs.", kBoundsOutputs, computeSliceBounds},
    {"GetSliceInfo", "Get Slice Info", "Slice index which info to return. Slice's index starts from 0.",
     "Slice ID which info to return.", "Returns information for the slice specified by <b>",
     "</b>.<br>Each value is returned through a separate output.", kInfoOutputs, computeSliceInfo},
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
    NodeDescription d = describePureNode(
        [compute = row.compute, byId](CatalogueNode& node, int output) {
            compute(node, output, lookupOf(node, byId));
        },
        caption, identifier);
    d.addParameter(integerInput(0, byId ? "Slice ID:" : "Slice Index:", byId ? "id" : "index")
                       .byDefault(0)
                       .range(0, std::numeric_limits<std::int32_t>::max())
                       .step(1)
                       .tooltip(byId ? row.idTooltip : row.indexTooltip));
    d.outputs = row.outputs;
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
    NodeDescription d = describePureNode(
        [](CatalogueNode& node, int) {
            setQueriedOutput(node, First, std::int32_t(0),
                             [](std::int32_t& count) { return PsGetSliceCount(count); });
        },
        "Get Slices Count", "GetSlicesCount");
    d.addOutput(NeutralValueType::Integer, "count", "Count");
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
