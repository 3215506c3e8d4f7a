#pragma once
// Fill layers (class "contentLayer"): a solid colour, a gradient or a pattern
// painted over the whole layer. The make builders play Layer > New Fill
// Layer ('Mk  ' of "contentLayer"), the set builders change an existing fill
// layer's contents ('setd' with 'T   ' an object of the fill's class), and
// the readers take one value back out of the layer's fill descriptor (the
// first item of its 'Adjs' list).
//
// Builders report their outcome to the node exactly once; the readers report
// to no node and write their out-values only on success.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/filllayers/FillContentOptions.h"

// The layer options of a new fill layer, each written only when it differs
// from the image editor's own default: the name when not empty, the opacity
// (percent) below 100, the blend mode index (BlendModes.h) and the colour
// label index above 0, the clipping flag when set.
struct FillLayerCreation
{
    std::string name;
    bool clip = false;
    std::int32_t colorLabel = 0;
    std::int32_t blendMode = 0;
    double opacity = 100.0;
};

OSErr PsMakeSolidColorFillLayer(bool dialog, const FillLayerCreation& layer, const Color& color, NodeInterface* node);
OSErr PsMakeGradientFillLayer(bool dialog, const FillLayerCreation& layer, const GradientFillOptions& fill,
                              NodeInterface* node);
OSErr PsMakePatternFillLayer(bool dialog, const FillLayerCreation& layer, const PatternFillOptions& fill,
                             NodeInterface* node);

// The layer is named as a "contentLayer" element. 'Clr ' is always written.
OSErr PsSetSolidColorFillLayer(const LayerTarget& target, bool dialog, const Color& color, NodeInterface* node);
// Only the set fields, in the order 'Type', 'Angl', 'Scl ', 'Rvrs', 'Dthr',
// 'Algn', 'Ofst' (holding only the set components), 'Grad'. With no field
// set nothing is played and 0 is reported.
OSErr PsSetGradientFillLayer(const LayerTarget& target, bool dialog, const GradientFillOptions& fill,
                             NodeInterface* node);
// Only the set fields, in the order 'Angl', 'Scl ', 'Algn', "phase" (holding
// only the set components), 'Ptrn'. With no field set the command is still
// played, with an empty 'T   ' object.
OSErr PsSetPatternFillLayer(const LayerTarget& target, bool dialog, const PatternFillOptions& fill,
                            NodeInterface* node);

// The first item of the layer's 'Adjs' list into owner, its class into
// fillClass. A target kind other than 0, 1, 2 is kErrParm without asking the
// host; a layer without 'Adjs' or whose first item is no object is kErrParm;
// a read error is returned.
OSErr PsGetLayerAdjustmentDescriptor(const LayerTarget& target, Auto_PIActionDescriptor& owner,
                                     DescriptorClassID& fillClass);
// The same, except that a layer the host found without fill contents (no
// 'Adjs', or a first item that is no object) gives noErr and leaves owner
// without handle: an answer, where a read error is none.
OSErr PsGetLayerFillContent(const LayerTarget& target, Auto_PIActionDescriptor& owner, DescriptorClassID& fillClass);
// The solid colour's 'Clr ' (an 'RGBC' object) as an 8-bit colour with alpha
// 255. A fill of another class, or one without 'Clr ', gives 1; a colour of
// another class 'BWer'. A colour object missing one of its components is
// 'BWer' too (out stays as it was): a colour that was not read is no success.
OSErr PsGetSolidColorFillLayer(const LayerTarget& target, Color& out);

// The property of a gradient fill that property names, into its field of out
// (GradientFillOptions::Field: 0 gradient, 1 style, 2 angle, 3 scale, 4
// reverse, 5 dither, 6 align, 7 offset X, 8 offset Y). 'BWer' for a fill of another class, a missing key,
// an object of another class, an unknown type, another unit or an index
// outside the table; suite read errors unchanged.
OSErr PsGetGradientFillLayer(const LayerTarget& target, std::int32_t property, GradientFillOptions& out);
// The same for a pattern fill (PatternFillOptions::Field: 0 pattern name, 1
// angle, 2 scale, 3 link, 4 phase X, 5 phase Y). The phase components are read in the type they are
// written in: plain doubles, or unit floats in percent.
OSErr PsGetPatternFillLayer(const LayerTarget& target, std::int32_t property, PatternFillOptions& out);

// The 'Type' of a gradient content as a style number; an enumeration of
// another type or an unknown value is 'BWer', a read error unchanged.
OSErr readGradientType(const Auto_PIActionDescriptor& content, std::int32_t& out);
