#pragma once
// The simple properties of one layer (visibility, name, opacity, fill
// opacity, blend mode, colour label) and its locks: one builder per
// property, Lock Layers on the selected layers, and SetLayerInfo, which
// applies any combination of them as one chain of events.
//
// Every builder reports its outcome to its node exactly once and returns it;
// a failing put is reported and nothing is played; any exception (no host in
// the editor) is reported as kErrBWer. All play silently unless a builder has
// a dialog argument.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

// What SetLayerInfo changes: each value only when its present flag is set.
struct LayerInfoOptions
{
    LayerTarget target;
    bool visible = true;
    std::string newName;
    double opacity = 100.0;     // percent
    double fillOpacity = 100.0; // percent
    std::int32_t blendMode = 0; // 0 Normal .. 26 Luminosity (no pass-through)
    std::int32_t colorLabel = 0;
    bool lockTransparency = false;
    bool lockImage = false;
    bool lockPosition = false;
    bool lockAutoNesting = false;
    bool lockAll = false;

    bool hasVisible = false;
    bool hasNewName = false;
    bool hasOpacity = false;
    bool hasFillOpacity = false;
    bool hasBlendMode = false;
    bool hasColorLabel = false;
    bool hasLockTransparency = false;
    bool hasLockImage = false;
    bool hasLockPosition = false;
    bool hasLockAutoNesting = false;
    bool hasLockAll = false;
};

// The present values as up to six events on the layer, in this order: clear
// every lock (Lock All present and false), show, 'setd' of opacity, fill
// opacity and blend mode, 'setd' of name and colour label, hide, and the
// locks (Lock All true alone, else each present single lock). Nothing
// present: nothing is played and 0 is reported. The node hears 0 after the
// last event or the first error.
OSErr SetLayerInfo(const LayerInfoOptions& options, NodeInterface* node);

// 'Shw ' or 'Hd  ' with 'null' a list holding the layer.
OSErr PsSetLayerVisibility(const LayerTarget& layer, bool visible, NodeInterface* node);
// 'setd' of one property of the layer.
OSErr PsSetLayerName(const LayerTarget& layer, const std::string& name, NodeInterface* node);
OSErr PsSetLayerOpacity(const LayerTarget& layer, double opacity, NodeInterface* node);
OSErr PsSetLayerFillOpacity(const LayerTarget& layer, double fillOpacity, NodeInterface* node);
// mode 0 is pass-through, mode n from 1 blend-mode index n - 1.
OSErr PsSetLayerBlendMode(const LayerTarget& layer, std::int32_t mode, NodeInterface* node);
OSErr PsSetLayerColorLabel(const LayerTarget& layer, std::int32_t label, NodeInterface* node);

// "applyLocking" of one lock of the layer, set to lock (false unlocks it).
OSErr PsLockLayerTransparentPixels(const LayerTarget& layer, bool lock, NodeInterface* node);
OSErr PsLockLayerImagePixels(const LayerTarget& layer, bool lock, NodeInterface* node);
OSErr PsLockLayerPosition(const LayerTarget& layer, bool lock, NodeInterface* node);
OSErr PsLockLayerAutoNesting(const LayerTarget& layer, bool lock, NodeInterface* node);
OSErr PsLockLayerAll(const LayerTarget& layer, bool lock, NodeInterface* node);

// Lock Layers: the five locks of the selected layers, in the order the
// layer's locks are read (LayerLocks).
struct LockLayersOptions
{
    enum Field
    {
        Transparency,
        Image,
        Position,
        AutoNesting,
        All,
    };
    static const OptionTable& table();
};
// "applyLocking" of the selected layers: everything with All, nothing
// ("protectNone") with no lock set, else the four single locks as given
// (composite the image's).
OSErr PsLockLayers(bool dialog, const OptionValues& values, NodeInterface* node);
