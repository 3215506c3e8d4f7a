#pragma once
// Edit > Fill, Stroke, Content-Aware Fill and Content-Aware Scale. Each takes
// its dialog flag first (the command's dialog when set, silent otherwise),
// plays one event and reports to its node exactly once. Values go as given:
// opacity, width, offsets and sizes are never clamped; a list value outside
// its table takes the table's fallback row.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "platform/photoshop/ActionSuites.h"

// contents: 0 foreground, 1 background, 2 color, 3 content-aware (with
// colorAdaptation), 4 pattern (patternName), 5 history, 6 black, 7 50% gray,
// 8 white; any other value the foreground. blendMode is the index of
// BlendModeToTypeID, opacity in percent.
OSErr PsFill(bool dialog, std::int32_t contents, const Color& color, bool colorAdaptation,
             const std::string& patternName, std::int32_t blendMode, std::int32_t opacity,
             bool preserveTransparency, NodeInterface* node);
// location: 0 inside, 2 outside, any other the centre.
OSErr PsStroke(bool dialog, std::int32_t width, const Color& color, std::int32_t location,
               std::int32_t blendMode, std::int32_t opacity, bool preserveTransparency, NodeInterface* node);
// The tables of the node's lists: sampling region 0 auto, 1 rectangular,
// 2 custom; colour adaptation 0 none, 1 default, 2 high, 3 very high;
// rotation 0 none .. 4 full; output 0 current layer, 1 new layer, 2
// duplicate layer.
OSErr PsContentAwareFill(bool dialog, std::int32_t samplingRegion, bool sampleAllLayers,
                         std::int32_t colorAdaptation, std::int32_t rotation, bool scale, bool mirror,
                         std::int32_t output, NodeInterface* node);
// Offsets and the custom centre in pixels, width and height in percent;
// reference point 0 top left .. 8 bottom right in rows, 9 custom (the
// centre goes only then); interpolation 0 nearest neighbour, 1 bilinear,
// 2 bicubic, 3 bicubic smoother, 4 bicubic sharper, 5 bicubic automatic.
OSErr PsContentAwareScale(bool dialog, double offsetX, double offsetY, double width, double height,
                          std::int32_t referencePoint, double customX, double customY, std::int32_t amount,
                          bool protectSkinTones, std::int32_t interpolation, NodeInterface* node);
