#pragma once
// The builders of the Blur and Distort filters that take settings. Each takes
// the node's dialog flag first, the settings (in the node's parameter order),
// and the node last; it writes the settings in the filter's key order and
// plays the filter's event (FilterPlay.h). A list position out of a filter's
// table takes the table's fallback, named last in each comment.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"

// The Blur filters with settings: each a Field enum numbering its table (one
// record a node input, in input order, each starting from the value the
// execution starts from) and a builder that takes the values of that table.

// 'Rds ' in pixels; event "boxblur".
struct BoxBlurFilter
{
    enum Field
    {
        Radius
    };
    static const OptionTable& table();
};
OSErr PsApplyBoxBlur(int dialog, const OptionValues& values, NodeInterface* node);

// 'Rds ' in pixels; event 'GsnB'.
struct GaussianBlurFilter
{
    enum Field
    {
        Radius
    };
    static const OptionTable& table();
};
OSErr PsApplyGaussianBlur(int dialog, const OptionValues& values, NodeInterface* node);

// Source 1 transparency, 2 layer mask, other none; shape 0..5 triangle to
// octagon, other triangle; distribution 1 Gaussian, other uniform. The radius
// goes twice: in pixels under 'Rds ' and as a plain float under 'BkIb'.
struct LensBlurFilter
{
    enum Field
    {
        Source,
        Distance,
        Invert,
        Shape,
        Radius,
        Curvature,
        Rotation,
        Brightness,
        Threshold,
        Amount,
        Distribution,
        Mono
    };
    static const OptionTable& table();
};
OSErr PsApplyLensBlur(int dialog, const OptionValues& values, NodeInterface* node);

struct MotionBlurFilter
{
    enum Field
    {
        Angle,
        Distance
    };
    static const OptionTable& table();
};
OSErr PsApplyMotionBlur(int dialog, const OptionValues& values, NodeInterface* node);

// Method 1 zoom, other spin; quality 0 draft, 2 best, other good; the centre
// as the fractions given.
struct RadialBlurFilter
{
    enum Field
    {
        Amount,
        Method,
        Quality,
        CenterX,
        CenterY
    };
    static const OptionTable& table();
};
OSErr PsApplyRadialBlur(int dialog, const OptionValues& values, NodeInterface* node);

// The shape by its name (UTF-8), under "customShape", with "keyOriginType" 9.
struct ShapeBlurFilter
{
    enum Field
    {
        Radius,
        ShapeName
    };
    static const OptionTable& table();
};
OSErr PsApplyShapeBlur(int dialog, const OptionValues& values, NodeInterface* node);

// Radius and threshold as plain floats; quality 1 medium, 2 high, other low;
// mode 1 edge only, 2 overlay edge, other normal.
struct SmartBlurFilter
{
    enum Field
    {
        Radius,
        Threshold,
        Quality,
        Mode
    };
    static const OptionTable& table();
};
OSErr PsApplySmartBlur(int dialog, const OptionValues& values, NodeInterface* node);

struct SurfaceBlurFilter
{
    enum Field
    {
        Radius,
        Threshold
    };
    static const OptionTable& table();
};
OSErr PsApplySurfaceBlur(int dialog, const OptionValues& values, NodeInterface* node);

// The Distort filters with settings, by their values.
// Map 1 tile, other stretch to fit; undefined areas 0 wrap around, other
// repeat edge pixels; the map file (UTF-8) as an alias. A map file that gives
// no alias is reported and nothing is played.
OSErr PsApplyDisplace(int dialog, std::int32_t horizontalScale, std::int32_t verticalScale, std::int32_t map,
                      std::int32_t undefinedAreas, const std::string& mapFile, NodeInterface* node);
OSErr PsApplyPinch(int dialog, std::int32_t amount, NodeInterface* node);
// Conversion 1 polar to rectangular, other rectangular to polar.
OSErr PsApplyPolarCoordinates(int dialog, std::int32_t conversion, NodeInterface* node);
// Size 0 small, 2 large, other medium.
OSErr PsApplyRipple(int dialog, std::int32_t amount, std::int32_t size, NodeInterface* node);
// Mode 1 horizontal only, 2 vertical only, other normal.
OSErr PsApplySpherize(int dialog, std::int32_t amount, std::int32_t mode, NodeInterface* node);
OSErr PsApplyTwirl(int dialog, std::int32_t angle, NodeInterface* node);
// Type 1 triangle, 2 square, other sine; undefined areas 0 wrap around, other
// repeat edge pixels. A minimum above its maximum goes as it is.
OSErr PsApplyWave(int dialog, std::int32_t type, std::int32_t generators, std::int32_t wavelengthMin,
                  std::int32_t wavelengthMax, std::int32_t amplitudeMin, std::int32_t amplitudeMax,
                  std::int32_t horizontalScale, std::int32_t verticalScale, std::int32_t undefinedAreas,
                  std::int32_t randomSeed, NodeInterface* node);
// Style 0 around centre, 1 out from centre, other pond ripples.
OSErr PsApplyZigZag(int dialog, std::int32_t amount, std::int32_t ridges, std::int32_t style,
                    NodeInterface* node);
