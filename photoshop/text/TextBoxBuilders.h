#pragma once
// The geometry of a text layer: its click point and, for paragraph text, its
// box. The builders work in the document's pixels and convert to and from
// the percentages and points of the text object with the document measure.
// The layer is addressed by its identifier alone (a negative one: the
// current layer).
#include <array>
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"

// The nine values, in the order they travel.
enum class TextBoxValue
{
    X,
    Y,
    Width,
    Height,
    Indents,
    Columns,
    ColumnGutter,
    Rows,
    RowGutter,
};
constexpr int kTextBoxValueCount = 9;

// The values in pixels (columns and rows counted); each starts at the value
// the options getter gives when it fails.
struct TextBoxOptions
{
    double x = 0.0;
    double y = 0.0;
    double width = 1.0;
    double height = 1.0;
    std::int32_t indents = 0;
    std::int32_t columns = 1;
    std::int32_t columnGutter = 0;
    std::int32_t rows = 1;
    std::int32_t rowGutter = 0;
};

// Which values a set changes, by TextBoxValue.
using TextBoxTicks = std::array<bool, kTextBoxValueCount>;

// Changes the ticked values and keeps the others as the layer has them: the
// layer's first text shape (for a ticked box value) and click point (for x
// or y) are read, changed in their ticked keys and sent back with 'setd' of
// the text layer by identifier, silently. Nothing ticked reports 0 and plays
// nothing. Width and height move the right and bottom edges of the shape's
// bounds; point text (a shape without bounds) keeps them. A failed read of
// the text object, an empty shape list or a shape or point of another class
// (kErrBWer), and a document whose measure cannot be read when pixels must
// be converted, are reported and nothing is played: pixels sent as points
// would make the text elsewhere and report success.
OSErr PsSetTextLayerOptions(std::int32_t identifier, const TextBoxOptions& values, const TextBoxTicks& ticks,
                            NodeInterface* node);

// Reads the value which names into its field of out (only that one): x and
// y from the click point's percentages of the document, the box's width and
// height from its bounds, indents and gutters from points, each in pixels;
// the lengths of whole pixels are truncated toward zero, a product within
// rounding noise of a whole number taken as that number, so that a value set
// comes back as it was set. A failed read is returned, as is kErrBWer
// for a value of another unit, an object of another class or an empty shape
// list; nothing is reported.
OSErr PsGetTextLayerOptions(std::int32_t identifier, TextBoxValue which, TextBoxOptions& out);
