#pragma once
// The builders of the Noise, Pixelate and Render filters that take settings,
// in the shape of the other filter builders (FilterPlay.h): the dialog flag
// first, the settings in the node's parameter order, the node last. A list
// position out of a filter's table takes the fallback named last.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"

// Amount in percent; distribution 1 Gaussian, other uniform.
OSErr PsApplyAddNoise(int dialog, double amount, std::int32_t distribution, bool monochromatic,
                      std::int32_t randomSeed, NodeInterface* node);
OSErr PsApplyDustAndScratches(int dialog, std::int32_t radius, std::int32_t threshold, NodeInterface* node);
OSErr PsApplyMedian(int dialog, double radius, NodeInterface* node);
// One strength and preserve-details pair for the composite channel and one
// for each of red, green and blue, always all four, in that order.
OSErr PsApplyReduceNoise(int dialog, std::int32_t strength, std::int32_t preserveDetails,
                         double reduceColorNoise, double sharpenDetails, bool removeJpegArtifact,
                         std::int32_t redStrength, std::int32_t redPreserveDetails,
                         std::int32_t greenStrength, std::int32_t greenPreserveDetails,
                         std::int32_t blueStrength, std::int32_t bluePreserveDetails, NodeInterface* node);
OSErr PsApplyColorHalftone(int dialog, std::int32_t maxRadius, std::int32_t angle1, std::int32_t angle2,
                           std::int32_t angle3, std::int32_t angle4, NodeInterface* node);
OSErr PsApplyCrystallize(int dialog, std::int32_t cellSize, NodeInterface* node);
// Type 1..9 medium dots to long strokes, other fine dots.
OSErr PsApplyMezzotint(int dialog, std::int32_t type, NodeInterface* node);
// The cell size in pixels (Crystallize and Pointillize put theirs as integers).
OSErr PsApplyMosaic(int dialog, double cellSize, NodeInterface* node);
OSErr PsApplyPointillize(int dialog, std::int32_t cellSize, NodeInterface* node);
OSErr PsApplyFibers(int dialog, std::int32_t variance, std::int32_t strength, std::int32_t randomSeed,
                    NodeInterface* node);
// Lens 1 35mm prime, 2 105mm prime, 3 movie prime, other 50-300mm zoom; the
// centre as the fractions given.
OSErr PsApplyLensFlare(int dialog, std::int32_t brightness, std::int32_t lensType, double centerX,
                       double centerY, NodeInterface* node);
