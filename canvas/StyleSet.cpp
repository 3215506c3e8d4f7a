#include "canvas/StyleSet.h"

namespace QtNodes {

StyleSet& StyleSet::instance()
{
    static StyleSet set;
    return set;
}

NodeStyle& StyleSet::nodeStyle()
{
    return instance()._nodeStyle;
}

ConnectionStyle& StyleSet::connectionStyle()
{
    return instance()._connectionStyle;
}

GraphicsViewStyle& StyleSet::graphicsViewStyle()
{
    return instance()._graphicsViewStyle;
}

MinimapStyle& StyleSet::minimapStyle()
{
    return instance()._minimapStyle;
}

CommentStyle& StyleSet::commentStyle()
{
    return instance()._commentStyle;
}

void StyleSet::setNodeStyle(const NodeStyle& style)
{
    instance()._nodeStyle = style;
}

} // namespace QtNodes
