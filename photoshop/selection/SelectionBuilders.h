#pragma once
// Builders of the Select menu that make, restore, reshape and transform the
// active document's selection: Select All, Deselect, Reselect, Select Subject
// and Select Sky; the four marquee shapes; Select > Modify (border, smooth,
// expand, contract, feather); Grow and Similar; Transform Selection.
//
// Each plays exactly one event and reports its outcome to the node once,
// returning the same code: a failing put or text-id conversion is reported
// and nothing is played; any exception (no host in the editor, a failed
// make) is reported as kErrBWer. The selection they name is the property
// 'fsel' of class 'Chnl'. A builder with a dialog argument plays with the
// command's dialog when it is set, silently otherwise; the others always play
// silently.
#include <cstdint>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"

// The marquee's combination with the current selection; it chooses the
// event: 1 'AddT', 2 'SbtF', 3 'IntW', 0 and every other value 'setd'.
enum SelectionCombination : std::int32_t
{
    kSelectionNew = 0,
    kSelectionAdd = 1,
    kSelectionSubtract = 2,
    kSelectionIntersect = 3,
};

OSErr PsSelectAll(NodeInterface* node);
OSErr PsDeselect(NodeInterface* node);
OSErr PsReselect(NodeInterface* node);
// Both send "sampleAllLayers" false.
OSErr PsSelectSubject(NodeInterface* node);
OSErr PsSelectSky(NodeInterface* node);

// The inputs of the marquees' selection type (a SelectionCombination) and
// feather in pixels, and of an unbounded decimal with its units, which the
// single row and column and Transform Selection declare too.
ListInput selectionTypeInput(std::int32_t index);
DecimalInput featherInput(std::int32_t index);
DecimalInput openDecimalInput(std::int32_t index, const char* caption, const char* key, double byDefault,
                              const char* units);

// The rectangle marquee: the combination, the rectangle in pixels (its left,
// top, width and height) and the feather. No value is clamped.
struct RectangleMarqueeOptions
{
    enum Field
    {
        SelectionType,
        X,
        Y,
        Width,
        Height,
        Feather
    };
    static const OptionTable& table();
};
OSErr PsSelectRectangle(const OptionValues& values, NodeInterface* node);
// The ellipse: the same fields, then the anti-alias flag, which only the
// ellipse writes.
struct EllipseMarqueeOptions : RectangleMarqueeOptions
{
    enum EllipseField
    {
        AntiAlias = Feather + 1
    };
    static const OptionTable& table();
};
OSErr PsSelectEllipse(const OptionValues& values, NodeInterface* node);
OSErr PsSelectSingleRow(std::int32_t mode, double top, double feather, NodeInterface* node);
OSErr PsSelectSingleColumn(std::int32_t mode, double left, double feather, NodeInterface* node);

// Amounts in pixels, clamped to the command's range (border 1..200, smooth,
// expand and contract 1..500, feather 0.1..1000); all but the border also
// say whether the effect applies at the canvas bounds.
OSErr PsBorderSelection(bool dialog, double width, NodeInterface* node);
OSErr PsSmoothSelection(bool dialog, double radius, bool atCanvasBounds, NodeInterface* node);
OSErr PsExpandSelection(bool dialog, double amount, bool atCanvasBounds, NodeInterface* node);
OSErr PsContractSelection(bool dialog, double amount, bool atCanvasBounds, NodeInterface* node);
OSErr PsFeatherSelection(bool dialog, double radius, bool atCanvasBounds, NodeInterface* node);

// The tolerance goes unchanged.
OSErr PsGrowSelection(std::int32_t tolerance, bool sampleMerged, bool antiAlias, NodeInterface* node);
OSErr PsSelectSimilar(std::int32_t tolerance, bool sampleMerged, bool antiAlias, NodeInterface* node);

// The options of Transform Selection: offsets and custom centre in pixels,
// width and height in percent, angle and skews in degrees. The reference
// point is the 3 x 3 grid read row by row (0 top-left .. 8 bottom-right),
// 9 the custom centre, any other value the centre; the interpolation 1
// bilinear, 2 bicubic, 3 bicubic smoother, 4 bicubic sharper, 5 bicubic
// automatic, 0 and any other nearest neighbour. Nothing is clamped.
struct SelectionTransformOptions
{
    enum Field
    {
        OffsetX,
        OffsetY,
        Width,
        Height,
        ReferencePoint,
        CustomX,
        CustomY,
        Angle,
        HorizontalSkew,
        VerticalSkew,
        Interpolation
    };
    static const OptionTable& table();
};

OSErr PsTransformSelection(bool dialog, const OptionValues& values, NodeInterface* node);
