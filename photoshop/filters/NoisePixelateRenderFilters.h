#pragma once
// The builders of the Noise, Pixelate and Render filters that take settings,
// in the shape of the other filter builders (FilterPlay.h): the dialog flag
// first, the settings in the node's parameter order, the node last. A list
// position out of a filter's table takes the fallback named last.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"

// The Noise filters: each a Field enum numbering its table (one record a
// node input, each starting from the value the execution starts from) and a
// builder that takes the values of that table.

// Amount in percent; distribution 1 Gaussian, other uniform.
struct AddNoiseFilter
{
    enum Field
    {
        Amount,
        Distribution,
        Mono,
        Seed
    };
    static const OptionTable& table();
};
OSErr PsApplyAddNoise(int dialog, const OptionValues& values, NodeInterface* node);

struct DustAndScratchesFilter
{
    enum Field
    {
        Radius,
        Threshold
    };
    static const OptionTable& table();
};
OSErr PsApplyDustAndScratches(int dialog, const OptionValues& values, NodeInterface* node);

struct MedianFilter
{
    enum Field
    {
        Radius
    };
    static const OptionTable& table();
};
OSErr PsApplyMedian(int dialog, const OptionValues& values, NodeInterface* node);

// One strength and preserve-details pair for the composite channel and one
// for each of red, green and blue, always all four, in that order.
struct ReduceNoiseFilter
{
    enum Field
    {
        Strength,
        Preserve,
        ReduceColorNoise,
        Sharpen,
        RemoveArtifact,
        RedStrength,
        RedPreserve,
        GreenStrength,
        GreenPreserve,
        BlueStrength,
        BluePreserve
    };
    static const OptionTable& table();
};
OSErr PsApplyReduceNoise(int dialog, const OptionValues& values, NodeInterface* node);

// The Pixelate filters, each over its table.

struct ColorHalftoneFilter
{
    enum Field
    {
        MaxRadius,
        Angle1,
        Angle2,
        Angle3,
        Angle4
    };
    static const OptionTable& table();
};
OSErr PsApplyColorHalftone(int dialog, const OptionValues& values, NodeInterface* node);

// Crystallize and Pointillize: the cell size as an integer.
struct CrystallizeFilter
{
    enum Field
    {
        CellSize
    };
    static const OptionTable& table();
};
OSErr PsApplyCrystallize(int dialog, const OptionValues& values, NodeInterface* node);

// Type 1..9 medium dots to long strokes, other fine dots.
struct MezzotintFilter
{
    enum Field
    {
        Type
    };
    static const OptionTable& table();
};
OSErr PsApplyMezzotint(int dialog, const OptionValues& values, NodeInterface* node);

// The cell size in pixels.
struct MosaicFilter
{
    enum Field
    {
        CellSize
    };
    static const OptionTable& table();
};
OSErr PsApplyMosaic(int dialog, const OptionValues& values, NodeInterface* node);

struct PointillizeFilter
{
    enum Field
    {
        CellSize
    };
    static const OptionTable& table();
};
OSErr PsApplyPointillize(int dialog, const OptionValues& values, NodeInterface* node);

// The Render filters, each over its table.
struct FibersFilter
{
    enum Field
    {
        Variance,
        Strength,
        Seed
    };
    static const OptionTable& table();
};
OSErr PsApplyFibers(int dialog, const OptionValues& values, NodeInterface* node);

// Lens 1 35mm prime, 2 105mm prime, 3 movie prime, other 50-300mm zoom; the
// centre as the fractions given.
struct LensFlareFilter
{
    enum Field
    {
        Brightness,
        LensType,
        CenterX,
        CenterY
    };
    static const OptionTable& table();
};
OSErr PsApplyLensFlare(int dialog, const OptionValues& values, NodeInterface* node);
