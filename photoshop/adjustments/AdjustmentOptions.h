#pragma once
// The settings of one image adjustment, as a node fills them on its stack and
// hands them to one of three consumers: makeAdjustmentLayer (a new adjustment
// layer with every value), applyToLayer (an existing adjustment layer, only
// the values whose set-flag is on) and the Image > Adjustments builders
// (ImageAdjustments.h, through writeAdjustment).
//
// Each subclass holds its values by index over its table of fields (one
// record a field: the node input, the descriptor key, the start value;
// photoshop/core/OptionFields.h), from which the three node families make
// and read their inputs. It writes its values through the writer of the
// command being built, one put per key in the command's key order; the
// writer keeps the first error, so a write that fails midway leaves the
// command unplayed. The subclasses are in ToneAdjustmentOptions.h and
// ColorAdjustmentOptions.h.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/OptionFields.h"

class BaseAdjustmentOptions : public OptionValues
{
public:
    virtual ~BaseAdjustmentOptions() = default;

    // Nonzero plays with the adjustment's dialog, zero silently.
    std::int32_t showDialog = 2;
    // The new layer's name (empty: the image editor names it), clipping,
    // colour label (0 none, 1..7), blend-mode index (0 Normal) and opacity
    // in percent: makeAdjustmentLayer only.
    std::string layerName;
    bool createClippingMask = false;
    std::int32_t colorMark = 0;
    std::int32_t blendMode = 0;
    double opacity = 100.0;
    // The adjustment layer applyToLayer changes (class 'AdjL'): by index, by
    // identifier, by name, or the current one.
    LayerTarget target;

    // Makes a new adjustment layer in the active document: 'Mk  ' of class
    // 'AdjL' using an 'AdjL' object whose 'Type' holds every value.
    OSErr makeAdjustmentLayer(NodeInterface* node);
    // Changes the target adjustment layer: 'setd' with 'T   ' holding the
    // values that are set.
    OSErr applyToLayer(NodeInterface* node);

    // Brings every value into its allowed range in place.
    virtual void normalize() {}
    // The keys of the Image > Adjustments event, straight into its
    // descriptor. Nothing for the classes that have no such command.
    virtual void writeAdjustment(DescriptorWriter&) const {}
    // 'Type' = object of the adjustment's class with every value.
    virtual void writeCreate(DescriptorWriter& with) const = 0;
    // 'T   ' = object of the adjustment's class with the flagged values.
    virtual void writeUpdate(DescriptorWriter&) const {}

protected:
    explicit BaseAdjustmentOptions(const OptionTable& fields)
        : OptionValues(fields)
    {}
    BaseAdjustmentOptions(const BaseAdjustmentOptions&) = default;
    BaseAdjustmentOptions& operator=(const BaseAdjustmentOptions&) = default;
};

// The dialog option of a showDialog value.
PIDialogPlayOptions adjustmentDialogOption(std::int32_t showDialog);

// The custom preset kind: "presetKind" = "presetKindType" "presetKindCustom".
void putCustomPresetKind(DescriptorWriter& w);
