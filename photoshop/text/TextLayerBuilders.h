#pragma once
// The text layer builders. A text layer's text, character style and
// paragraph style are held by its text object ('Txt '), whose positions are
// percentages of the document and whose lengths are points; the builders
// convert the nodes' pixels with the current document's resolution and size.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

class Auto_PIActionReference;
class Color;

// One font of the image editor's font list.
struct TextFont
{
    std::string family;
    std::string style;
    std::string postScriptName;
};

// Finds the font whose full name (family, one space, style) is fullName in
// the application's "fontList". kErrBWer when the name is not listed or the
// list cannot be read.
OSErr FindPhotoshopFont(const std::string& fullName, TextFont& out);

// The current document's resolution and its width and height in points, as
// the document reports them; the first read error, and kErrBWer for a
// resolution or size that is not above 0.
struct DocumentMeasure
{
    double resolution = 72.0;
    double widthPoints = 0.0;
    double heightPoints = 0.0;

    double widthPixels() const { return widthPoints * resolution / 72.0; }
    double heightPixels() const { return heightPoints * resolution / 72.0; }
    double pixelsToPoints(double pixels) const { return pixels * 72.0 / resolution; }
};
// Only the resolution, and the width and the height where asked for, are read.
OSErr ReadDocumentMeasure(DocumentMeasure& out, bool width = true, bool height = true);

// A paragraph's 'Alg ' value: 'Cntr' for 1, 'Rght' for 2, 'Left' for any
// other alignment.
DescriptorEnumID ParagraphAlignment(std::int32_t alignment);

// The text-layer part of a reference (class 'TxLr'): kind 0 by index, 1 by
// identifier, 2 by name; a negative index or identifier, and any other kind,
// the current layer.
OSErr PutTextLayerReference(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                            const std::string& name, Auto_PIActionReference& reference);

// The options of a new text layer, by index in the order of the node's
// inputs, each with its input: the text, the font's full name, size in
// points and colour of its character style, its alignment, and its click
// point and box in pixels, which the new layer's node declares as the text
// box setter does but for a width and height that start at 0, "Auto".
class NewTextLayerOptions : public OptionValues
{
public:
    enum Field
    {
        Text,
        FontName,
        Size,
        TextColor,
        Alignment,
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
    static const OptionTable& table();
    NewTextLayerOptions()
        : OptionValues(table())
    {}
};

// Layer > New > Text Layer: the text with one character style (font, size in
// points, colour) and one paragraph style (alignment 0 left, 1 centre, 2
// right, any other left; hyphenation on) over the whole text, its click point
// at (x, y) pixels, and a paragraph box of width by height pixels when both
// are above 0 (indents, columns, rows and gutters in pixels). A font that is
// not in the font list, or a document whose measure cannot be read, is
// reported (kErrBWer, or the read's error) and nothing is played.
OSErr PsMakeTextLayer(int dialog, const NewTextLayerOptions& options, NodeInterface* node);
