/*
 * Keeps one shared object of each style and hands out references into it, so a change made through
 * an accessor reaches every later reader.
 */
#include "canvas/StyleSet.h"

namespace QtNodes {

StyleSet& StyleSet::instance()
{
    // Construction happens once even when threads race here; later access takes no lock.
    static StyleSet set;
    return set;
}

NodeStyle& StyleSet::nodeStyle()
{
    return instance().m_nodeStyle;
}

ConnectionStyle& StyleSet::connectionStyle()
{
    return instance().m_connectionStyle;
}

GraphicsViewStyle& StyleSet::graphicsViewStyle()
{
    return instance().m_graphicsViewStyle;
}

MinimapStyle& StyleSet::minimapStyle()
{
    return instance().m_minimapStyle;
}

CommentStyle& StyleSet::commentStyle()
{
    return instance().m_commentStyle;
}

void StyleSet::setNodeStyle(const NodeStyle& style)
{
    instance().m_nodeStyle = style;
}

} // namespace QtNodes
