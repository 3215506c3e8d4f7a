#pragma once
// A marquee's values as a test plays them: its combination with the
// selection, its rectangle in pixels, its feather and, for the ellipse, its
// anti-alias flag.
#include <cstdint>

#include "photoshop/selection/SelectionBuilders.h"
#include "tests/photoshop/core/OptionValuesOf.h"

// Left, top, width and height.
struct MarqueeRect
{
    double x;
    double y;
    double width;
    double height;
};

inline OptionValues rectangleMarquee(std::int32_t mode, const MarqueeRect& rect, double feather = 0.0)
{
    return valuesOf<RectangleMarqueeOptions>({mode, rect.x, rect.y, rect.width, rect.height, feather});
}

inline OptionValues ellipseMarquee(std::int32_t mode, const MarqueeRect& rect, double feather, bool antiAlias)
{
    return valuesOf<EllipseMarqueeOptions>({mode, rect.x, rect.y, rect.width, rect.height, feather, antiAlias});
}
