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

// The Distort filters with settings, each a Field enum numbering its table
// and a builder that takes the values of that table.

// Map 1 tile, other stretch to fit; undefined areas 0 wrap around, other
// repeat edge pixels; the map file (UTF-8) as an alias. A map file that gives
// no alias is reported and nothing is played.
struct DisplaceFilter
{
    enum Field
    {
        HorizontalScale,
        VerticalScale,
        Map,
        UndefinedAreas,
        File
    };
    static const OptionTable& table();
};
OSErr PsApplyDisplace(int dialog, const OptionValues& values, NodeInterface* node);

struct PinchFilter
{
    enum Field
    {
        Amount
    };
    static const OptionTable& table();
};
OSErr PsApplyPinch(int dialog, const OptionValues& values, NodeInterface* node);

// Conversion 1 polar to rectangular, other rectangular to polar.
struct PolarCoordinatesFilter
{
    enum Field
    {
        Conversion
    };
    static const OptionTable& table();
};
OSErr PsApplyPolarCoordinates(int dialog, const OptionValues& values, NodeInterface* node);

// Size 0 small, 2 large, other medium.
struct RippleFilter
{
    enum Field
    {
        Amount,
        Size
    };
    static const OptionTable& table();
};
OSErr PsApplyRipple(int dialog, const OptionValues& values, NodeInterface* node);

// Mode 1 horizontal only, 2 vertical only, other normal. The mode's input
// has the caption and key of Ripple's size.
struct SpherizeFilter
{
    enum Field
    {
        Amount,
        Mode
    };
    static const OptionTable& table();
};
OSErr PsApplySpherize(int dialog, const OptionValues& values, NodeInterface* node);

struct TwirlFilter
{
    enum Field
    {
        Angle
    };
    static const OptionTable& table();
};
OSErr PsApplyTwirl(int dialog, const OptionValues& values, NodeInterface* node);

// Type 1 triangle, 2 square, other sine; undefined areas 0 wrap around, other
// repeat edge pixels. A minimum above its maximum goes as it is.
struct WaveFilter
{
    enum Field
    {
        Type,
        Generators,
        WavelengthMin,
        WavelengthMax,
        AmplitudeMin,
        AmplitudeMax,
        HorizontalScale,
        VerticalScale,
        UndefinedAreas,
        Seed
    };
    static const OptionTable& table();
};
OSErr PsApplyWave(int dialog, const OptionValues& values, NodeInterface* node);

// Style 0 around centre, 1 out from centre, other pond ripples (the start
// value 5 among them).
struct ZigZagFilter
{
    enum Field
    {
        Amount,
        Ridges,
        Style
    };
    static const OptionTable& table();
};
OSErr PsApplyZigZag(int dialog, const OptionValues& values, NodeInterface* node);
