#pragma once
// The geometry of a text layer: its click point and, for paragraph text, its
// box. The builders work in the document's pixels and convert to and from
// the percentages and points of the text object with the document measure.
// The layer is addressed by its identifier alone (a negative one: the
// current layer).
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"
#include "photoshop/core/OptionFields.h"

// The nine values in pixels (columns and rows counted), in the order they
// travel, each with its node input; each starts at its input's default, the
// value the options getter gives when it fails. A set value is one to
// change.
class TextBoxOptions : public OptionValues
{
public:
    enum Field { X, Y, Width, Height, Indents, Columns, ColumnGutter, Rows, RowGutter };
    static const OptionTable& table();
    TextBoxOptions()
        : OptionValues(table())
    {}
};

// Changes the set values and keeps the others as the layer has them: the
// layer's first text shape (for a set box value) and click point (for x or
// y) are read, changed in their set keys and sent back with 'setd' of the
// text layer by identifier, silently. Nothing set reports 0 and plays
// nothing. Width and height move the right and bottom edges of the shape's
// bounds; point text (a shape without bounds) keeps them. A failed read of
// the text object, an empty shape list or a shape or point of another class
// (kErrBWer), and a document whose measure cannot be read when pixels must
// be converted, are reported and nothing is played: pixels sent as points
// would make the text elsewhere and report success.
OSErr PsSetTextLayerOptions(std::int32_t identifier, const TextBoxOptions& values, NodeInterface* node);

// Reads the field which (a TextBoxOptions::Field) of out, only that one: x
// and y from the click point's percentages of the document, the box's width
// and height from its bounds, indents and gutters from points, each in pixels;
// the lengths of whole pixels are truncated toward zero, a product within
// rounding noise of a whole number taken as that number, so that a value set
// comes back as it was set. A failed read is returned, as is kErrBWer
// for a value of another unit, an object of another class or an empty shape
// list; nothing is reported.
OSErr PsGetTextLayerOptions(std::int32_t identifier, int which, TextBoxOptions& out);
