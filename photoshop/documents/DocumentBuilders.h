#pragma once
// Commands on whole documents: open and close, image and canvas size, rotate
// and flip the canvas, crop, trim and duplicate, and the reader of one piece
// of document information.
//
// Every command builder fills one descriptor (and, where the command names
// its target, one reference), plays one event and reports the outcome to its
// node exactly once, returning the same code: a failing put is reported and
// nothing is played; any exception (no host in the editor, a failed make) is
// reported as kErrBWer. A builder with a dialog argument plays with the
// command's dialog when it is set, silently otherwise.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/ActionSuites.h"

// Opens the file at the path (UTF-8).
struct OpenDocumentOptions
{
    enum Field
    {
        Path
    };
    static const OptionTable& table();
};
OSErr PsOpenDocument(bool dialog, const OptionValues& values, NodeInterface* node);
// Closes the active document without saving it.
OSErr PsCloseDocument(bool dialog, NodeInterface* node);
// Width and height in pixels, resolution in pixels per inch; a resolution
// above 0 resizes by resolution alone. With all three 0 or less nothing is
// played and 0 is reported. resample is the node's list value (0 Automatic
// .. 7 Bilinear); noise goes with the two Preserve Details methods.
// The node's defaults leave all three sizes at 0 ("Proportional").
struct ResizeImageOptions
{
    enum Field
    {
        Width,
        Height,
        Resolution,
        Resample,
        ReduceNoise
    };
    static const OptionTable& table();
};
OSErr PsResizeImage(bool dialog, const OptionValues& values, NodeInterface* node);
// anchor 0..8 in rows (left, centre, right of top, centre, bottom), colorType
// 0 Foreground, 1 Background, 2 White, 3 Black, 4 Gray, 5 Other (color).
// The colour type starts from White where a new node shows Background, as
// saved actions expect.
struct ResizeCanvasOptions
{
    enum Field
    {
        Width,
        Height,
        Relative,
        Anchor,
        ColorType,
        ExtensionColor
    };
    static const OptionTable& table();
};
OSErr PsResizeCanvas(bool dialog, const OptionValues& values, NodeInterface* node);
// Rotates the front document by angle degrees (no angle key when null).
OSErr PsRotateCanvas(bool dialog, const double* angle, NodeInterface* node);
// Rotates the front document by Angle degrees: clockwise with Direction 0,
// counter clockwise (the angle negated as given) with any other direction.
struct RotateCanvasOptions
{
    enum Field
    {
        Angle,
        Direction
    };
    static const OptionTable& table();
};
OSErr PsRotateCanvasBy(bool dialog, const OptionValues& values, NodeInterface* node);
OSErr PsFlipCanvas(bool horizontal, NodeInterface* node);
// Crops to the selection, deleting the cropped pixels.
OSErr PsCrop(NodeInterface* node);
// basedOn 0 transparent pixels, 1 top left pixel colour, 2 bottom right.
struct TrimOptions
{
    enum Field
    {
        BasedOn,
        Top,
        Bottom,
        Left,
        Right
    };
    static const OptionTable& table();
};
OSErr PsTrim(bool dialog, const OptionValues& values, NodeInterface* node);
// An empty name leaves the name to the image editor; merged keeps only the
// merged layers.
OSErr PsDuplicateDocument(const std::string& name, bool merged, NodeInterface* node);

// The document information a reader asks for.
enum DocumentInfo : std::int32_t
{
    kDocumentInfoPath = 0,
    kDocumentInfoWidth = 1,
    kDocumentInfoHeight = 2,
    kDocumentInfoResolution = 3,
    kDocumentInfoDepth = 4,
    kDocumentInfoPixelScale = 5,
    // Any other value: whether the document has unsaved changes.
    kDocumentInfoDirty = 6,
};

// Reads one property of the document target names (0 by index, 1 by
// identifier, a negative number meaning the target document; 2 by name).
// Only the output of info is written (the width and height also write the
// resolution they are converted with): width and height in pixels (the image
// editor answers points), resolution in pixels per inch, depth in bits per
// channel; a document never saved answers the empty path. The first failing
// read returns its code and leaves the other
// outputs as they were; a null output for info gives kErrParm. Reports to
// nobody; exceptions of the suite getters reach the caller.
OSErr PsGetDocumentInfo(const LayerTarget& target, std::int32_t info, std::string* path, double* width,
                        double* height, double* resolution, std::int32_t* depth, double* pixelScale,
                        bool* dirty);
