#pragma once
// Layer effects by number: the keys of the ten effects of the nodes' "Effect:"
// list, showing or hiding one copy of an effect, finding one copy, counting
// the copies, and fetching a layer's whole style.
//
// Effect numbers: 0 Bevel & Emboss, 1 Stroke, 2 Inner Shadow, 3 Inner Glow,
// 4 Satin, 5 Color Overlay, 6 Gradient Overlay, 7 Pattern Overlay, 8 Outer
// Glow, 9 Drop Shadow. Copies count from 1 here.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/LayerTarget.h"

// The effect's key (also its object's class) and, for the five effects a
// layer may hold several times, the key of the list of copies. A number
// outside 0 to 9 gives kErrBWer and writes nothing.
OSErr LayerEffectIndexToKeys(std::int32_t effect, DescriptorTypeID& key, DescriptorTypeID& effectClass,
                             bool& isList, DescriptorTypeID& listKey);

// The layer's 'Lefx' descriptor, read as the getters read: by index or
// identifier (a negative one the current layer) a layer without effects
// gives 0 and no descriptor (found false); by name the image editor's
// strict read, so a layer without effects gives kErrParm; any other kind
// kErrParm.
OSErr GetLayerEffects(const LayerTarget& target, Auto_PIActionDescriptor& effects, bool& found);

// 'Shw ' (enable) or 'Hd  ' of copy instance of the effect on the layer:
// 'null' = a list of one reference, the effect's class by index, then the
// layer. Reported to the node once.
OSErr PsSetLayerEffectEnabled(const LayerTarget& target, std::int32_t effect, std::int32_t instance, bool enable,
                              NodeInterface* node);

// Copy instance of the effect on the layer, as the layer answers: found, with
// copy then owning its descriptor, or not found (0 and found false) when the
// layer has no effects, not that effect, not that copy, or an object of
// another class than the effect's in its place. A layer that does not answer
// or an effect number outside the list gives its error.
OSErr PsFindLayerEffectCopy(const LayerTarget& target, std::int32_t effect, std::int32_t instance,
                            Auto_PIActionDescriptor& copy, bool& found);
// Whether copy instance of the effect exists on the layer (an object of the
// effect's class); effect then owns the copy's descriptor.
bool PsGetLayerEffectState(const LayerTarget& target, std::int32_t effect, std::int32_t instance,
                           Auto_PIActionDescriptor& copy);

// The number of copies of the effect: the list's count, else 1 or 0 by the
// single key. A layer without effects, however it is named, gives 0 and
// leaves count as it was; a layer that does not answer gives its error.
OSErr PsGetLayerEffectCount(const LayerTarget& target, std::int32_t effect, std::uint32_t& count);
