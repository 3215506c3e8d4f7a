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
#include "platform/photoshop/ActionSuites.h"

class Color;

// 'Mk  ' of one guide at position: orientation 0 horizontal, any other value
// vertical; align 0 on the canvas, any other low byte on the selected
// artboard.
OSErr PsMakeGuide(bool dialog, double position, std::int32_t orientation, std::int32_t align,
                  const Color& color, NodeInterface* node);

// The layout's parts, in the node's order.
struct GuideLayout
{
    // 0 (and any value outside 0..3) the artboard at artboardIndex, 1 the
    // selected artboards, 2 every artboard, 3 the canvas.
    std::int32_t target = 0;
    std::int32_t artboardIndex = 0;
    bool columns = true;
    std::int32_t columnCount = 1;
    double columnWidth = 0.0; // sent only above 0.0001
    double columnGutter = 20.0;
    bool rows = true;
    std::int32_t rowCount = 1;
    double rowHeight = 0.0; // sent only above 0.0001
    double rowGutter = 20.0;
    bool margins = true;
    double marginTop = 0.0;
    double marginLeft = 0.0;
    double marginBottom = 0.0;
    double marginRight = 0.0;
    bool centerColumns = false;
    bool replace = true;
};

// "newGuideLayout" of a custom layout.
OSErr PsMakeGuideLayout(bool dialog, const GuideLayout& layout, const Color& color, NodeInterface* node);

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
