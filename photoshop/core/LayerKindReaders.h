#pragma once
// What kind of layer a target names, as the layer kind tests read it: the
// layer's "layerKind" number, its background, artboard and clipping flags,
// whether it is a linked smart object, and the class of its first
// adjustment. Like the other layer readers they report to no node, write
// their answer only on success and let the suite getters' exceptions pass to
// the caller.
//
// A property of another type than the one read is kErrParm. The layer kind
// number and the background and artboard flags read a layer named by index,
// by identifier or as the current layer leniently: a layer without the key
// gives 0 and leaves the answer as it was. The smart-object and adjustment
// reads take a missing key, by any name, for the answer "no". Every other
// read, and every read of a layer named by name, gives kErrParm for a
// missing key.
#include <cstdint>

#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/LayerTarget.h"

class Auto_PIActionDescriptor;

// "layerKind": 1 normal, 2 adjustment, 3 text, 4 vector, 5 smart object,
// 6 video, 7 group start, 8 3D, 9 gradient fill, 10 pattern fill, 11 solid
// colour fill, 13 group end.
OSErr PsGetLayerKind(const LayerTarget& target, std::int32_t& kind);

enum class LayerFlag
{
    Background,   // 'Bckg'
    Artboard,     // "artboardEnabled"
    ClippingMask, // 'Grup': clipped into the layer below
};
OSErr PsGetLayerFlag(const LayerTarget& target, LayerFlag flag, bool& out);

// True when the layer's "smartObject" is an object of class "smartObject"
// whose 'Lnkd' is true. A layer that answers without one, or with an object
// of another class, is no smart object: false and 0; a smart object without
// 'Lnkd' gives the read's error.
OSErr PsIsLayerLinkedSmartObject(const LayerTarget& target, bool& out);

// Whether element 0 of the layer's 'Adjs' is an object of the class (a code,
// or a text id converted after the adjustment was read). A layer that
// answers without 'Adjs', with an empty list or with an element 0 that is no
// object is no adjustment layer: false and 0. Later elements are never
// looked at.
OSErr PsIsLayerAdjustmentOfClass(const LayerTarget& target, DescriptorKey adjustmentClass, bool& out);

// What the layer readers share (here and in the smart-filter readers).
enum class MissingKey
{
    LeavesAnswer, // 0, the answer untouched
    Fails,        // kErrParm
};
// The layer's answer to a get of ('Prpr', key) then the layer part of the
// target. found tells whether the key is there with the type asked for; a
// key of another type is kErrParm.
OSErr getLayerProperty(const LayerTarget& target, DescriptorKey keyName, DescriptorTypeID type,
                       MissingKey missing, Auto_PIActionDescriptor& result, DescriptorKeyID& key, bool& found);
// The lenient reads are those of a layer named by number or as the current
// layer; a name always needs the key.
MissingKey lenientUnlessNamed(const LayerTarget& target);
// The object property keyName of the layer, with its class and the key it
// resolved to: a layer that answers without it is an answer too (noErr,
// found false); a layer that does not answer gives its error.
OSErr readLayerObject(const LayerTarget& target, DescriptorKey keyName, Auto_PIActionDescriptor& object,
                      DescriptorClassID& objectClass, DescriptorKeyID& key, bool& found);
OSErr readLayerObject(const LayerTarget& target, DescriptorKey keyName, Auto_PIActionDescriptor& object,
                      bool& found);
// A boolean property read into out, which a missing key leaves as it was.
OSErr readLayerBoolean(const LayerTarget& target, DescriptorKey keyName, MissingKey missing, bool& out);
