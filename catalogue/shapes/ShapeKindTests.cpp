// Whether the layer with a given ID is a shape layer, or a shape of one
// kind: the kind is the origin type of the layer's first live-shape entry.
// A layer the host read without live shape is an answered no; a layer the
// host could not read (no document, no such layer) is refused to a reader.
#include <algorithm>

#include "catalogue/commandkit/Getters.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "photoshop/shapes/ShapeReaders.h"

inline namespace shapeKindTestFamily {

namespace {

// The shape readers give kErrBWer for a layer that holds no live shape:
// that is the host's "no", false as a value.
OSErr answeredNo(OSErr result, NodeValue& value)
{
    if (result != kErrBWer)
        return result;
    value = false;
    return noErr;
}

OSErr hasLiveShape(const LayerTarget& target, NodeValue& value)
{
    std::int32_t count = 0;
    const OSErr result = PsGetShapeEntryCount(target.identifier, count);
    if (result == noErr)
        value = count >= 1;
    return answeredNo(result, value);
}

// True when the origin type is one of kinds (the rectangle test takes two).
GetterQuery kindQuery(std::vector<std::int32_t> kinds)
{
    return [kinds](const LayerTarget& target, NodeValue& value) {
        std::int32_t origin = 0;
        const OSErr result = PsGetShapeOriginType(target.identifier, origin);
        if (result == noErr)
            value = std::find(kinds.begin(), kinds.end(), origin) != kinds.end();
        return answeredNo(result, value);
    };
}

GetterRow kindRow(const char* stem, const char* caption, const char* kind, GetterQuery query)
{
    return {stem,
            caption,
            {Target::LayerById},
            "",
            {NeutralValueType::Boolean, "result", "Result"},
            "Returns whether the shape specified by ",
            std::string(" is a shape ") + kind + "layer.",
            std::move(query)};
}

const GetterRow kRows[] = {
    kindRow("IsLayerShape", "Is Layer Shape", "", hasLiveShape),
    kindRow("IsLayerShapeRect", "Is Layer Shape Rectangle", "rectangle ", kindQuery({1, 2})),
    kindRow("IsLayerShapeLine", "Is Layer Shape Line", "line ", kindQuery({4})),
    kindRow("IsLayerShapeEllipse", "Is Layer Shape Ellipse", "ellipse ", kindQuery({5})),
    kindRow("IsLayerShapeTriangle", "Is Layer Shape Triangle", "triangle ", kindQuery({7})),
    kindRow("IsLayerShapePolygon", "Is Layer Shape Polygon", "polygon ", kindQuery({8})),
    kindRow("IsLayerShapeCustom", "Is Layer Shape Custom", "custom ", kindQuery({9})),
};

} // namespace

std::vector<NodeDescription> shapeKindTestNodeTypes()
{
    return describeRows(kRows, describeGetter);
}

} // namespace shapeKindTestFamily
