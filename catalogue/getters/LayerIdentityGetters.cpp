// How a layer is identified and where it sits: its ID, index, name and
// parent ID in the forms the catalogue has, and of the current document the
// number of layers and whether it has a background layer. Every read asks
// the image editor again; one it could not answer (no document, no such
// layer) refuses its value, so a node that reads it does not run on it; the
// answers, the layer count included, are values.
#include "catalogue/commandkit/Getters.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "photoshop/core/LayerQueries.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace layerIdentityFamily {

namespace {

using T = Target;

OSErr layersCount(const LayerTarget&, NodeValue& value)
{
    std::int32_t count = std::get<std::int32_t>(value);
    const OSErr result = PsGetLayersCount(count);
    if (result == noErr)
        value = count;
    return result;
}

// True when the image editor answers the background's Get. It refuses that
// Get both for a document without a background and when no document is
// open: a current document that answers has no background, a "no"; without
// one the question has no answer.
OSErr hasBackground(const LayerTarget&, NodeValue& value)
{
    bool has = false;
    const OSErr result = PsHasBackgroundLayer(has);
    if (result == noErr) {
        value = has;
        return noErr;
    }
    std::int32_t document = 0;
    if (GetIntegerPropertyOfElement(LayerTarget::current(), kClassDocument, kKeyDocumentId, document) != noErr)
        return result;
    value = false;
    return noErr;
}

const GetterRow kRows[] = {
    {"GetLayerID", "Get Layer ID", {T::LayerByIndex, T::LayerByName}, "ID", {NeutralValueType::Integer, "id", "ID"}, "Returns the ID of the layer specified by ", ".",
     readerQuery<std::int32_t>(PsGetLayerID)},
    {"GetLayerIndex", "Get Layer Index", {T::LayerById, T::LayerByName}, "Index",
     {NeutralValueType::Integer, "index", "Index"},
     "Returns the index of the layer specified by ", ".", readerQuery<std::int32_t>(PsGetLayerIndex)},
    {"GetLayerName", "Get Layer Name", {T::LayerByIndex, T::LayerById}, "Name",
     {NeutralValueType::String, "name", "Name"},
     "Returns the name of the layer specified by ", ".", readerQuery<std::string>(PsGetLayerName)},
    {"GetLayerParentID", "Get Layer Parent ID", kLayerTargets, "Parent ID",
     {NeutralValueType::Integer, "parent_id", "Parent ID"},
     "Returns the parent ID of the layer specified by ", ".", readerQuery<std::int32_t>(PsGetLayerParentID)},
    {"GetLayersCount", "Get Layers Count", {}, "", {NeutralValueType::Integer, "count", "Count"},
     "Returns the number of layers in the current document.", "", layersCount},
    {"HasBackgroundLayer", "Has Background Layer", {}, "",
     {NeutralValueType::Boolean, "has_back", "Has Background Layer"},
     "Returns whether the current document has a background layer.", "", hasBackground},
};

} // namespace

std::vector<NodeDescription> layerIdentityGetterNodeTypes()
{
    return describeRows(kRows, describeGetter);
}

NodeDescription Instantiate_GetLayerIDByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerIDByIndex"); }
NodeDescription Instantiate_GetLayerIDByNameNode() { return describedRow(kRows, describeGetter, "GetLayerIDByName"); }
NodeDescription Instantiate_GetLayerIndexByIDNode() { return describedRow(kRows, describeGetter, "GetLayerIndexByID"); }
NodeDescription Instantiate_GetLayerIndexByNameNode() { return describedRow(kRows, describeGetter, "GetLayerIndexByName"); }
NodeDescription Instantiate_GetLayerNameByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerNameByIndex"); }
NodeDescription Instantiate_GetLayerNameByIDNode() { return describedRow(kRows, describeGetter, "GetLayerNameByID"); }
NodeDescription Instantiate_GetLayerParentIDByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerParentIDByIndex"); }
NodeDescription Instantiate_GetLayerParentIDByIDNode() { return describedRow(kRows, describeGetter, "GetLayerParentIDByID"); }
NodeDescription Instantiate_GetLayerParentIDByNameNode() { return describedRow(kRows, describeGetter, "GetLayerParentIDByName"); }
NodeDescription Instantiate_GetLayersCountNode() { return describedRow(kRows, describeGetter, "GetLayersCount"); }
NodeDescription Instantiate_HasBackgroundLayerNode() { return describedRow(kRows, describeGetter, "HasBackgroundLayer"); }

} // namespace layerIdentityFamily
