#pragma once
// Find and replace text, Combine Shapes, and moving the current layer by an
// offset. Each plays one event and reports to its node exactly once.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/ActionSuites.h"

// "replace" on the text of every text layer (checkAll) or the current one;
// its table's fields are the node's inputs, each starting from its default.
struct FindAndReplaceTextOptions
{
    enum Field
    {
        Find,
        Replace,
        CheckAll,
        Forward,
        CaseSensitive,
        WholeWord,
        IgnoreAccents
    };
    static const OptionTable& table();
};
OSErr PsFindAndReplaceText(bool dialog, const OptionValues& values, NodeInterface* node);
// 'Mrg2' with the shape operation: 1 subtract front shape, 2 unite at overlap,
// 3 subtract at overlap ("xor"); 0 and any other value unite.
OSErr PsMergeShapes(std::int32_t operation, NodeInterface* node);
// 'move' of the target layers by the offset in pixels.
OSErr PsMoveLayerByOffset(double horizontal, double vertical, NodeInterface* node);
