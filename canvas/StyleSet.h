#pragma once

#include "canvas/CommentStyle.h"
#include "canvas/ConnectionStyle.h"
#include "canvas/GraphicsViewStyle.h"
#include "canvas/MinimapStyle.h"
#include "canvas/NodeStyle.h"

namespace QtNodes {

// The process-wide styles, created on the first call of any accessor and kept
// until process exit. Painting code reads them at paint time; setters overwrite
// them for every later reader.
class StyleSet
{
public:
    static StyleSet& instance();

    static NodeStyle& nodeStyle();
    static ConnectionStyle& connectionStyle();
    static GraphicsViewStyle& graphicsViewStyle();
    static MinimapStyle& minimapStyle();
    static CommentStyle& commentStyle();

    // Copies all fields of the given style into the set.
    static void setNodeStyle(const NodeStyle& style);

private:
    StyleSet() = default;

    // Constructed in this order.
    NodeStyle m_nodeStyle;
    ConnectionStyle m_connectionStyle;
    GraphicsViewStyle m_graphicsViewStyle;
    MinimapStyle m_minimapStyle;
    CommentStyle m_commentStyle;
};

} // namespace QtNodes
