#pragma once
// Commands that create documents and layers: a new document, a new empty
// layer, a placed file, a duplicate of a layer (in the same, a named or a new
// document), and the conversions between the background layer and normal
// layers.
//
// Every builder fills one descriptor, plays one event and reports the outcome
// to its node exactly once, returning the same code: a failing put is
// reported and nothing is played; any exception (no host in the editor) is
// reported as kErrBWer. A builder with a dialog argument plays with the
// command's dialog when it is set, silently otherwise.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

// What a new document is made of. Width and height are in pixels, the
// resolution in pixels per inch; mode 0 bitmap, 1 grayscale, 2 RGB, 3 CMYK,
// 4 Lab (any other: no mode sent); depth in bits per channel; background 0
// white, 1 black, 2 the background colour, 3 transparent, 4 color (any
// other: no background sent).
struct NewDocumentOptions
{
    std::string name;
    double width = 640.0;
    double height = 480.0;
    bool artboard = false;
    double resolution = 72.0;
    std::int32_t mode = 2;
    std::int32_t depth = 8;
    std::int32_t background = 2;
    Color color = Color(255, 255, 255);
    double pixelScale = 1.0;
};

// 'Mk  ' of a document ('Nw  ' an object of class 'Dcmn'): the name (also
// when empty), the artboard flag with, when set, one artboard of the whole
// canvas in pixels, the colour mode, the size in points at the resolution,
// the resolution, the pixel aspect ratio, the background contents, the depth,
// no colour profile and no guides.
OSErr PsMakeDocument(bool dialog, const NewDocumentOptions& document, NodeInterface* node);

// New Layer: the layer's name, whether it clips to the layer below, its
// opacity, blend mode and colour label, and whether it is filled with the
// neutral colour.
struct NewLayerOptions
{
    enum Field
    {
        Name,
        Clip,
        Opacity,
        Mode,
        Color,
        Fill,
    };
    static const OptionTable& table();
};
// 'Mk  ' of a layer; its 'Usng' object only when a value differs from the
// default (a name, the clip, an opacity below 100, a blend mode or colour
// label index above 0, the neutral fill), each key only then. The values go
// as given.
OSErr PsMakeLayer(bool dialog, const OptionValues& values, NodeInterface* node);
// 'Plc ' of the file at path (UTF-8) as a new layer. A path that gives no
// alias is reported and nothing is played.
OSErr PsPlaceFile(const std::string& path, NodeInterface* node);
// 'Dplc' of the layer into the current document or the one named by
// documentName (empty: the current one), the copy named newName (also when
// empty) and put into the artboard named artboardName (when not empty); with
// newDocument, 'Mk  ' of a document made from the layer instead.
OSErr PsDuplicateLayer(bool dialog, const LayerTarget& layer, const std::string& newName,
                       const std::string& documentName, const std::string& artboardName, bool newDocument,
                       NodeInterface* node);
// New Layer From Background: the layer's name, colour label, blend mode and
// opacity.
struct BackgroundToLayerOptions
{
    enum Field
    {
        Name,
        Color,
        Mode,
        Opacity,
    };
    static const OptionTable& table();
};
// 'setd' of the background layer into a normal layer: its name when not
// empty, its colour label when above 0, its opacity (as given) and its blend
// mode.
OSErr PsSetBackgroundToLayer(bool dialog, const OptionValues& values, NodeInterface* node);
// 'Mk  ' of the background layer from the layer.
OSErr PsMakeBackgroundFromLayer(const LayerTarget& layer, NodeInterface* node);
