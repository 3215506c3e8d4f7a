#pragma once
// The ruler guides of the target document: make one guide, make a guide
// layout on the canvas or on artboards, read one property of a guide, and
// delete a guide. The command builders play one event each and report to the
// node exactly once (a failing put reports and returns its error and plays
// nothing; an exception reports kErrBWer). The readers report to no node,
// write only the output their info names, only on success, and pass the
// exceptions of the suite getters to their caller. Positions are pixels;
// guide colours go as 'GdCA' 0 and the colour's 8-bit red, green and blue.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/ActionSuites.h"

class Color;

// 'Mk  ' of one guide at position: orientation 0 horizontal, any other value
// vertical; align 0 on the canvas, any other low byte on the selected
// artboard.
OSErr PsMakeGuide(bool dialog, double position, std::int32_t orientation, std::int32_t align,
                  const Color& color, NodeInterface* node);

// "newGuideLayout" of a custom layout, its parts in the node's order.
// Target 0 (and any value outside 0..3) is the artboard at Artboard Index, 1
// the selected artboards, 2 every artboard, 3 the canvas. The columns, the
// rows and the margins go only where ticked (Columns, Rows, Margins); a
// column width or row height goes only above 0.0001 (below it the image
// editor chooses). Clear Guides replaces the guides there are.
struct GuideLayoutOptions
{
    enum Field
    {
        Target,
        ArtboardIndex,
        GuideColor,
        Columns,
        ColumnCount,
        ColumnWidth,
        ColumnGutter,
        Rows,
        RowCount,
        RowHeight,
        RowGutter,
        Margins,
        MarginTop,
        MarginLeft,
        MarginBottom,
        MarginRight,
        CenterColumns,
        ClearGuides
    };
    static const OptionTable& table();
};
OSErr PsMakeGuideLayout(bool dialog, const OptionValues& values, NodeInterface* node);

// info 1 the position, 2 whether it is vertical, any other value the
// guide's identifier (by index) or its index (by identifier). The number
// goes to the image editor unchanged.
OSErr PsGetGuideInfoByIndex(std::int32_t index, std::int32_t info, std::int32_t& identifier, double& position,
                            bool& vertical);
OSErr PsGetGuideInfoByID(std::int32_t identifier, std::int32_t info, std::int32_t& index, double& position,
                         bool& vertical);

// The number of guides ('Cnt ' asked of guide 1 of the target document); a
// document without guide 1 has none (0), no document is an error.
OSErr PsGetGuidesCount(std::int32_t& count);

// 'Dlt ' of the guide by identifier (byId) or by index, silently.
OSErr PsDeleteGuide(bool byId, std::int32_t indexOrId, NodeInterface* node);
